#pragma once

#include "host/imaging/PixelImage.h"
#include "host/model/Materials.h"
#include "host/visu/Reps.h"

/// The geometry on which a preview shows its material.
enum class VYRDisplayMode { Complete = 0, Sphere = 1, File = 2, Center = 3, Left = 4, Right = 5 };

/// The settings of a preview object. Its geometry is built once, from the settings of that moment.
class VYRIPreviewSupport : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPreviewSupport)
    /// Any interface of a material reference, or null. The preview follows the material's changes.
    virtual void SetMaterial(VYRBaseUnknown* material) = 0;
    virtual VYRIMaterialReference_var GetMaterial() const = 0;
    virtual void SetDisplayMode(VYRDisplayMode mode) = 0;
    virtual VYRDisplayMode GetDisplayMode() const = 0;
    /// A number that callers attach to a preview.
    virtual void SetAspect(int aspect) = 0;
    virtual int GetAspect() const = 0;
    /// The geometry file of the mode `File`.
    virtual void SetZPQPath(const VYRUnicodeString& path) = 0;
    virtual VYRUnicodeString GetZPQPath() const = 0;
    /// Lets go of the material.
    virtual void Clean() = 0;
};

/// Pictures of a material, from the late type "<domain>_MaterialDomainManager". Results are null on failure.
class VYRIMaterialDomainNav : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMaterialDomainNav)
    virtual VYRStatus GetThumbnail(VYRIMaterialReference* reference, VYRPixelImage_var* thumbnail, int width,
                                   int height) = 0;
    virtual VYRStatus GetThumbnailForSession(VYRIMaterialReference* reference, VYRPixelImage_var* thumbnail,
                                             int width, int height, int session) = 0;
    /// A representation that follows the material. On failure it may be an empty bag.
    virtual VYRStatus GetRep(VYRIMaterialReference* reference, VYR3DRep_var& rep) = 0;
};

class VYRRmaRenderingMaterialServicesPLM {
public:
    /// The rendering material of a reference; null when it has none.
    static VYRIPlasticMaterial_var CreateRenderingMaterialV0(const VYRIMaterialReference* reference);
};

namespace zepla::rendering {
/// Gives a graphic material the look of an "MPM" shader: its slots' values and connected maps. It shows
/// once the graphic material is told to redraw. Fails for a shader without those slots.
VYRStatus Translate(const VYRIRshShader* shader, const VYRIPlasticMaterial* material,
                    VYRGraphicMaterial* target, VYRRmaMappingOperator* mappingOperator);
} // namespace zepla::rendering

/// Copies a real-time material's parameters into the graphic materials that were generated from its
/// shader file. Previews copy them only when the file changes.
void VYRUpdateGraphicMaterialsOf(const VYRIMaterialReference* reference);
