/*
 * Builds the sample objects in layers. CreateObject makes a body with the path that leads to it,
 * CreateSample gives it a material and finds that material's rendering feature, and Colored and
 * Typed add the values that several samples share. The functions named after a material refine one
 * of these results, and CreateSamples gathers them in the order in which the workbench lists them.
 * Coefficients, colors and types are set with Notify::No while the sample is still being built.
 */
#include "workbench/Samples.h"

#include "host/core/System.h"
#include "host/model/Products.h"
#include "host/model/ShaderFiles.h"

namespace {

using enum VYRMaterialType;

// A null reference leaves the body bare. The initializer names three of the four members, so
// `material` stays null until CreateSample fills it.
Sample CreateObject(const VYRUnicodeString& name, VYRIMaterialReference* reference) {
    const auto body = VYRCreateSupportFeature();
    if (reference)
        body->ApplyMaterial(reference);
    // The order is that of the tree, with the body last.
    const std::vector<VYRBaseUnknown_var> path = {VYRCreateProductReference(), VYRCreateProductInstance(),
                                                  VYRCreateRepInstance(), body};
    return {name, VYRMake<VYRPathElement>(path), reference};
}

VYRIPLMDmtDocument_var SampleFile(const std::string& name) {
    return VYRCreateDocument(VYRGetDataPath("samples/" + name));
}

// Ambient and diffuse take the same color, so the sample keeps one hue in shadow and in light.
Sample Colored(const VYRUnicodeString& name, VYRColor color, const VYRMaterialOptions& options = {}) {
    Sample sample = CreateSample(name, options);
    sample.material->SetAmbientColor(color, Notify::No);
    sample.material->SetDiffuseColor(color, Notify::No);
    return sample;
}

// White replaces the color of a new material before the type is set.
Sample Typed(const VYRUnicodeString& name, VYRMaterialType type, const VYRMaterialOptions& options = {}) {
    Sample sample = Colored(name, {1, 1, 1}, options);
    sample.material->SetMaterialType(type, Notify::No);
    return sample;
}

Sample Bricks() {
    Sample sample = Typed("Bricks", Textured);
    sample.material->SetTextureImage(SampleFile("bricks.png"));
    sample.material->SetTextureSize(135, Notify::No);
    sample.material->SetSpecularCoefficient(0.1, Notify::No);
    return sample;
}

Sample Glass() {
    // Glass alone asks for the `core` option; the other samples leave it at its default.
    Sample sample = Colored("Green glass", {0.35, 0.8, 0.6}, {.core = true});
    sample.material->SetTransparencyCoefficient(0.65, Notify::No);
    sample.material->SetTransparencyColor({0.7, 1, 0.85}, Notify::No);
    sample.material->SetRefractionIndex(1.5, Notify::No);
    sample.material->SetReflectivityCoefficient(0.1, Notify::No);
    sample.material->SetRoughness(0.9, Notify::No);
    return sample;
}

Sample Chrome() {
    Sample sample = Colored("Chrome", {0.7, 0.72, 0.76});
    sample.material->SetReflectivityCoefficient(0.85, Notify::No);
    sample.material->SetSpecularCoefficient(0.9, Notify::No);
    sample.material->SetRoughness(0.9, Notify::No);
    return sample;
}

/// The ramp's first cursors take `colors`; the rest stay as a new material has them.
Sample Procedural(const VYRUnicodeString& name, VYRMaterialType type,
                  std::initializer_list<VYRColor> colors) {
    // The classic editor shows a scale of 100 as 1, as data without a texture size store it.
    Sample sample = Typed(name, type, {.version = kVersionWithTextureSize - 1});
    sample.material->SetAmbientCoefficient(0.35, Notify::No);
    sample.material->SetDiffuseCoefficient(0.62, Notify::No);
    sample.material->SetSpecularCoefficient(0.25, Notify::No);
    sample.material->SetRoughness(0.8, Notify::No);
    // Colors go to the cursors from 0 upwards: the five of Vein fill cursors 0 to 4, the two of
    // Rock fill 0 and 1, and the empty list of Marble changes none.
    int cursor = 0;
    for (const VYRColor& color : colors)
        VYRQuery<VYRI3DTextureMaterial>(sample.material)->SetCursorColor(cursor++, color, Notify::No);
    return sample;
}

Sample RealTime() {
    Sample sample =
        Typed("Glazed tiles (real-time shader)", RealTimeShader, {.version = kVersionWithTextureSize - 1});
    // The shader file is attached once Typed has set the type to RealTimeShader.
    VYRQuery<VYRIOpenGLShaderMaterial>(sample.material)
        ->SetShaderFileDocument(SampleFile("glazed_tiles.cgfx"));
    return sample;
}

Sample Mpm() {
    Sample sample = CreateSample("Blue satin (MPM)");
    // The shader is created in the container that holds the material's own feature.
    const auto container = VYRQuery<VYRISpecObject>(sample.material)->GetContainer();
    // Without a shader the sample is still returned, as a plain material under the same name. The
    // color is set before the shader is attached to the material.
    if (const auto shader = VYRRshShaderManager::GetManager()->CreateShader(container, "MPM_material")) {
        VYRFindParameter(shader, "default_slot_diffuse_color")->SetValue(VYRFloat4{0.2f, 0.35f, 0.75f, 1});
        VYRQuery<VYRIRshShaderSupport>(sample.material)->SetShader(shader);
    }
    return sample;
}

} // namespace

Sample CreateSample(const VYRUnicodeString& name, const VYRMaterialOptions& options) {
    Sample sample = CreateObject(name, VYRCreateMaterial(name, options));
    // Picks the material out of the rendering domain by the name of its element. Were there
    // several such domains, the last would win; with none, `material` stays null.
    for (const auto& domain : sample.reference->GetDomains({VYRMaterialTools::GetDomainRenderingType()}))
        sample.material = VYRQuery<VYRIPlasticMaterial>(domain->GetElement("RenderingFeature"));
    return sample;
}

// The position here becomes the row in the workbench's list. The snapshots look samples up by the
// start of their names, so renaming one means changing it there too.
std::vector<Sample> CreateSamples() {
    return {
        Colored("Red plastic", {0.8, 0.1, 0.1}),
        Bricks(),
        Glass(),
        Chrome(),
        Procedural("Marble", Marble, {}),
        Procedural(
            "Vein", Vein,
            {{0.08, 0.27, 0.2}, {0.1, 0.36, 0.26}, {0.16, 0.45, 0.33}, {0.5, 0.7, 0.55}, {0.95, 0.95, 0.85}}),
        Procedural("Alternate vein", AlternateVein,
                   {{0.9, 0.75, 0.55},
                    {0.75, 0.45, 0.25},
                    {0.95, 0.88, 0.75},
                    {0.55, 0.28, 0.15},
                    {0.82, 0.6, 0.38}}),
        Procedural("Rock", Rock, {{0.25, 0.23, 0.22}, {0.74, 0.7, 0.64}}),
        Procedural("Chessboard", Chessboard,
                   {{0.95, 0.93, 0.86},
                    {0.12, 0.12, 0.14},
                    {0.12, 0.12, 0.14},
                    {0.95, 0.93, 0.86},
                    {0.55, 0.5, 0.45}}),
        Typed("Car paint", CarPaint),
        RealTime(),
        Mpm(),
        CreateObject("Object without material", nullptr),
    };
}

// Compares with case: "Vein" finds "Vein" and not "Alternate vein", and "Glazed tiles" is enough
// for the real-time sample. The result refers into `samples`, so it lasts no longer than that
// vector's elements.
const Sample& FindSample(const std::vector<Sample>& samples, std::string_view name) {
    const auto found =
        std::ranges::find_if(samples, [&](const Sample& sample) { return sample.name.starts_with(name); });
    // With no match `found` is the end, the index equals the size, and at() throws
    // std::out_of_range.
    return samples.at(found - samples.begin());
}
