#pragma once

#include "host/visu/ShaderFile.h"
#include "host/visu/Shading.h"

enum class VYRShaderMode { None = 0, Effect = 5 };

/// A material as the renderer draws it. While it has a generated shader, that shader's parameters
/// decide its look: the host does not run effect programs, but shades from the names that it knows.
class VYRGraphicMaterial : public VYRBaseUnknown {
    VYR_CLASS(VYRGraphicMaterial, VYRBaseUnknown)
    VYRShading GetShading() const;
    void SetMappingOperator(VYRRmaMappingOperator* mappingOperator) { m_operator = mappingOperator; }
    /// A look made elsewhere, which replaces every other once the material is told to redraw.
    void SetTranslatedShading(VYRShading shading) {
        m_pendingShading = std::make_unique<VYRShading>(std::move(shading));
    }

    /// `None` drops the generated shader.
    void setShaderMode(VYRShaderMode mode);
    void setShaderFileName(VYRUnicodeString path);
    void setShaderBuffer(std::string source, VYRString bufferName);
    /// The file, or the name of the buffer.
    const VYRUnicodeString& GetFileName() const { return m_fileName; }
    /// The parameters with their declared values; null when the source cannot be read.
    const VYRShaderDeclarations* GenerateShader();

    // The generated shader's parameters, indexed from 0. An unknown name has a negative index; an index
    // of no parameter reads as empty, and writing to it or to a parameter of another type fails.
    int getNumParameters() const { return m_parameters ? static_cast<int>(m_parameters->size()) : 0; }
    int getParameter(std::string_view name) const;
    VYRString getParameterName(int index) const { return Parameter(index).name; }
    VYRShaderParameterType getParameterType(int index) const { return Parameter(index).type; }
    float getParameterFloat(int index) const { return Parameter(index).numbers[0]; }
    std::array<float, 4> getParameterColor(int index) const { return Parameter(index).numbers; }
    VYRUnicodeString getParameterString(int index) const { return Parameter(index).text; }
    VYRStatus setParameterFloat(int index, float value);
    VYRStatus setParameterColor(int index, std::array<float, 4> color);
    VYRStatus setParameterString(int index, VYRUnicodeString text);

protected:
    /// The look without a shader.
    virtual VYRShading BasicShading() const { return {}; }
    VYRMapping Mapping() const { return m_operator ? m_operator->GetMapping() : VYRMapping(); }
    void ShowTranslatedShading() { m_translatedShading = std::move(m_pendingShading); }

private:
    const VYRShaderDeclaration& Parameter(int index) const;
    VYRShaderDeclaration* Writable(int index, VYRShaderParameterType type);

    VYRVar<VYRRmaMappingOperator> m_operator;
    /// Apart, since most materials of a part never have one.
    std::unique_ptr<VYRShading> m_pendingShading, m_translatedShading;
    VYRShaderMode m_mode = VYRShaderMode::None;
    VYRUnicodeString m_fileName;
    std::optional<std::string> m_buffer;
    std::optional<VYRShaderDeclarations> m_parameters;
};

/// The graphic material of the new visualization, which shows translated materials only.
class VYRRmaPhysicalMaterialHolder : public VYRGraphicMaterial {
    VYR_CLASS(VYRRmaPhysicalMaterialHolder, VYRGraphicMaterial)
    void RequestRedraw() { ShowTranslatedShading(); }
};

enum class VYRCoefficientKind {
    Ambient = 0,
    Diffuse = 1,
    Specular = 2,
    Transparency = 3,
    SpecularExponent = 4,
    Reflectivity = 5
};
enum class VYRColorKind { Ambient = 0, Diffuse = 1, Specular = 2 };
enum class VYRTextureComponent { S = 0, T = 1 };
enum class VYRReflectionType { Linear = 0, Chrome = 1, Paint = 2, Matte = 3, Custom = 4 };

/// The graphic material of the classic visualization. Every value starts at zero.
class VYRRmaGraphicMaterial : public VYRGraphicMaterial {
    VYR_CLASS(VYRRmaGraphicMaterial, VYRGraphicMaterial)
    void SetCoefficient(VYRCoefficientKind kind, float value) {
        m_coefficients.at(static_cast<int>(kind)) = value;
    }
    void SetColor(VYRColorKind kind, VYRColor color) { m_colors.at(static_cast<int>(kind)) = color; }
    void SetBumpCoef(float bump) { m_bump = bump; }
    void SetTextureWrapping(VYRTextureComponent component, bool repeats) {
        m_repeats.at(static_cast<int>(component)) = repeats;
    }

    // These four show from the next `UpdateMaterial` on. An image may be null.
    void SetReflectionMode(VYRReflectionType mode) { m_pending.reflectionMode = mode; }
    void SetNonLinearCoefficients(double height, double width) { m_pending.curve = {height, width}; }
    void SetEnvironmentImage(VYRRmaEnvironmentPixelImage* image) { m_pending.environment = image; }
    void SetTextureImage(VYRTexturePixelImage* image) { m_pending.texture = image; }
    void UpdateMaterial() { m_shown = m_pending; }
    VYRRmaEnvironmentPixelImage* GetEnvironmentImage() const { return m_shown.environment; }

    /// Drops the shader, with its way of reflecting: the basic values decide again.
    void ResetEnvMapType();
    void SendMaterialNotification() { ShowTranslatedShading(); }

private:
    struct Images {
        VYRReflectionType reflectionMode = VYRReflectionType::Linear;
        VYRReflectionCurve curve{0, 0};
        VYRRmaEnvironmentPixelImage_var environment;
        VYRTexturePixelImage_var texture;
    };

    VYRShading BasicShading() const override;

    std::array<float, 6> m_coefficients{};
    std::array<VYRColor, 3> m_colors{};
    std::array<bool, 2> m_repeats{};
    float m_bump = 0;
    Images m_pending, m_shown;
};

/// Gives the graphic material with which an object's representation is drawn.
class VYRIGraphicMaterial : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIGraphicMaterial)
    /// Asked at every redraw. Without a reference added; null draws plain grey.
    virtual VYRGraphicMaterial* GetGraphicMaterial() = 0;
};

/// A stack of named graphic materials, of which the top one is current. For extensions to derive from.
class VYRExtIGraphicMaterial : public VYRIGraphicMaterial {
    VYR_CLASS(VYRExtIGraphicMaterial, VYRIGraphicMaterial)
    VYRExtIGraphicMaterial();
    ~VYRExtIGraphicMaterial() override;
    /// Every stack that exists.
    static const std::vector<VYRExtIGraphicMaterial*>& All();

    VYRGraphicMaterial* GetGraphicMaterial() override {
        return m_stack.empty() ? nullptr : m_stack.back().second.Get();
    }

protected:
    /// Puts the material on top, in place of any other of that name.
    void AddGraphicMaterial(VYRGraphicMaterial* material, const VYRString& name);
    bool IsInStack(const VYRGraphicMaterial* material) const;

private:
    std::vector<std::pair<VYRString, VYRVar<VYRGraphicMaterial>>> m_stack;
};
