/*
 * Turns the values of a material into what a graphic material shows. Translate serves "MPM"
 * shaders: Slots reads the shader's slots into a VYRShading, which goes to the target, and the
 * mapping operator then gets its type and scales from the texture's proportions.
 * VYRUpdateGraphicMaterialsOf serves real-time materials: it finds the rendering feature of a
 * reference and copies its parameters by name into the graphic materials of the previews that show
 * it.
 */
#include "host/model/Previews.h"

#include "host/model/ShaderFiles.h"

#include <cmath>

namespace {

/// Reads the slots of an "MPM" shader into a look.
class Slots {
public:
    Slots(const VYRIRshShader* shader, VYRShading& shading) : m_shader(shader), m_shading(shading) {}

    /// A slot with a map gives `mapped` in place of its own value.
    float Number(const char* slot, VYRMapRole role, float mapped) {
        return Read<float>(slot, role).value_or(mapped);
    }
    VYRFloat4 Vector(const char* slot, VYRMapRole role) {
        return Read<VYRFloat4>(slot, role).value_or(VYRFloat4{1, 1, 1, 1});
    }
    VYRColor Color(const char* slot, VYRMapRole role) {
        const VYRFloat4 color = Vector(slot, role);
        return {color[0], color[1], color[2]};
    }

private:
    // Hands the slot's map to the look first and only then asks whether the role has one, so these
    // two steps must keep their order. An absent slot gives nothing, just like a mapped one, and
    // the caller's fallback applies to both. The parameter must hold a T, or std::get throws.
    template <class T> std::optional<T> Read(const char* slot, VYRMapRole role) {
        const auto parameter = VYRFindParameter(m_shader, std::string("default_slot_") + slot);
        const auto map = VYRFindParameter(parameter ? parameter->GetConnectedShader() : nullptr, "tex");
        m_shading.SetMap(role, map ? map->GetImage() : nullptr);
        if (!parameter || m_shading.maps.contains(role))
            return std::nullopt;
        return std::get<T>(parameter->GetValue());
    }

    const VYRIRshShader* m_shader;
    VYRShading& m_shading;
};

VYRShading ShadingOf(const VYRIRshShader* shader) {
    using enum VYRMapRole;
    VYRShading shading;
    Slots slots(shader, shading);
    // A diffuse colour of 0.8 with an occlusion of 0.5 gives 0.4, hence 0.12 ambient and 0.3
    // diffuse. With both mapped the factors are 1, which leaves 0.3 and 0.75.
    const VYRColor color =
        slots.Color("diffuse_color", Diffuse) * slots.Number("ambient_occlusion", Occlusion, 1);
    shading.ambient = color * 0.3;
    shading.diffuse = color * 0.75;
    shading.specular = slots.Color("specular_color", Specular);
    shading.emissive = slots.Color("emissive_color", Emissive);
    shading.exponent = VYRExponentOfSharpness(slots.Number("specular_glossiness", Glossiness, 0));
    shading.anisotropy = slots.Number("specular_anisotropy_direction", Anisotropy, 0);
    shading.transparency = slots.Number("transparency", Transparency, 0);
    shading.clarity = slots.Number("clarity", Clarity, 1);
    shading.opacity = slots.Number("opacity", Opacity, 1);
    // A constant normal or height is no relief; only their maps show.
    slots.Vector("normal", Normal);
    shading.bump = slots.Number("height", Height, 0.25f);
    return shading;
}

// The source counts its parameters from 1. Each is looked up by name in the target, so the two may
// number them differently.
void CopyParameters(const VYRIOpenGLShaderMaterial& from, VYRGraphicMaterial& to) {
    for (int i = 1; i <= from.GetFloatCount(); ++i)
        to.setParameterFloat(to.getParameter(from.GetFloatName(i)), from.GetFloatValue(i));
    for (int i = 1; i <= from.GetColorCount(); ++i)
        to.setParameterColor(to.getParameter(from.GetColorName(i)), VYROpaque(from.GetColorValue(i)));
    for (int i = 1; i <= from.GetRealTimeStringCount(); ++i)
        to.setParameterString(to.getParameter(from.GetRealTimeStringName(i)), from.GetRealTimeStringValue(i));
}

} // namespace

VYRIPlasticMaterial_var
VYRRmaRenderingMaterialServicesPLM::CreateRenderingMaterialV0(const VYRIMaterialReference* reference) {
    const auto domains = reference->GetDomains({VYRMaterialTools::GetDomainRenderingType()});
    return domains.IsEmpty() ? nullptr
                             : VYRQuery<VYRIPlasticMaterial>(domains[1]->GetElement("RenderingFeature"));
}

VYRStatus zepla::rendering::Translate(const VYRIRshShader* shader, const VYRIPlasticMaterial* material,
                                      VYRGraphicMaterial* target, VYRRmaMappingOperator* mappingOperator) {
    // Checked before anything is written, so a failure leaves the target and the mapping operator
    // as they were.
    if (!VYRFindParameter(shader, "default_slot_diffuse_color"))
        return kFailed;
    const VYRShading shading = ShadingOf(shader);
    target->SetTranslatedShading(shading);

    // The texture size is the length of the first map's longer side.
    const VYRSize pixels = shading.maps.empty() ? VYRSize{1, 1} : shading.maps.begin()->second->GetSize();
    // Half the circumference of a circle whose radius is the mapping size. With a size of 10, a
    // texture size of 100 and a map of 200 by 100 pixels, perPixel is 100 / 200 / 31.4 = 0.0159.
    // At material scales of 1, S becomes 3.18 and T 1.59, which keeps the map's proportions.
    const double halfTurn = std::numbers::pi * mappingOperator->GetMapping().size;
    const double perPixel =
        material->GetTextureSize().value_or(1) / std::max(pixels.width, pixels.height) / halfTurn;
    mappingOperator->SetType(VYRQuery<VYRIRenderingMaterial>(material)->GetMappingType());
    mappingOperator->SetScaleS(static_cast<float>(material->GetScaleU() * pixels.width * perPixel));
    mappingOperator->SetScaleT(static_cast<float>(material->GetScaleV() * pixels.height * perPixel));
    return kOk;
}

void VYRUpdateGraphicMaterialsOf(const VYRIMaterialReference* reference) {
    const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(
        VYRRmaRenderingMaterialServicesPLM::CreateRenderingMaterialV0(reference));
    for (VYRExtIGraphicMaterial* stack : VYRExtIGraphicMaterial::All()) {
        // The qualified name calls the version of VYRExtIGraphicMaterial itself, past any override
        // in a derived class.
        VYRGraphicMaterial* current = stack->VYRExtIGraphicMaterial::GetGraphicMaterial();
        const auto preview = current ? VYRQuery<VYRIPreviewSupport>(stack) : nullptr;
        if (file && preview && reference->IsEqual(preview->GetMaterial()) &&
            current->GetFileName() == file->GetShaderFileName())
            CopyParameters(*file, *current);
    }
}
