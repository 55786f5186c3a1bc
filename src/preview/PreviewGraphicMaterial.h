#pragma once

#include "host/model/HardwareMaterial.h"
#include "host/model/ShaderFiles.h"
#include "preview/RenderingPreview.h"

/// Translates the previewed material into the host's graphic material, at every redraw. It remembers
/// the basic values that it pushed, and pushes only those that have changed.
///
/// PreviewGraphicMaterial.cpp has the basic road; PreviewGraphicMaterialShaders.cpp has the others.
class VYRRmaRenderingPreview_VYRIGraphicMaterial : public VYRExtIGraphicMaterial {
    RMA_EXTENSION(VYRRmaRenderingPreview_VYRIGraphicMaterial, VYRExtIGraphicMaterial, DataExtension,
                  "VYRRmaRenderingPreview")
    VYRRmaRenderingPreview_VYRIGraphicMaterial();
    VYRGraphicMaterial* GetGraphicMaterial() override;

private:
    enum class Outcome {
        Translated,
        /// The graphic material of the last translation stays.
        Untranslated,
        /// The geometry is drawn without a graphic material.
        NoShader,
    };

    /// The values last pushed. Like the graphic material's own, they start at zero.
    struct Pushed {
        std::array<float, 6> coefficients{};
        std::array<VYRColor, 3> colors{};
        std::pair<VYRIHardwareMaterial::NonLinearCoefficients, VYRReflectionType> reflection{};
        VYRRmaEnvironmentPixelImage_var environment;
        VYRTexturePixelImage_var texture;
        float bump = 0, rotation = 0;
        VYRPair<bool> wrapping, flipping;
        VYRPair<float> translation;
    };

    VYRGraphicMaterial* Target() const {
        return m_holder ? static_cast<VYRGraphicMaterial*>(m_holder) : m_graphicMaterial;
    }
    Outcome Build();

    Outcome TranslateBasic(const VYRIPlasticMaterial& material, const VYRIRenderingMaterial& rendering);
    bool PushCoefficient(VYRCoefficientKind kind, float value, const char* traceWord);
    void PushColor(VYRColorKind kind, VYRColor color, const char* traceWord);
    bool PushLighting(const VYRIHardwareMaterial& hardware);
    bool PushEnvironment(VYRIHardwareMaterial& hardware);
    VYRRmaEnvironmentPixelImage* DefaultEnvironment();
    bool LeaveShader(VYRMaterialType type);
    bool PushTexture(VYRIHardwareMaterial& hardware);
    void PushMapping(const VYRIHardwareMaterial& hardware, const VYRIRenderingMaterial& rendering,
                     std::optional<double> textureSize);

    Outcome TranslateAdvanced(const VYRIRshShader& shader, const VYRIPlasticMaterial& material);
    Outcome TranslateShaderFile(const VYRIRshShader& shader);
    bool GenerateFromFile(const VYRUnicodeString& fileName);
    void CopyParameter(const VYRIRshParameter& parameter);
    void LoadEffect(VYRIOpenGLShaderMaterial* material);
    void CopyRealTimeParameters(const VYRIOpenGLShaderMaterial& material);
    void CheckShaderIntegrity(VYRIOpenGLShaderMaterial* material);
    void SynchronizeParameters(VYRIOpenGLShaderMaterial& material);

    /// One of the two exists: the first in the new visualization, the second in the classic one.
    VYRVar<VYRRmaPhysicalMaterialHolder> m_holder;
    VYRVar<VYRRmaGraphicMaterial> m_graphicMaterial;
    VYRVar<VYRRmaMappingOperator> m_operator = VYRMake<VYRRmaMappingOperator>(VYRMappingType::Cubical);
    Pushed m_pushed;
    VYRRmaEnvironmentPixelImage_var m_defaultEnvironment;
    VYRMaterialType m_type = VYRMaterialType::Basic;
    /// Whether the last translation was that of a shader attached to the material.
    bool m_showsShader = false;
};

/// The scales of the mapping operator, from the material's. Without an image, a texture size changes nothing.
VYRPair<float> TextureScale(VYRPair<float> scale, double coefficient, std::optional<double> textureSize,
                            std::optional<VYRSize> image);
