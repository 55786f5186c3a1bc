#pragma once

#include "host/core/Events.h"
#include "host/imaging/PixelImage.h"
#include "host/model/Features.h"
#include "host/visu/ShaderFile.h"

#include <variant>

inline constexpr std::string_view kScalarType = "VYRRmaScalar";
inline constexpr std::string_view kIntegerType = "VYRRmaInteger";
inline constexpr std::string_view kBooleanType = "VYRRmaBoolean";
inline constexpr std::string_view kColorType = "VYRRmaColor";
inline constexpr std::string_view kVectorType = "VYRRmaVector";
inline constexpr std::string_view kTextureType = "VYRRmaTexture";
inline constexpr std::string_view kStringType = "VYRRmaString";

using VYRFloat4 = std::array<float, 4>;
constexpr VYRFloat4 VYROpaque(VYRColor color) {
    return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b), 1};
}
/// A parameter's value in the layout of its type: a scalar, an integer, a boolean byte, a colour or a
/// vector, a text, or an object (a texture's document or a light profile), which may be null.
using VYRRshValue = std::variant<float, int, std::uint8_t, VYRFloat4, VYRUnicodeString, VYRBaseUnknown_var>;

/// A shader also answers `VYRISpecObject`, `LifeCycleObject` and `VYRIOpenGLShaderMaterial`.
class VYRIRshShader : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRshShader)
    /// The identifier of its type.
    virtual VYRString GetName() const = 0;
    virtual VYRListPtrVYRBaseUnknown GetParameterList() const = 0;
    /// Makes a phenomenon part of this shader, so that its changes count as this one's.
    virtual void AddSubShader(VYRIRshShader* phenomenon) = 0;
};
using VYRIRshShader_var = VYRVar<VYRIRshShader>;

/// A parameter also answers `VYRIAlias` and `VYRIRshParameterImmLayout`.
class VYRIRshParameter : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRshParameter)
    virtual VYRString GetName() const = 0;
    virtual VYRString GetType() const = 0;
    virtual VYRRshValue GetValue() const = 0;
    static constexpr int kValueSet = 1, kValueRefused = 0;
    /// `kValueSet`, or `kValueRefused` when the value does not have the layout of the type. Callers take
    /// any positive result for success.
    virtual int SetValue(const VYRRshValue& value) = 0;
    /// What an editor offers for a number.
    virtual VYRFloatRange GetRange() const = 0;
    /// The picture and the file of a texture; null and a failure when there is none. A phenomenon draws an
    /// SVG file with its "group_names", at the "dpi" of its main shader.
    virtual VYRPixelImage_var GetImage() const = 0;
    virtual VYRStatus GetFilePath(VYRUnicodeString& path) const = 0;
    /// The phenomenon that feeds the parameter. Null disconnects.
    virtual VYRIRshShader_var GetConnectedShader() const = 0;
    virtual void SetConnectedShader(VYRIRshShader* phenomenon) = 0;
};
using VYRIRshParameter_var = VYRVar<VYRIRshParameter>;

class VYRIRshParameterImmLayout : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRshParameterImmLayout)
    /// "none" when nothing can feed the parameter.
    virtual VYRString GetConnectionType() const = 0;
    /// "Yes" when a texture may be connected.
    virtual VYRString GetConnectable() const = 0;
};

/// The shaders of a material.
class VYRIRshShaderSupport : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRshShaderSupport)
    virtual void SetShader(VYRIRshShader* shader) = 0;
    virtual void RemoveShaders() = 0;
    /// Empty for a basic material. Callers take the first that is not null.
    virtual VYRListPtrVYRBaseUnknown GetShaderList() const = 0;
};

/// Null when the shader is null or has no parameter of that name.
VYRIRshParameter_var VYRFindParameter(const VYRIRshShader* shader, std::string_view name);

enum class VYRShaderKind { Material = 1, Phenomenon = 2 };

class VYRRshShaderManager {
public:
    struct ShaderType {
        VYRString identifier;
        VYRUnicodeString name;
    };
    static VYRRshShaderManager* GetManager();

    /// The types whose shaders give a value of `outputType`, named by the catalogs of their identifiers.
    VYRList<ShaderType> ListShaderTypes(VYRShaderKind kind, std::string_view outputType) const;
    /// A shader with its initial values, attached to nothing. Null without a container, for an unknown
    /// identifier, and for a type that the setting "DisabledShaders" of "RenderingOptionsSettings" lists.
    VYRIRshShader_var CreateShader(VYRIContainer* container, std::string_view identifier) const;
    /// A deep copy, attached to nothing; null for null.
    VYRIRshShader_var CopyShader(VYRIContainer* container, const VYRIRshShader* shader) const;
};

/// A shader or one of its values has changed. Sent on the material.
class VYRRbaShaderModifyNotification : public VYRModifyAttribut {
    VYR_CLASS(VYRRbaShaderModifyNotification, VYRModifyAttribut)
    using VYRModifyAttribut::VYRModifyAttribut;
};

/// From here to the next end notification, changes of the shader's values are held back from the views.
class VYRRbaBeginShaderModifyNotification : public VYRRbaShaderModifyNotification {
    VYR_CLASS(VYRRbaBeginShaderModifyNotification, VYRRbaShaderModifyNotification)
    using VYRRbaShaderModifyNotification::VYRRbaShaderModifyNotification;
};

class VYRRbaEndShaderModifyNotification : public VYRRbaShaderModifyNotification {
    VYR_CLASS(VYRRbaEndShaderModifyNotification, VYRRbaShaderModifyNotification)
    using VYRRbaShaderModifyNotification::VYRRbaShaderModifyNotification;
};
