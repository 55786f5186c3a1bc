#pragma once

#include "common/Module.h"
#include "host/core/Command.h"
#include "host/model/Materials.h"

class VYRRmaThumbnailDialog;

/// Draws materials into pictures. Sibling modules use it too.
///
/// Both operations give an invalid argument for a material without rendering domain, and a failure when
/// no picture could be drawn; the thumbnail is then null.
class RMA_EXPORT VYRRmaThumbnailServices {
public:
    enum class MaterialType { Covering = 1, Core = 2 };

    VYRRmaThumbnailServices();
    ~VYRRmaThumbnailServices();

    VYRStatus GetZPQThumbnail(const VYRIMaterialReference& reference, MaterialType, unsigned width,
                              unsigned height, const VYRUnicodeString& geometryPath,
                              VYRPixelImage_var& thumbnail);
    VYRStatus GetSphereThumbnail(const VYRIMaterialReference& reference, MaterialType, unsigned width,
                                 unsigned height, VYRPixelImage_var& thumbnail);

private:
    /// On the sphere when there is no path.
    VYRStatus Grab(const VYRIMaterialReference& reference, unsigned width, unsigned height,
                   const VYRUnicodeString* geometryPath, VYRPixelImage_var& thumbnail);

    VYROwned<VYRRmaThumbnailDialog> m_dialog;
};
