#pragma once

#include "host/model/Shaders.h"

inline constexpr std::string_view kComplexShader = "mia_phen_material";
inline constexpr std::string_view kMpmShader = "MPM_material";

constexpr bool IsMpm(std::string_view identifier) { return identifier.starts_with("MPM"); }

/// The first shader of a material; null when it has none, or no shader support.
VYRIRshShader_var FirstShaderOf(const VYRBaseUnknown* material);
/// The container of a feature, such as a material or a shader; may be null.
VYRIContainer_var ContainerOf(const VYRBaseUnknown* feature);
/// A copy of a shader in the shader's own container; null for null.
VYRIRshShader_var BackUpShader(const VYRIRshShader* shader);
/// Deletes a backup from the model and forgets it, with those of its documents that nothing uses. One that
/// became the material's shader is only forgotten.
void DeleteBackup(VYRIRshShader_var& backup, const VYRBaseUnknown* material);

/// Each tells the material's views, when it has a shader support with model events.
void SendBeginShaderModify(const VYRBaseUnknown* material);
void SendEndShaderModify(const VYRBaseUnknown* material);

/// Brackets a change of the material's shader with the begin and the end notification.
class ShaderModification {
public:
    explicit ShaderModification(VYRBaseUnknown* material) : m_material(material) {
        SendBeginShaderModify(material);
    }
    ShaderModification(const ShaderModification&) = delete;
    ~ShaderModification() { SendEndShaderModify(m_material); }

private:
    VYRBaseUnknown_var m_material;
};
