/*
 * Presents a material's stored values to a renderer, as floats and images, through two extensions
 * that the dictionary attaches to their owners. The view of the values copies none of the numbers:
 * each getter reads them from the owning material, so a change shows at the next call. Only
 * pictures are kept between calls, since reading or baking them anew would give the renderer a new
 * object each time. The other view passes the environment picture on to a graphic material.
 */
#include "host/model/HardwareMaterial.h"

#include "host/core/Dictionary.h"
#include "host/core/FileStamp.h"
#include "host/imaging/ImageServices.h"
#include "host/model/HardwarePositionedMaterial.h"
#include "host/model/PlasticMaterial.h"
#include "host/model/ProceduralTextures.h"

#include <QImage>

#include <limits>

namespace {

// Narrows without leaving the range of a float, where the conversion would be undefined: 1e300
// becomes the largest float, about 3.4e38.
float Single(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

/// The picture of a link's file. A preview asks for it at every drawing, so the file is read again only
/// when the link leads to another document or the file has changed, and the image is kept while the file
/// gives the picture that it already has.
template <class Image> class Followed {
public:
    VYRVar<Image> Follow(const VYRDocumentLink& link) {
        const VYRIPLMDmtDocument_var document = link.Document();
        // Both tests are needed: the stamp alone would miss a link moved to another document. A
        // document that has been removed comes out of the link as null, and so counts as another
        // one.
        if (document.Get() == m_document.Get() && m_stamp.IsUnchanged())
            return m_image;
        m_document = document;
        VYRUnicodeString path;
        // The stamp is taken before the pixels are read, so that a file written in between does
        // not pass for the one already read.
        m_stamp = Succeeded(VYRRbaImageServices::GetProjectionPath(document, path)) ? VYRFileStamp(path)
                                                                                    : VYRFileStamp();
        const auto pixels = VYRReadDocumentImage(document);
        // Copies of a QImage share its cache key until one is altered, so equal keys mean the same
        // pixels. The old object then stays, and a renderer can tell by the pointer that nothing
        // has changed.
        if (!pixels || !m_image || pixels->Native().cacheKey() != m_image->Native().cacheKey())
            m_image = pixels ? VYRMake<Image>(*pixels) : nullptr;
        return m_image;
    }
    // What the latest Follow gave, without a look at the file; null before the first.
    const VYRVar<Image>& Last() const { return m_image; }

private:
    VYRIPLMDmtDocument_var m_document;
    VYRFileStamp m_stamp;
    VYRVar<Image> m_image;
};

class HardwareView : public VYRIHardwareMaterial {
public:
    Lighting GetAmbient() const override { return {Single(Values().ambient), Values().ambientColor}; }
    Lighting GetDiffuse() const override { return {Single(Values().diffuse), Values().diffuseColor}; }
    Lighting GetSpecular() const override {
        return {Single(Values().specular), Values().specularColor,
                VYRExponentOfSharpness(Values().roughness)};
    }
    float GetTransparencyCoefficient() const override { return Single(Values().transparency); }
    float GetReflectivityCoefficient() const override { return Single(Values().reflectivity); }
    NonLinearCoefficients GetNonLinearCoefficients() const override {
        return {Single(Values().reflectionHeight), Single(Values().reflectionWidth)};
    }
    VYRReflectionType GetReflectionMode() const override { return Values().reflectionType; }

    VYRRmaEnvironmentPixelImage_var GetEnvironmentImage() override {
        return m_environment.Follow(Values().reflectionImage);
    }

    VYRTexturePixelImage_var GetTextureImage() override {
        const VYRPlasticValues& values = Values();
        // Relies on the order of the enumeration: types 2 to 6 are baked from their values, while
        // 0, 1, 7 and 8 take the linked image.
        if (values.type < VYRMaterialType::Marble || values.type > VYRMaterialType::Chessboard)
            return m_texture.Follow(values.textureImage);
        // The type is part of the recipe because the same values give another picture as Marble
        // than as Vein. A recipe that gave no texture is tried again at the next call.
        if (const std::pair recipe(values.type, values.procedural); !m_baked || recipe != m_recipe) {
            m_recipe = recipe;
            m_baked = VYRBakeTexture(values.type, values.procedural);
        }
        return m_baked;
    }

    VYRPair<bool> GetWrapping() const override { return {Values().repeatU, Values().repeatV}; }
    VYRPair<bool> GetFlipping() const override { return {Values().flipU, Values().flipV}; }
    VYRPair<float> GetScale() const override { return {Single(Values().scaleU), Single(Values().scaleV)}; }
    float GetRotation() const override { return Single(Values().rotation); }

    /// Data with a texture size keep their translation in millimetres.
    VYRPair<float> GetTranslation() const override {
        const VYRPlasticValues& values = Values();
        if (!Owner().GetTextureSize())
            return {Single(values.translationU), Single(values.translationV)};
        // The size is that of the picture GetTextureImage last followed, so that call has to come
        // first. Without a picture the tile counts as square.
        const VYRSize pixels = m_texture.Last() ? m_texture.Last()->GetSize() : VYRSize{1, 1};
        // The texture size is the length of the longer side. With 200 mm and a picture of 400 by
        // 200 pixels, a pixel is 0.5 mm and an unscaled tile 200 by 100 mm; a translation of 50 mm
        // both ways then gives 0.25 and 0.5 tiles.
        const double perPixel = values.textureSize / std::max(pixels.width, pixels.height);
        // A scale or texture size of 0 makes a tile of no length, which gives no translation
        // instead of a division by zero.
        const auto inTiles = [](double length, double tile) { return tile != 0 ? Single(length / tile) : 0; };
        return {inTiles(values.translationU, values.scaleU * pixels.width * perPixel),
                inTiles(values.translationV, values.scaleV * pixels.height * perPixel)};
    }

private:
    // Dereferenced without a test, which holds only while this view is registered as an extension
    // of the plastic material's class.
    VYRPlasticMaterial& Owner() const { return *QueryInterface<VYRPlasticMaterial>(); }
    const VYRPlasticValues& Values() const { return Owner().Values(); }

    Followed<VYRRmaEnvironmentPixelImage> m_environment;
    Followed<VYRTexturePixelImage> m_texture;
    VYRTexturePixelImage_var m_baked;
    std::pair<VYRMaterialType, VYRProceduralValues> m_recipe;
};

/// The graphic material of a rendering feature. Previews make their own, so this one only tells what the
/// material mirrors.
class PositionedView : public VYRIHardwarePositionedMaterial {
public:
    VYRGraphicMaterial* GetGraphicMaterial() const override {
        // The picture is followed again at every call, so the same graphic material comes back
        // with a current environment. It belongs to this view, and the caller gets a bare pointer
        // to it.
        m_graphicMaterial->SetEnvironmentImage(QueryInterface<VYRIHardwareMaterial>()->GetEnvironmentImage());
        m_graphicMaterial->UpdateMaterial();
        return m_graphicMaterial;
    }

private:
    VYRVar<VYRRmaGraphicMaterial> m_graphicMaterial = VYRMake<VYRRmaGraphicMaterial>();
};

const bool kRegistered = VYRDictionary::Register(
    {{"VYRPositionedView", VYRCreate<PositionedView>, VYRIHardwarePositionedMaterial::ClassName(),
      "RenderingFeature", VYRClassKind::DataExtension},
     {"VYRHardwareView", VYRCreate<HardwareView>, VYRIHardwareMaterial::ClassName(),
      VYRPlasticMaterial::ClassName(), VYRClassKind::DataExtension}});

} // namespace
