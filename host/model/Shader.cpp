/*
 * Builds shaders from the table of shader types and carries their changes upwards. A shader
 * creates one Parameter for each entry of its type; a parameter that changes tells its shader,
 * which tells its owner, either another shader or the material's feature. VYRRshShaderManager
 * lists, creates and copies shaders, and VYRFindParameter is the lookup by name that the rest
 * relies on. A connected shader needs both SetConnectedShader, which holds it, and AddSubShader,
 * which makes its changes heard.
 */
#include "host/model/Shader.h"

#include "host/core/Catalogs.h"
#include "host/core/System.h"
#include "host/imaging/ImageServices.h"
#include "host/model/ShaderTypes.h"

namespace {

class Parameter : public VYRIRshParameter, public VYRIRshParameterImmLayout, public VYRIAlias {
public:
    Parameter(VYRRshShader* shader, const VYRRshParameterType& type)
        : m_shader(shader), m_catalog(shader->GetName()), m_type(type), m_value(type.initial) {}

    VYRString GetName() const override { return m_type.name; }
    VYRString GetType() const override { return VYRString(m_type.type); }
    VYRFloatRange GetRange() const override { return m_type.range; }
    VYRUnicodeString GetAlias() const override {
        return VYRMsgCatalog::BuildMessage(m_catalog, GetName() + ".Title");
    }
    VYRString GetConnectionType() const override { return m_type.connectable ? "Texture" : "none"; }
    VYRString GetConnectable() const override { return m_type.connectable ? "Yes" : "No"; }

    VYRRshValue GetValue() const override { return m_value; }
    int SetValue(const VYRRshValue& value) override {
        // The initial value fixes the type for good: a float parameter refuses an int, even 1 for
        // 1.0f. Code that reads values with std::get depends on this. Setting an equal value still
        // counts as a change.
        if (value.index() != m_value.index())
            return kValueRefused;
        m_value = value;
        Modified();
        return kValueSet;
    }

    VYRPixelImage_var GetImage() const override {
        return VYRReadDocumentImage(Document(), m_shader ? m_shader->Rasterization() : VYRRasterization());
    }
    VYRStatus GetFilePath(VYRUnicodeString& path) const override {
        return VYRRbaImageServices::GetProjectionPath(Document(), path);
    }

    VYRIRshShader_var GetConnectedShader() const override { return m_connected; }
    void SetConnectedShader(VYRIRshShader* phenomenon) override {
        m_connected = phenomenon;
        Modified();
    }

private:
    VYRIPLMDmtDocument_var Document() const {
        // A value that is not an object has no document, which is normal for numbers and colours.
        const auto* object = std::get_if<VYRBaseUnknown_var>(&m_value);
        return object ? VYRQuery<VYRIPLMDmtDocument>(*object) : nullptr;
    }
    void Modified() const {
        if (m_shader)
            m_shader->OnShaderModified();
    }

    VYRWeak<VYRRshShader> m_shader;
    VYRString m_catalog;
    // A reference into the shader type, which must outlive the parameter.
    const VYRRshParameterType& m_type;
    VYRRshValue m_value;
    VYRIRshShader_var m_connected;
};

bool IsDisabled(std::string_view identifier) {
    VYRUnicodeString disabled;
    if (const auto* settings = VYRSettingRepository::GetRepository("RenderingOptionsSettings"))
        settings->ReadSetting("DisabledShaders", disabled);
    // Semicolons around both sides make only whole names match: in "A;BC" the name BC is found,
    // but B is not.
    return (';' + disabled + ';').find(';' + VYRString(identifier) + ';') != VYRString::npos;
}

} // namespace

VYRRshShader::VYRRshShader(VYRIContainer* container, const VYRRshShaderType& type)
    : m_container(container), m_type(type) {
    // The Parameter constructor calls GetName() on this unfinished shader, which works because
    // m_type is already set.
    for (const VYRRshParameterType& parameter : type.parameters)
        m_parameters.Append(VYRMake<Parameter>(this, parameter));
    if (type.kind == VYRShaderKind::Material)
        SetShaderFileDocument(VYRCreateDocument(VYRGetDataPath("shaders/" + GetName() + ".fx")));
}

VYRString VYRRshShader::GetName() const { return m_type.identifier; }

void VYRRshShader::AddSubShader(VYRIRshShader* phenomenon) {
    // Only sets the owner; the shader is kept alive by the parameter it is connected to.
    if (const auto shader = VYRQuery<VYRRshShader>(phenomenon))
        shader->SetOwner(this);
}

void VYRRshShader::remove() {
    // The flag and the empty list come before the notification, so whoever reacts to it already
    // sees the shader as gone.
    m_removed = true;
    m_parameters.RemoveAll();
    OnShaderModified();
}

void VYRRshShader::OnShaderModified() {
    if (m_owner)
        m_owner->OnShaderModified();
}

VYRRasterization VYRRshShader::Rasterization() const {
    VYRRasterization how;
    if (const auto names = VYRFindParameter(this, "group_names"))
        how.groups = VYRRbaImageServices::ExtractPathList(std::get<VYRUnicodeString>(names->GetValue()));
    // The resolution comes from the shader that owns this one. When the owner is a material's
    // feature, or there is none, the cast gives null, nothing is found and the default remains.
    if (const auto dpi = VYRFindParameter(dynamic_cast<const VYRRshShader*>(m_owner.Get()), "dpi"))
        how.dpi = std::get<int>(dpi->GetValue());
    return how;
}

VYRIRshParameter_var VYRFindParameter(const VYRIRshShader* shader, std::string_view name) {
    // A null shader simply has no parameters, so callers can pass on a connection without testing
    // it.
    for (const auto& element : shader ? shader->GetParameterList() : VYRListPtrVYRBaseUnknown())
        if (const auto parameter = VYRQuery<VYRIRshParameter>(element);
            parameter && parameter->GetName() == name)
            return parameter;
    return nullptr;
}

VYRRshShaderManager* VYRRshShaderManager::GetManager() {
    static VYRRshShaderManager manager;
    return &manager;
}

VYRList<VYRRshShaderManager::ShaderType>
VYRRshShaderManager::ListShaderTypes(VYRShaderKind kind, std::string_view outputType) const {
    VYRList<ShaderType> list;
    // Disabled types are listed as well; only CreateShader turns them down.
    for (const VYRRshShaderType& type : VYRRshShaderTypes())
        if (type.kind == kind && type.outputType == outputType)
            list.Append({type.identifier, VYRMsgCatalog::BuildMessage(type.identifier, "Label")});
    return list;
}

VYRIRshShader_var VYRRshShaderManager::CreateShader(VYRIContainer* container,
                                                    std::string_view identifier) const {
    // Null for a missing container, an unknown identifier or a disabled type.
    for (const VYRRshShaderType& type : VYRRshShaderTypes())
        if (container && type.identifier == identifier && !IsDisabled(identifier))
            return VYRMake<VYRRshShader>(container, type);
    return nullptr;
}

VYRIRshShader_var VYRRshShaderManager::CopyShader(VYRIContainer* container,
                                                  const VYRIRshShader* shader) const {
    const auto source = VYRQuery<VYRRshShader>(shader);
    if (!source)
        return nullptr;
    // Built directly from the type, so a shader whose type has since been disabled can still be
    // copied. The copy has no owner yet, and the changes made below reach nobody.
    const auto copy = VYRMake<VYRRshShader>(container, source->Type());
    for (const auto& element : source->GetParameterList()) {
        const auto from = VYRQuery<VYRIRshParameter>(element);
        const auto to = VYRFindParameter(copy, from->GetName());
        // Copies the connected shaders in depth. An unconnected parameter passes null, which
        // returns null and ends the recursion. A shader connected to two parameters becomes two
        // copies.
        const auto phenomenon = CopyShader(container, from->GetConnectedShader());
        to->SetValue(from->GetValue());
        copy->AddSubShader(phenomenon);
        to->SetConnectedShader(phenomenon);
    }
    return copy;
}
