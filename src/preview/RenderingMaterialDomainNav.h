#pragma once

#include "host/model/Previews.h"
#include "preview/ThumbnailServices.h"

/// Gives the host's material services their pictures of a rendering material. Core and covering
/// materials are shown on different geometry.
class VYRRmaRenderingMaterialDomainNav : public VYRIMaterialDomainNav {
    RMA_EXTENSION(VYRRmaRenderingMaterialDomainNav, VYRIMaterialDomainNav, DataExtension,
                  "Rendering_MaterialDomainManager")
    VYRStatus GetThumbnail(VYRIMaterialReference* reference, VYRPixelImage_var* thumbnail, int width,
                           int height) override;
    VYRStatus GetThumbnailForSession(VYRIMaterialReference* reference, VYRPixelImage_var* thumbnail,
                                     int width, int height, int session) override;
    /// Succeeds when the bag holds geometry.
    VYRStatus GetRep(VYRIMaterialReference* reference, VYR3DRep_var& rep) override;

private:
    VYRStatus DrawThumbnail(const VYRIMaterialReference& reference, VYRPixelImage_var& thumbnail, int width,
                            int height);

    VYRRmaThumbnailServices m_services;
};
