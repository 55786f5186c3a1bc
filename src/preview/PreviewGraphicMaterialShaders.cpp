// The translation of materials that a shader draws: one attached to them, or the effect of their type.

#include "preview/PreviewGraphicMaterial.h"

#include "common/Texts.h"
#include "host/core/System.h"
#include "host/imaging/ImageServices.h"
#include "host/visu/VisuSettings.h"

namespace {

using Extension = VYRRmaRenderingPreview_VYRIGraphicMaterial;
using Type = VYRShaderParameterType;

const char* Verdict(VYRStatus status) { return Succeeded(status) ? "OK" : "KO"; }

const char* NameOf(Type type) {
    // Indexed by the enumerator's value, so the names must stand in the order of
    // `VYRShaderParameterType`. A value past the end gives "unknown", and so does a negative one,
    // which the cast turns into a very large index.
    constexpr const char* kNames[] = {"unknown", "float", "color", "matrix", "string", "float2", "float3"};
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : kNames[0];
}

bool IsEffectFile(const VYRUnicodeString& fileName) {
    // Compared in lower case and without the dot, so "Paint.CGFX" counts as an effect file.
    const VYRString extension = LowerCase(VYRRbaImageServices::SplitPath(fileName).extension);
    return extension == "cgfx" || extension == "fx";
}

bool IsModified(VYRParameterState state) {
    // A pending value counts as modified: it too has yet to reach the shader.
    return state == VYRParameterState::Modified || state == VYRParameterState::Pending;
}

/// Each of the three makes parameter `p` of a car paint's generated shader and the material agree: a new
/// value comes from the shader, a modified one goes to it.
void SynchronizeFloat(VYRIOpenGLShaderMaterial& material, VYRGraphicMaterial& shader, int p,
                      bool anyModified) {
    // The two sides number their parameters differently, so the name joins them: `p` is the place
    // in the shader, `k` the one in the material.
    const int k = material.GetFloatIndex(shader.getParameterName(p));
    // A new entry is tested first and takes the shader's value whatever `anyModified` says. If the
    // shader holds 0.4, the material gets 0.4 and the shader stays as it is. An entry that is
    // neither new nor modified is left alone on both sides.
    if (material.GetFloatState(k) == VYRParameterState::New) {
        material.SetFloatValue(k, shader.getParameterFloat(p));
        kPreviewTrace.Info(
            "[DEBUG] New Float  parameter [%d / %d] { value = %f } to set from the VYRGraphicMaterial.", p, k,
            shader.getParameterFloat(p));
    } else if (anyModified && IsModified(material.GetFloatState(k))) {
        // The trace that follows reads the value back from the shader, so it shows what the shader
        // took.
        shader.setParameterFloat(p, material.GetFloatValue(k));
        kPreviewTrace.Info("[DEBUG] Modified Float  parameter [%d / %d] { value = %f }  -> need to update "
                           "the VYRGraphicMaterial.",
                           p, k, shader.getParameterFloat(p));
    }
}

void SynchronizeColor(VYRIOpenGLShaderMaterial& material, VYRGraphicMaterial& shader, int p,
                      bool anyModified) {
    const int k = material.GetColorIndex(shader.getParameterName(p));
    if (material.GetColorState(k) == VYRParameterState::New) {
        // The material's colour has three components, so the alpha of the shader is traced but not
        // kept.
        const auto [r, g, b, a] = shader.getParameterColor(p);
        material.SetColorValue(k, {r, g, b});
        kPreviewTrace.Info("[DEBUG] New Color  parameter [%d / %d] { value = ( %f, %f, %f, %f } to set from "
                           "the VYRGraphicMaterial.",
                           p, k, r, g, b, a);
    } else if (anyModified && IsModified(material.GetColorState(k))) {
        // `VYROpaque` supplies the fourth component, which the shader's colour needs and the
        // material's lacks.
        const auto [r, g, b, a] = VYROpaque(material.GetColorValue(k));
        shader.setParameterColor(p, {r, g, b, a});
        kPreviewTrace.Info("[DEBUG] Modified Color  parameter [%d / %d] { value = ( %f, %f, %f, %f } -> need "
                           "to update the VYRGraphicMaterial.",
                           p, k, r, g, b, a);
    }
}

// Takes no `anyModified` flag, unlike the other two: each string is judged by its own state alone.
void SynchronizeString(VYRIOpenGLShaderMaterial& material, VYRGraphicMaterial& shader, int p) {
    const int k = material.GetCarPaintStringIndex(shader.getParameterName(p));
    if (material.GetCarPaintStringState(k) == VYRParameterState::New) {
        material.SetCarPaintStringValue(k, shader.getParameterString(p));
        // A new string entry is given its name along with its value; floats and colours get only
        // the value here.
        material.SetCarPaintStringName(k, shader.getParameterName(p));
        kPreviewTrace.Info(
            "[DEBUG] New String parameter [%d / %d] { value = %s } to set from the VYRGraphicMaterial.", p, k,
            shader.getParameterString(p));
    } else if (IsModified(material.GetCarPaintStringState(k))) {
        shader.setParameterString(p, material.GetCarPaintStringValue(k));
        kPreviewTrace.Info("[DEBUG] Modified String parameter [%d / %d] { value = %s } -> need to update the "
                           "VYRGraphicMaterial.",
                           p, k, shader.getParameterString(p));
    }
}

} // namespace

Extension::Outcome Extension::TranslateAdvanced(const VYRIRshShader& shader,
                                                const VYRIPlasticMaterial& material) {
    kPreviewTrace.Info("Preview of an advanced material { type = %s }", shader.GetName());
    // The classic graphic material needs the shader generated from its effect file before
    // `Translate` can fill it in. A holder needs no file, so this whole part is passed over for
    // it.
    if (!m_holder) {
        const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(&shader);
        if (!file) {
            kPreviewTrace.Error("VYRIOpenGLShaderMaterial not accessible");
            return Outcome::Untranslated;
        }
        // Returns before the graphic material is touched, so the picture keeps its last state.
        if (!IsEffectFile(file->GetShaderFileName())) {
            kPreviewTrace.Error("Attached shader file has an invalid extension { shader = %s }",
                                file->GetShaderFileName());
            return Outcome::Untranslated;
        }
        // A failed generation is only traced. `Translate` still runs, and its status alone decides
        // the outcome.
        if (!GenerateFromFile(file->GetShaderFileName()))
            kPreviewTrace.Error("Attached shader failed to be generated");
    }
    // Fills both the target and the mapping operator, which is why this road does not go through
    // `PushMapping`.
    const VYRStatus status = zepla::rendering::Translate(&shader, &material, Target(), m_operator);
    // The redraw or the notification is sent for a failed translation too. Which of the two
    // applies depends on the visualization, as only one of the two materials exists.
    if (m_holder) {
        kPreviewTrace.Info("Visualization Material Translation : %s { mode = NRE }", Verdict(status));
        m_holder->RequestRedraw();
    } else {
        kPreviewTrace.Info("Visualization Material Translation : %s { mode = ORE }", Verdict(status));
        m_graphicMaterial->SendMaterialNotification();
    }
    return Succeeded(status) ? Outcome::Translated : Outcome::Untranslated;
}

Extension::Outcome Extension::TranslateShaderFile(const VYRIRshShader& shader) {
    kPreviewTrace.Info("Preview of a Advanced Material");
    const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(&shader);
    // The tests stand in the order in which each depends on the last. The first three leave the
    // graphic material untouched; only the fourth starts to change it.
    if (m_holder) {
        kPreviewTrace.Error("No support on NRE");
    } else if (!file) {
        kPreviewTrace.Error("VYRIOpenGLShaderMaterial not available on rendering shader");
    } else if (!IsEffectFile(file->GetShaderFileName())) {
        kPreviewTrace.Error("Shader file is not valid : %s", file->GetShaderFileName());
    } else if (!GenerateFromFile(file->GetShaderFileName())) {
        // The file was accepted but gave no shader, and the mode and file name are already
        // replaced. `GetGraphicMaterial` therefore answers null instead of showing a half-changed
        // material.
        return Outcome::NoShader;
    } else {
        const VYRListPtrVYRBaseUnknown parameters = shader.GetParameterList();
        // This list counts from 1, while the generated shader's parameters count from 0. An
        // invalid entry is traced and skipped, and the others are still copied.
        for (int position = 1; position <= parameters.Size(); ++position)
            if (const auto parameter = VYRQuery<VYRIRshParameter>(parameters[position]))
                CopyParameter(*parameter);
            else
                kPreviewTrace.Error("Parameter at index %d is invalid", position);
        return Outcome::Translated;
    }
    return Outcome::Untranslated;
}

// Needs the classic graphic material, so callers first make sure that there is no holder. Mode and
// file name must be set before `GenerateShader`, which works from them.
bool Extension::GenerateFromFile(const VYRUnicodeString& fileName) {
    m_graphicMaterial->setShaderMode(VYRShaderMode::Effect);
    m_graphicMaterial->setShaderFileName(fileName);
    return m_graphicMaterial->GenerateShader();
}

/// A value that has not the layout of its type name is not copied.
void Extension::CopyParameter(const VYRIRshParameter& parameter) {
    const int index = m_graphicMaterial->getParameter(parameter.GetName());
    // The generated shader has no parameter of this name, which is passed over without a trace.
    if (index < 0)
        return;
    const Type generated = m_graphicMaterial->getParameterType(index);
    const VYRString type = parameter.GetType();
    const VYRRshValue value = parameter.GetValue();
    // Three things must agree: the type held by the value, the type of the generated parameter,
    // and the type name. An integer 3 under the integer name becomes 3.0, whereas a float under
    // the colour name matches no branch and leaves the shader's value.
    if (const auto* scalar = std::get_if<float>(&value);
        scalar && generated == Type::Float && type == kScalarType) {
        m_graphicMaterial->setParameterFloat(index, *scalar);
    } else if (const auto* integer = std::get_if<int>(&value);
               integer && generated == Type::Float && type == kIntegerType) {
        m_graphicMaterial->setParameterFloat(index, static_cast<float>(*integer));
    } else if (const auto* flag = std::get_if<std::uint8_t>(&value);
               flag && generated == Type::Float && type == kBooleanType) {
        // Only exactly 1 is true; a stored 2 gives 0.0.
        m_graphicMaterial->setParameterFloat(index, *flag == 1 ? 1.0f : 0.0f);
    } else if (const auto* color = std::get_if<VYRFloat4>(&value);
               color && generated == Type::Color && type == kColorType) {
        m_graphicMaterial->setParameterColor(index, *color);
    } else if (const auto* object = std::get_if<VYRBaseUnknown_var>(&value);
               object && generated == Type::String && type == kTextureType) {
        // A texture is held as a document, while the shader wants a file path. If no path can be
        // found, the parameter keeps the string it had.
        const auto document = VYRQuery<VYRIPLMDmtDocument>(*object);
        if (VYRUnicodeString path; Succeeded(VYRRbaImageServices::GetProjectionPath(document, path)))
            m_graphicMaterial->setParameterString(index, path);
        else
            kPreviewTrace.Error("Error parsing texture { parameter name = %s, texture filepath = %s }",
                                parameter.GetName(), path);
    }
}

/// Car paint is generated anew at every translation; a real-time shader only when its file changes.
void Extension::LoadEffect(VYRIOpenGLShaderMaterial* material) {
    const bool isCarPaint = m_type == VYRMaterialType::CarPaint;
    const VYRUnicodeString newName = material->GetShaderFileName();
    // Car paint passes without a file name, since its source comes from a buffer. Both kinds need
    // the CgFX library.
    if (!(isCarPaint || newName.ends_with(".cgfx") || newName.ends_with(".fx")) || !CgFXLibPresent()) {
        kPreviewTrace.Error(
            "(VYRRmaRenderingPreview_VYRIGraphicMaterial::Build) ERROR: ISL file not retrieved");
        // Otherwise the effect of an earlier file or type would go on showing.
        m_graphicMaterial->ResetEnvMapType();
        return;
    }
    // Compared with the name that the graphic material holds, which must be read before it is
    // emptied below.
    const bool nameChanged = newName != m_graphicMaterial->GetFileName();
    kPreviewTrace.Info("------------------------");
    kPreviewTrace.Info("This:                 %x", this);
    kPreviewTrace.Info("opengl_material:      %x", material);
    kPreviewTrace.Info("mVizOREMaterial:      %x", m_graphicMaterial.Get());
    kPreviewTrace.Info("New filename:         %s", newName);
    kPreviewTrace.Info("Old filename:         %s", m_graphicMaterial->GetFileName());
    // A real-time shader whose file is still the same ends here and keeps what was generated. Car
    // paint goes on even with an equal name.
    if (!nameChanged && !isCarPaint)
        return;

    // The old name is emptied and the mode passes through `None` before the new source is set, so
    // generation does not start from the earlier effect. Car paint sets no file name afterwards,
    // so the emptied one must not be left at that of an earlier file.
    m_graphicMaterial->setShaderFileName({});
    m_graphicMaterial->setShaderMode(VYRShaderMode::None);
    m_graphicMaterial->setShaderMode(VYRShaderMode::Effect);
    if (isCarPaint)
        m_graphicMaterial->setShaderBuffer(GetBufCarPaintBRDFBump(), "CARPAINTBuffer");
    else
        m_graphicMaterial->setShaderFileName(newName);
    // Without a generated shader there are no parameters to look up, so the steps below are left
    // out.
    if (!m_graphicMaterial->GenerateShader())
        return kPreviewTrace.Error("Attached shader failed to be generated");
    if (!isCarPaint) {
        // The check comes before the copy because it may make the material read its parameters
        // again, and the copy must then take the new ones.
        CheckShaderIntegrity(material);
        return CopyRealTimeParameters(*material);
    }
    // Both maps are set before `SynchronizeParameters`. A string that is new in the material then
    // takes these paths from the shader, while a modified one replaces them.
    for (const auto& [parameter, file] : {std::pair{"VYRRmaCptPaintMap", "VYRRmaCpt2DPaintMapNoise.dds"},
                                          {"VYRRmaCptNormalMap", "VYRRmaCpt2DNormalMapOrangeSkin.dds"}})
        m_graphicMaterial->setParameterString(m_graphicMaterial->getParameter(parameter),
                                              VYRGetPathNameFromEnv("VYRGraphicPath", file));
    SynchronizeParameters(*material);
}

void Extension::CopyRealTimeParameters(const VYRIOpenGLShaderMaterial& material) {
    VYRGraphicMaterial& shader = *m_graphicMaterial;
    // Holds what the three loops share: it finds the parameter by name, traces one that the shader
    // lacks, and otherwise hands its index and type name to `write`. A missing name does not stop
    // the loop.
    const auto copy = [&](const VYRString& name, const auto& write) {
        if (const int index = shader.getParameter(name); index >= 0)
            write(name, index, NameOf(shader.getParameterType(index)));
        else
            kPreviewTrace.Error("Parameter %s does not exists among shader parameters", name);
    };
    // The material's lists count from 1, as in `CheckShaderIntegrity`, while an index into the
    // shader may be 0.
    for (int i = 1; i <= material.GetFloatCount(); ++i)
        copy(material.GetFloatName(i), [&](const VYRString& name, int index, const char* type) {
            // The old value is read before the write, as it is gone afterwards; it serves the
            // trace only. The status is traced too and stops nothing.
            const float old = shader.getParameterFloat(index), value = material.GetFloatValue(i);
            const VYRStatus status = shader.setParameterFloat(index, value);
            kPreviewTrace.Info("Parameter %s updated from ( %f ) to ( %f ) : %s { type = %s }", name, old,
                               value, Verdict(status), type);
        });
    for (int i = 1; i <= material.GetColorCount(); ++i)
        copy(material.GetColorName(i), [&](const VYRString& name, int index, const char* type) {
            // The material's colour is made opaque first, so that both sides of the trace have
            // four components.
            const VYRFloat4 old = shader.getParameterColor(index),
                            value = VYROpaque(material.GetColorValue(i));
            const VYRStatus status = shader.setParameterColor(index, value);
            kPreviewTrace.Info(
                "Parameter %s updated from ( %f, %f, %f, %f ) to ( %f, %f, %f, %f ) : %s { type = %s }", name,
                old[0], old[1], old[2], old[3], value[0], value[1], value[2], value[3], Verdict(status),
                type);
        });
    // Uses the real-time strings of the material, a list apart from the car paint strings that
    // `SynchronizeString` works on.
    for (int i = 1; i <= material.GetRealTimeStringCount(); ++i)
        copy(material.GetRealTimeStringName(i), [&](const VYRString& name, int index, const char* type) {
            const VYRUnicodeString old = shader.getParameterString(index),
                                   value = material.GetRealTimeStringValue(i);
            const VYRStatus status = shader.setParameterString(index, value);
            kPreviewTrace.Info("Parameter %s updated from ( %s ) to ( %s ) : %s { type = %s }", name, old,
                               value, Verdict(status), type);
        });
}

/// A material whose parameters no longer are those of its file, which was edited meanwhile, reads it again.
void Extension::CheckShaderIntegrity(VYRIOpenGLShaderMaterial* material) {
    kPreviewTrace.Info("(VYRRmaRenderingPreview_VYRIGraphicMaterial::CheckShaderIntegrity) ");
    const VYRGraphicMaterial& shader = *m_graphicMaterial;
    // Matrices and vectors have no counterpart in a material, so they cannot be missing from it.
    int expected = 0;
    for (int p = 0; p < shader.getNumParameters(); ++p) {
        const Type type = shader.getParameterType(p);
        // Adds 1 for each type that a material can hold. A file with 3 floats, 1 colour, 1 string
        // and 2 matrices gives 5.
        expected += type == Type::Float || type == Type::Color || type == Type::String;
    }
    const int count =
        material->GetFloatCount() + material->GetRealTimeStringCount() + material->GetColorCount();
    // Name and type must both fit. A parameter that was a float and is now a colour leaves the
    // count as it was, and only this test finds it.
    const auto exists = [&](const VYRString& name, Type type) {
        return shader.getParameterType(shader.getParameter(name)) == type;
    };
    // The counts show a parameter that the file has gained, which the loops below would miss, as
    // they go through the material's names only. Once `intact` is false, the lookups are skipped.
    bool intact = count == expected;
    for (int i = 1; i <= material->GetFloatCount(); ++i)
        intact = intact &&
                 (material->GetFloatName(i) == "Technique" || exists(material->GetFloatName(i), Type::Float));
    for (int i = 1; i <= material->GetRealTimeStringCount(); ++i)
        intact = intact && exists(material->GetRealTimeStringName(i), Type::String);
    for (int i = 1; i <= material->GetColorCount(); ++i)
        intact = intact && exists(material->GetColorName(i), Type::Color);

    if (intact)
        return kPreviewTrace.Info("[DEBUG] Integrity of the material is correct...");
    // A material that holds no parameters yet is not reset. The reset gives no notice, as it
    // happens in the middle of a translation.
    if (count > 0)
        material->ResetParametersExternalShader(Notify::No);
    kPreviewTrace.Info("[DEBUG] Bad integrity !!! calling -> ResetParametersExternalShader");
}

void Extension::SynchronizeParameters(VYRIOpenGLShaderMaterial& material) {
    // Entry 0 answers for the floats as a whole, and the next line does the same for the colours.
    // If it is new, modified values are not sent: with entry 0 new and entry 3 modified, the
    // shader keeps its value for entry 3. New entries are still read from the shader.
    const bool floatsModified = material.GetFloatState(0) != VYRParameterState::New;
    const bool colorsModified = material.GetColorState(0) != VYRParameterState::New;
    // Walks the shader's parameters and not the material's, so an entry of the material that the
    // shader lacks is not visited.
    for (int p = 0; p < m_graphicMaterial->getNumParameters(); ++p)
        switch (m_graphicMaterial->getParameterType(p)) {
        case Type::Float: SynchronizeFloat(material, *m_graphicMaterial, p, floatsModified); break;
        case Type::Color: SynchronizeColor(material, *m_graphicMaterial, p, colorsModified); break;
        case Type::String: SynchronizeString(material, *m_graphicMaterial, p); break;
        // Matrices and vectors keep the values that the generated shader gave them.
        default: break;
        }
}
