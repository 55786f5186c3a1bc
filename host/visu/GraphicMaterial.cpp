/*
 * Works out the shading of a graphic material from one of three sources: a translated look, the
 * parameters of a generated effect shader, or the basic values of the classic material. Setters
 * store state, and GetShading builds the result anew at each call, so there is no cached shading
 * to refresh. A shader takes effect in steps: choose the mode, name a file or buffer, generate,
 * then change parameters by index. Stacks of materials enter themselves in a global list for as
 * long as they live.
 */
#include "host/visu/GraphicMaterial.h"

#include <cmath>

namespace {

// Plain pointers without ownership: the constructor of a stack adds it and the destructor removes
// it.
std::vector<VYRExtIGraphicMaterial*> g_stacks;

/// Reads an effect's parameters by the names that the host knows, with or without the car-paint prefix.
class KnownParameters {
public:
    explicit KnownParameters(const VYRShaderDeclarations& declarations) : m_declarations(declarations) {}

    float Number(std::string_view name, float fallback) const {
        const auto* found = Find(name, VYRShaderParameterType::Float);
        return found ? found->numbers[0] : fallback;
    }
    VYRColor Color(std::string_view name, VYRColor fallback) const {
        const auto* found = Find(name, VYRShaderParameterType::Color);
        // The fourth number of a colour is dropped.
        return found ? VYRColor{found->numbers[0], found->numbers[1], found->numbers[2]} : fallback;
    }
    VYRPixelImage_var Image(std::string_view name) const {
        const auto* found = Find(name, VYRShaderParameterType::String);
        return found && !found->text.empty() ? VYRPixelImage::CreateFromFile(found->text) : nullptr;
    }
    /// An effect with names of its own still shows its first colour.
    VYRColor FirstColor() const {
        const auto found =
            std::ranges::find(m_declarations, VYRShaderParameterType::Color, &VYRShaderDeclaration::type);
        // With no colour declared, the search by type fails whatever the name, and the light grey
        // is returned.
        return Color(found == m_declarations.end() ? "" : found->name, {0.8, 0.8, 0.8});
    }

private:
    // The first declaration that fits wins. "VYRRmaCptDiffuseColor" answers to "DiffuseColor" as
    // well, and a parameter of that name but another type is passed over, so its numbers are not
    // misread.
    const VYRShaderDeclaration* Find(std::string_view name, VYRShaderParameterType type) const {
        constexpr std::string_view kCarPaint = "VYRRmaCpt";
        for (const VYRShaderDeclaration& declaration : m_declarations) {
            const std::string_view own = declaration.name;
            if (declaration.type == type &&
                (own == name || (own.starts_with(kCarPaint) && own.substr(kCarPaint.size()) == name)))
                return &declaration;
        }
        return nullptr;
    }

    // A reference, so the declarations must outlive this reader.
    const VYRShaderDeclarations& m_declarations;
};

/// An effect that declares "MapSize" lays its maps on by itself. Any other follows the operator, whose
/// scale it takes as a length.
VYRMapping EffectMapping(const KnownParameters& known, VYRMapping mapping) {
    if (const float size = known.Number("MapSize", 0); size > 0)
        mapping = {VYRMappingType::Spherical, size, size};
    else if (const float repeatU = known.Number("BumpRepeatU", -1); repeatU >= 0)
        return {mapping.type, 1 / std::max(repeatU, 0.01f),
                1 / std::max(known.Number("BumpRepeatV", 1), 0.01f)};
    // Turns a length into a share of half the circumference: with a mapping size of 10 the half
    // turn is about 31.4, so a scale of 62.8 becomes 2.
    const float halfTurn = std::numbers::pi_v<float> * mapping.size;
    mapping.scaleS /= halfTurn;
    mapping.scaleT /= halfTurn;
    return mapping;
}

// Takes just the environment and the mapping from the basic look; the rest comes from the
// parameters or from the fallbacks given here. The ambient colour falls back to a quarter of the
// diffuse one.
VYRShading EffectShading(const KnownParameters& known, const VYRShading& basic) {
    VYRShading shading;
    const VYRColor color = known.Color("DiffuseColor", known.FirstColor());
    shading.ambient = known.Color("AmbientColor", color * 0.25);
    shading.diffuse = color * known.Number("DiffuseStrength", 0.75f);
    shading.specular = known.Color("SpecularColor", {1, 1, 1}) * known.Number("SpecularStrength", 0.5f);
    shading.exponent = known.Number("SpecularExponent", 30);
    shading.transparency = known.Number("Transparency", 0);
    shading.sheen = known.Color("BrdfColor", {}) * known.Number("BrdfStrength", 1);
    shading.sheenExponent = known.Number("BrdfExponent", 1);
    shading.flakeRepeat = known.Number("FlakeScale", 1) / 4;
    shading.normalStrength = known.Number("BumpHeight", 1);

    // The coat changes the fallbacks. With "Glossy" alone, reflection is 0.7, which gives 0.07
    // face-on and 0.7 at the edge. With neither a coat nor a strength, both are 0. With a strength
    // of 0.5 and no coat, both are 0.5, so the angle makes no difference.
    const bool hasCoat = known.Number("Glossy", 0) > 0;
    const float reflection = known.Number("ReflectionStrength", hasCoat ? 0.7f : 0);
    shading.reflectivity = reflection * known.Number("FresnelMin", hasCoat ? 0.1f : 1);
    shading.edgeReflectivity = reflection * known.Number("FresnelMax", 1);
    shading.fresnelExponent = known.Number("FresnelExponent", 3);
    shading.reflectionContrast = known.Number("EnvironmentContrast", 1);
    shading.reflectionSaturation = known.Number("EnvironmentSaturation", 1);
    const auto ownEnvironment = known.Image("ReflectionMap");
    shading.environment = ownEnvironment ? ownEnvironment : basic.environment;

    shading.SetMap(VYRMapRole::Diffuse, known.Image("DiffuseMap"));
    shading.SetMap(VYRMapRole::Normal, known.Image("NormalMap"));
    shading.SetMap(VYRMapRole::Flakes, known.Image("PaintMap"));
    shading.mapping = EffectMapping(known, basic.mapping);
    return shading;
}

} // namespace

// Sharpness 0 gives 2, 0.5 gives 32 and 1 gives 512; values outside 0 to 1 are clamped first.
float VYRExponentOfSharpness(double sharpness) {
    return static_cast<float>(std::exp2(1 + 8 * std::clamp(sharpness, 0.0, 1.0)));
}

VYRShading VYRGraphicMaterial::GetShading() const {
    // A translated look comes before the effect, and the effect before the basic values. The
    // mapping is taken from the operator in each case, so it also replaces the one inside a
    // translated look.
    VYRShading shading = m_translatedShading ? *m_translatedShading : BasicShading();
    shading.mapping = Mapping();
    return m_parameters && !m_translatedShading ? EffectShading(KnownParameters(*m_parameters), shading)
                                                : shading;
}

// Setting any mode, even the current one, drops the generated parameters and the translated look
// on show, so an effect has to be generated again. A translated look that is still pending
// survives and can be shown later.
void VYRGraphicMaterial::setShaderMode(VYRShaderMode mode) {
    m_mode = mode;
    m_parameters.reset();
    m_translatedShading.reset();
}

void VYRGraphicMaterial::setShaderFileName(VYRUnicodeString path) {
    m_fileName = std::move(path);
    // A leftover buffer would win over the file in GenerateShader. Parameters already generated
    // stay in force until the next generation or change of mode.
    m_buffer.reset();
}

void VYRGraphicMaterial::setShaderBuffer(std::string source, VYRString bufferName) {
    m_fileName = std::move(bufferName);
    m_buffer = std::move(source);
}

// Reads the source again at each call in effect mode, which discards values set through the
// setters. The pointer leads into this material and holds until the parameters are generated again
// or dropped.
const VYRShaderDeclarations* VYRGraphicMaterial::GenerateShader() {
    if (m_mode == VYRShaderMode::Effect)
        m_parameters = m_buffer ? VYRParseShader(*m_buffer) : VYRReadShaderFile(m_fileName);
    return m_parameters ? &*m_parameters : nullptr;
}

int VYRGraphicMaterial::getParameter(std::string_view name) const {
    for (int index = 0; index < getNumParameters(); ++index)
        if (Parameter(index).name == name)
            return index;
    return -1;
}

const VYRShaderDeclaration& VYRGraphicMaterial::Parameter(int index) const {
    // One shared empty declaration, so that getters can return a reference for an index out of
    // range.
    static const VYRShaderDeclaration none;
    return index >= 0 && index < getNumParameters() ? (*m_parameters)[index] : none;
}

VYRShaderDeclaration* VYRGraphicMaterial::Writable(int index, VYRShaderParameterType type) {
    // The type test has to reject a bad index too: that works as long as the type of an empty
    // declaration is none that a setter asks for.
    return Parameter(index).type == type ? &(*m_parameters)[index] : nullptr;
}

// Like the other setters, it writes into the generated parameters, so the next GetShading shows
// the change.
VYRStatus VYRGraphicMaterial::setParameterFloat(int index, float value) {
    auto* parameter = Writable(index, VYRShaderParameterType::Float);
    if (parameter)
        parameter->numbers[0] = value;
    return parameter ? kOk : kFailed;
}

VYRStatus VYRGraphicMaterial::setParameterColor(int index, std::array<float, 4> color) {
    auto* parameter = Writable(index, VYRShaderParameterType::Color);
    if (parameter)
        parameter->numbers = color;
    return parameter ? kOk : kFailed;
}

VYRStatus VYRGraphicMaterial::setParameterString(int index, VYRUnicodeString text) {
    auto* parameter = Writable(index, VYRShaderParameterType::String);
    if (parameter)
        parameter->text = std::move(text);
    return parameter ? kOk : kFailed;
}

// The mode drops the parameters and any translated look; the empty file name also drops a source
// buffer.
void VYRRmaGraphicMaterial::ResetEnvMapType() {
    setShaderMode(VYRShaderMode::None);
    setShaderFileName({});
}

VYRShading VYRRmaGraphicMaterial::BasicShading() const {
    // The names bind by position, so they must keep the order of VYRCoefficientKind, and those of
    // the next line the order of VYRColorKind.
    const auto& [ambient, diffuse, specular, transparency, exponent, reflectivity] = m_coefficients;
    const auto& [ambientColor, diffuseColor, specularColor] = m_colors;
    VYRShading shading{.ambient = ambientColor * ambient,
                       .diffuse = diffuseColor * diffuse,
                       .specular = specularColor * specular,
                       .exponent = exponent,
                       .transparency = transparency,
                       .bump = m_bump,
                       .reflectivity = reflectivity,
                       .edgeReflectivity = reflectivity,
                       .environment = m_shown.environment,
                       .repeatS = m_repeats[0],
                       .repeatT = m_repeats[1]};
    if (m_shown.reflectionMode != VYRReflectionType::Linear)
        shading.reflectionCurve = m_shown.curve;
    shading.reflectionBlur = m_shown.reflectionMode == VYRReflectionType::Matte   ? 4.f
                             : m_shown.reflectionMode == VYRReflectionType::Paint ? 2.f
                                                                                  : 0;
    shading.SetMap(VYRMapRole::Diffuse, m_shown.texture);
    // One texture serves as colour and as height, the latter just when the bump is not zero.
    shading.SetMap(VYRMapRole::Height, m_bump != 0 ? m_shown.texture : nullptr);
    return shading;
}

VYRExtIGraphicMaterial::VYRExtIGraphicMaterial() { g_stacks.push_back(this); }

VYRExtIGraphicMaterial::~VYRExtIGraphicMaterial() { std::erase(g_stacks, this); }

const std::vector<VYRExtIGraphicMaterial*>& VYRExtIGraphicMaterial::All() { return g_stacks; }

void VYRExtIGraphicMaterial::AddGraphicMaterial(VYRGraphicMaterial* material, const VYRString& name) {
    // Removing the old entry first means that a known name rises to the top: adding A again to the
    // stack A, B gives B, A.
    std::erase_if(m_stack, [&](const auto& entry) { return entry.first == name; });
    m_stack.emplace_back(name, material);
}

// Compares identity, not name, and finds a material at any depth, not just the current one.
bool VYRExtIGraphicMaterial::IsInStack(const VYRGraphicMaterial* material) const {
    return std::ranges::any_of(m_stack, [&](const auto& entry) { return entry.second == material; });
}
