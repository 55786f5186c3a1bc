#pragma once

#include "host/model/DocumentLink.h"

/// What decides the pattern of a procedural texture.
struct VYRProceduralValues {
    std::array<VYRColor, VYRI3DTextureMaterial::kCursorCount> cursorColors{
        {{0.95, 0.94, 0.91}, {0.88, 0.87, 0.85}, {0.76, 0.76, 0.77}, {0.5, 0.51, 0.55}, {0.24, 0.25, 0.3}}};
    std::array<double, VYRI3DTextureMaterial::kCursorCount> cursorPositions{0, 0.25, 0.5, 0.75, 1};
    bool turbulence = true, auxiliaryFlag = false;
    int octave = 5;
    double amplitude = 1.5, lacunarity = 2, gain = 0.5, filterWidth = 2, decal = 0;
    VYRExtent tile{25, 25}, mortar{1, 1};
    VYRMathVector scaling{100, 100, 100}, rotation, translation;
    bool operator==(const VYRProceduralValues&) const = default;
};

struct VYRPlasticValues {
    VYRMaterialType type = VYRMaterialType::Basic;
    double ambient = 0.25, diffuse = 0.75, specular = 0.5, roughness = 0.5;
    double reflectivity = 0, transparency = 0, refraction = 1;
    VYRColor ambientColor{0.8, 0.8, 0.8}, diffuseColor{0.8, 0.8, 0.8};
    VYRColor specularColor{1, 1, 1}, transparencyColor{1, 1, 1};
    int colorLinkState = 0;
    VYRDocumentLink reflectionImage, textureImage;
    VYRReflectionType reflectionType = VYRReflectionType::Linear;
    double reflectionWidth = 0.5, reflectionHeight = 0.5;
    bool repeatU = true, repeatV = true, flipU = false, flipV = false;
    double textureSize = 100, scaleU = 1, scaleV = 1, translationU = 0, translationV = 0, rotation = 0;
    double bump = 0;
    VYRProceduralValues procedural;
};

/// The values that rendering features and effects features share. The procedural and the hardware
/// views, whose operations have the same names as these, are extensions of this class.
class VYRPlasticMaterial : public VYRIPlasticMaterial, public VYRIRenderingMaterial {
    VYR_CLASS(VYRPlasticMaterial, VYRBaseUnknown)
    explicit VYRPlasticMaterial(int version, double sizeCoefficient = 1);
    ~VYRPlasticMaterial() override;

    /// Every material of the session whose destruction has not begun.
    static std::vector<const VYRPlasticMaterial*> Existing();

    VYRPlasticValues& Values() { return m_values; }
    template <class T> void Write(T& member, T value, Notify notify = Notify::Yes) {
        member = std::move(value);
        if (notify == Notify::Yes)
            OnModified();
    }

    int GetVersion() const override { return m_version; }
    void CopyFrom(const VYRIPlasticMaterial* source) override;

    VYRMaterialType GetMaterialType() const override { return m_values.type; }
    void SetMaterialType(VYRMaterialType v, Notify n) override { Write(m_values.type, v, n); }
    double GetAmbientCoefficient() const override { return m_values.ambient; }
    void SetAmbientCoefficient(double v, Notify n) override { Write(m_values.ambient, v, n); }
    double GetDiffuseCoefficient() const override { return m_values.diffuse; }
    void SetDiffuseCoefficient(double v, Notify n) override { Write(m_values.diffuse, v, n); }
    double GetSpecularCoefficient() const override { return m_values.specular; }
    void SetSpecularCoefficient(double v, Notify n) override { Write(m_values.specular, v, n); }
    double GetReflectivityCoefficient() const override { return m_values.reflectivity; }
    void SetReflectivityCoefficient(double v, Notify n) override { Write(m_values.reflectivity, v, n); }
    double GetTransparencyCoefficient() const override { return m_values.transparency; }
    void SetTransparencyCoefficient(double v, Notify n) override { Write(m_values.transparency, v, n); }
    double GetRoughness() const override { return m_values.roughness; }
    void SetRoughness(double v, Notify n) override { Write(m_values.roughness, v, n); }
    double GetRefractionIndex() const override { return m_values.refraction; }
    void SetRefractionIndex(double v, Notify n) override { Write(m_values.refraction, v, n); }
    VYRColor GetAmbientColor() const override { return m_values.ambientColor; }
    void SetAmbientColor(VYRColor v, Notify n) override { Write(m_values.ambientColor, v, n); }
    VYRColor GetDiffuseColor() const override { return m_values.diffuseColor; }
    void SetDiffuseColor(VYRColor v, Notify n) override { Write(m_values.diffuseColor, v, n); }
    VYRColor GetSpecularColor() const override { return m_values.specularColor; }
    void SetSpecularColor(VYRColor v, Notify n) override { Write(m_values.specularColor, v, n); }
    VYRColor GetTransparencyColor() const override { return m_values.transparencyColor; }
    void SetTransparencyColor(VYRColor v, Notify n) override { Write(m_values.transparencyColor, v, n); }
    VYRReflectionType GetReflectionType() const override { return m_values.reflectionType; }
    void SetReflectionType(VYRReflectionType v, Notify n) override { Write(m_values.reflectionType, v, n); }
    double GetReflectionWidth() const override { return m_values.reflectionWidth; }
    void SetReflectionWidth(double v, Notify n) override { Write(m_values.reflectionWidth, v, n); }
    double GetReflectionHeight() const override { return m_values.reflectionHeight; }
    void SetReflectionHeight(double v, Notify n) override { Write(m_values.reflectionHeight, v, n); }
    bool GetRepeatU() const override { return m_values.repeatU; }
    void SetRepeatU(bool v, Notify n) override { Write(m_values.repeatU, v, n); }
    bool GetRepeatV() const override { return m_values.repeatV; }
    void SetRepeatV(bool v, Notify n) override { Write(m_values.repeatV, v, n); }
    bool GetFlipU() const override { return m_values.flipU; }
    void SetFlipU(bool v, Notify n) override { Write(m_values.flipU, v, n); }
    bool GetFlipV() const override { return m_values.flipV; }
    void SetFlipV(bool v, Notify n) override { Write(m_values.flipV, v, n); }
    double GetScaleU() const override { return m_values.scaleU; }
    void SetScaleU(double v, Notify n) override { Write(m_values.scaleU, v, n); }
    double GetScaleV() const override { return m_values.scaleV; }
    void SetScaleV(double v, Notify n) override { Write(m_values.scaleV, v, n); }
    double GetTranslationU() const override { return m_values.translationU; }
    void SetTranslationU(double v, Notify n) override { Write(m_values.translationU, v, n); }
    double GetTranslationV() const override { return m_values.translationV; }
    void SetTranslationV(double v, Notify n) override { Write(m_values.translationV, v, n); }
    double GetRotation() const override { return m_values.rotation; }
    void SetRotation(double v, Notify n) override { Write(m_values.rotation, v, n); }
    int GetColorLinkState() const override { return m_values.colorLinkState; }
    void SetColorLinkState(int state) override { Write(m_values.colorLinkState, state); }
    void SetReflectionHeightAndWidth(double height, double width, Notify notify) override;
    std::optional<double> GetTextureSize() const override;
    void SetTextureSize(double v, Notify n) override { Write(m_values.textureSize, v, n); }

    VYRIPLMDmtDocument_var GetReflectionImage() const override { return m_values.reflectionImage.Document(); }
    void SetReflectionImage(VYRIPLMDmtDocument* image) override { Write(m_values.reflectionImage, {image}); }
    bool GetReflectionImageFlag() const override { return GetReflectionImage(); }
    VYRUnicodeString GetReflectionImageName() const override { return m_values.reflectionImage.Path(); }
    VYRIPLMDmtDocument_var GetTextureImage() const override { return m_values.textureImage.Document(); }
    void SetTextureImage(VYRIPLMDmtDocument* image) override { Write(m_values.textureImage, {image}); }
    VYRLinkStatus GetTextureImageStatus() const override { return m_values.textureImage.Status(); }
    VYRUnicodeString GetTextureImagePath() const override { return m_values.textureImage.Path(); }

    VYRMappingType GetMappingType() const override { return m_mappingType; }
    void SetMappingType(VYRMappingType type) override { Write(m_mappingType, type); }
    int GetAdaptiveCoefficient() const override { return m_adaptiveCoefficient; }
    void SetAdaptiveCoefficient(int coefficient) override { Write(m_adaptiveCoefficient, coefficient); }
    double GetSizeCoefficient() const override { return m_sizeCoefficient; }
    VYRIRshShader_var GetShader() const override { return nullptr; }

protected:
    virtual void OnModified() {}

private:
    int m_version;
    double m_sizeCoefficient;
    VYRPlasticValues m_values;
    VYRMappingType m_mappingType = VYRMappingType::Spherical;
    int m_adaptiveCoefficient = 6;
};
