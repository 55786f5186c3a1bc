#pragma once

#include "host/imaging/Layers.h"
#include "host/model/ShaderFileMaterial.h"
#include "host/model/Shaders.h"

struct VYRRshShaderType;

/// The host's shader. Its late type is "VYRRshShader", which the generated editors extend.
class VYRRshShader : public VYRIRshShader,
                     public VYRISpecObject,
                     public LifeCycleObject,
                     public VYRShaderFileMaterial {
    VYR_CLASS(VYRRshShader, VYRBaseUnknown)
    VYRRshShader(VYRIContainer* container, const VYRRshShaderType& type);

    VYRString GetName() const override;
    VYRListPtrVYRBaseUnknown GetParameterList() const override { return m_parameters; }
    void AddSubShader(VYRIRshShader* phenomenon) override;
    VYRIContainer_var GetContainer() const override { return m_container; }
    void remove() override;

    const VYRRshShaderType& Type() const { return m_type; }
    bool IsRemoved() const { return m_removed; }
    /// The material or the main shader that hears of changes; may be null.
    void SetOwner(VYRShaderFileMaterial* owner) { m_owner = owner; }
    void OnShaderModified() override;
    /// How its textures draw an SVG file: by its "group_names", at the "dpi" of its main shader.
    VYRRasterization Rasterization() const;

private:
    VYRIContainer_var m_container;
    const VYRRshShaderType& m_type;
    VYRListPtrVYRBaseUnknown m_parameters;
    VYRWeak<VYRShaderFileMaterial> m_owner;
    bool m_removed = false;
};
