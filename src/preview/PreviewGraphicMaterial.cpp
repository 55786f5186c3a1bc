/*
 * Translates the previewed material each time the graphic material is asked for. `Build` chooses
 * the road: a shader attached to the material goes to the shader translations, and a material
 * without one goes through `TranslateBasic`. That one pushes lighting, environment, texture and
 * mapping in turn, and most steps compare with `m_pushed`, which holds the values of earlier
 * translations. `LeaveShader` has to run before the texture and the mapping, because it stores the
 * material type that they read.
 */
#include "preview/PreviewGraphicMaterial.h"

#include "common/Shaders.h"
#include "host/core/System.h"
#include "host/imaging/ImageServices.h"
#include "host/visu/VisuSettings.h"

namespace {

using Extension = VYRRmaRenderingPreview_VYRIGraphicMaterial;

// Serves both as the operator's size and in its matrix, so the two change together.
constexpr float kMappingSize = 100;

/// Stores a value that differs from the last one, and says whether it did.
template <class T> bool Renew(T& last, const T& value, const char* traceWord = nullptr) {
    // A value equal to the remembered one is not sent, not even the first time: a coefficient of 0
    // meets the initial 0 and is skipped. This holds only while the graphic material starts from
    // the same values as `Pushed`. A float that is NaN differs from itself and counts as changed
    // each time.
    if (last == value)
        return false;
    if (traceWord)
        kPreviewTrace.Info("(VYRRmaRenderingPreview_VYRIGraphicMaterial::Build) Updating %s", traceWord);
    last = value;
    return true;
}

// The types for which `LoadEffect` generates a shader, while the others are drawn from the pushed
// values alone.
constexpr bool HasEffect(VYRMaterialType type) {
    return type == VYRMaterialType::CarPaint || type == VYRMaterialType::RealTimeShader;
}

} // namespace

VYRPair<float> TextureScale(VYRPair<float> scale, double coefficient, std::optional<double> textureSize,
                            std::optional<VYRSize> image) {
    // Here not even the coefficient is applied, since without an image there is no ratio to share
    // the size out by.
    if (textureSize && !image)
        return scale;
    // The longer side of the image gets the whole texture size and the other side its share. With
    // scale (1, 1), coefficient 0.003 and size 200, the longer side is 0.6: a ratio of 2 gives
    // (0.6, 0.3), a ratio of 0.5 gives (0.3, 0.6). Without a texture size the result is the scale
    // times the coefficient; an image without a ratio counts as square.
    const double ratio = textureSize ? VYRRbaImageServices::Compute2DImageRatio(*image).value_or(1) : 1;
    const double longerSide = textureSize.value_or(1) * coefficient;
    return {static_cast<float>(scale.s * longerSide * std::min(ratio, 1.0)),
            static_cast<float>(scale.t * longerSide / std::max(ratio, 1.0))};
}

Extension::VYRRmaRenderingPreview_VYRIGraphicMaterial() {
    if (VYRVisBaseEnv::IsNewVisu())
        m_holder = VYRMake<VYRRmaPhysicalMaterialHolder>();
    else
        m_graphicMaterial = VYRMake<VYRRmaGraphicMaterial>();
    // The operator is attached once; later translations change it in place.
    Target()->SetMappingOperator(m_operator);
}

VYRGraphicMaterial* Extension::GetGraphicMaterial() {
    const Outcome outcome = Build();
    // The material joins the stack after the first successful translation, and the test keeps
    // later ones from adding it again.
    if (outcome == Outcome::Translated && !IsInStack(Target()))
        AddGraphicMaterial(Target(), "RenderingMaterial");
    // Null is given for `NoShader` alone. After an untranslated picture the base still answers
    // with what the stack holds.
    return outcome == Outcome::NoShader ? nullptr : VYRExtIGraphicMaterial::GetGraphicMaterial();
}

Extension::Outcome Extension::Build() {
    const auto support = VYRQuery<VYRIPreviewSupport>(this);
    const auto reference = support ? support->GetMaterial() : nullptr;
    const auto material =
        reference ? VYRRmaRenderingMaterialServicesPLM::CreateRenderingMaterialV0(reference) : nullptr;
    const auto rendering = VYRQuery<VYRIRenderingMaterial>(material);
    if (!support) {
        kPreviewTrace.Error("VYRIPreviewSupport not accessible");
    } else if (!reference) {
        kPreviewTrace.Error("No material to preview");
    } else if (!rendering) {
        kPreviewTrace.Error("VYRIRenderingMaterial/VYRIPlasticMaterial not accessible");
    } else if (const auto shader = rendering->GetShader()) {
        // Set whatever the translation gives, because a failed one may already have changed the
        // shader mode and file. The next basic material then resets them in `LeaveShader`.
        m_showsShader = true;
        return IsMpm(shader->GetName()) ? TranslateAdvanced(*shader, *material)
                                        : TranslateShaderFile(*shader);
    } else {
        kPreviewTrace.Info("Preview of a Basic Material");
        return TranslateBasic(*material, *rendering);
    }
    return Outcome::Untranslated;
}

Extension::Outcome Extension::TranslateBasic(const VYRIPlasticMaterial& material,
                                             const VYRIRenderingMaterial& rendering) {
    // The steps below write to `m_graphicMaterial`, which does not exist beside a holder.
    if (m_holder) {
        kPreviewTrace.Error("No support on NRE");
        return Outcome::Untranslated;
    }
    const auto hardware = VYRQuery<VYRIHardwareMaterial>(&rendering);
    const auto effect = VYRQuery<VYRIOpenGLShaderMaterial>(&rendering);
    if (!hardware || !effect) {
        kPreviewTrace.Error("VYRIHardwareMaterial/VYRIOpenGLShaderMaterial not accessible");
        return Outcome::Untranslated;
    }
    kPreviewTrace.Info(
        "(VYRRmaRenderingPreview_VYRIGraphicMaterial::Build) Checking rendering material attributes...");
    // The flags are joined with `|=` and not with `||`, which would skip the later pushes as soon
    // as one step had asked for an update.
    bool needsUpdate = PushLighting(*hardware);
    needsUpdate |= PushEnvironment(*hardware);
    needsUpdate |= LeaveShader(material.GetMaterialType());
    needsUpdate |= PushTexture(*hardware);

    const bool usesEffects = VYRGetShaderMode() == kEffectShaderMode;
    // In effect mode the update runs at every translation, otherwise only when a step asked for
    // it. It comes before `LoadEffect`.
    if (usesEffects || needsUpdate)
        m_graphicMaterial->UpdateMaterial();
    if (usesEffects && HasEffect(m_type))
        LoadEffect(effect);
    PushMapping(*hardware, rendering, material.GetTextureSize());
    return Outcome::Translated;
}

bool Extension::PushCoefficient(VYRCoefficientKind kind, float value, const char* traceWord) {
    // The kind is the index into the remembered values, so a further kind needs a larger array in
    // `Pushed`.
    const bool changed = Renew(m_pushed.coefficients[static_cast<int>(kind)], value, traceWord);
    if (changed)
        m_graphicMaterial->SetCoefficient(kind, value);
    return changed;
}

void Extension::PushColor(VYRColorKind kind, VYRColor color, const char* traceWord) {
    if (Renew(m_pushed.colors[static_cast<int>(kind)], color, traceWord))
        m_graphicMaterial->SetColor(kind, color);
}

/// Like the other steps that give a flag, it says whether the graphic material must be updated.
bool Extension::PushLighting(const VYRIHardwareMaterial& hardware) {
    // Only the reflectivity and the reflection settings ask for an update. The flags of the other
    // coefficients are dropped, as their setters have already passed the values on.
    const auto ambient = hardware.GetAmbient(), diffuse = hardware.GetDiffuse(),
               specular = hardware.GetSpecular();
    PushCoefficient(VYRCoefficientKind::Ambient, ambient.coefficient, "AmbientCoef");
    PushColor(VYRColorKind::Ambient, ambient.color, "AmbientColor");
    PushCoefficient(VYRCoefficientKind::Diffuse, diffuse.coefficient, "DiffuseCoef");
    PushColor(VYRColorKind::Diffuse, diffuse.color, "DiffuseColor");
    PushCoefficient(VYRCoefficientKind::Specular, specular.coefficient, "SpecularCoef");
    PushColor(VYRColorKind::Specular, specular.color, "SpecularColor");
    PushCoefficient(VYRCoefficientKind::SpecularExponent, specular.exponent, nullptr);
    PushCoefficient(VYRCoefficientKind::Transparency, hardware.GetTransparencyCoefficient(),
                    "TransparencyCoef");
    const bool reflectivityChanged = PushCoefficient(
        VYRCoefficientKind::Reflectivity, hardware.GetReflectivityCoefficient(), "ReflectivityCoef");

    // Curve and mode are remembered as one pair, so a change of either sends both.
    if (!Renew(m_pushed.reflection, {hardware.GetNonLinearCoefficients(), hardware.GetReflectionMode()}))
        return reflectivityChanged;
    const auto& [curve, mode] = m_pushed.reflection;
    m_graphicMaterial->SetReflectionMode(mode);
    m_graphicMaterial->SetNonLinearCoefficients(curve.height, curve.width);
    return true;
}

bool Extension::PushEnvironment(VYRIHardwareMaterial& hardware) {
    // Having none is remembered too, so that the earlier image is pushed again when it returns.
    const bool changed = Renew(m_pushed.environment, hardware.GetEnvironmentImage());
    VYRRmaEnvironmentPixelImage* image =
        m_pushed.environment ? m_pushed.environment.Get() : DefaultEnvironment();
    // The material's own image is pushed only when it changed. The default one is pushed, and asks
    // for an update, at every picture, since `DefaultEnvironment` may have made it anew.
    if (!image || (m_pushed.environment && !changed))
        return false;
    m_graphicMaterial->SetEnvironmentImage(image);
    return true;
}

VYRRmaEnvironmentPixelImage* Extension::DefaultEnvironment() {
    // Asked for at each picture, so that a change of the file shows as a change of a reflection image
    // does. The reader gives the pixels that it keeps while the file is unchanged, and a view tells a
    // picture by its pixels, so an image made anew of them costs no upload and no drawing.
    const VYRUnicodeString name =
        VYRGetPathNameFromEnv("VYRGraphicPath", "ZEPLA_EnvironmentMap_MaterialEditor_1024x1024.jpg");
    // The member keeps the image alive, since the caller gets a bare pointer. The file is read
    // only when the host's list has no such image; if that fails too, the result is null and
    // nothing is pushed.
    m_defaultEnvironment =
        VYRQuery<VYRRmaEnvironmentPixelImage>(VYRTexturePixelImage::GetImageFromList(name));
    if (const auto pixels = m_defaultEnvironment ? nullptr : VYRPixelImage::CreateFromFile(name))
        m_defaultEnvironment = VYRMake<VYRRmaEnvironmentPixelImage>(*pixels, name);
    return m_defaultEnvironment;
}

/// The graphic material keeps a generated shader until it is told otherwise, also one that the material
/// has lost.
bool Extension::LeaveShader(VYRMaterialType type) {
    // `m_type` still is the type of the last basic translation here. From real-time shader to a
    // basic type the shader is left; from car paint to real-time shader it is not, because
    // `LoadEffect` replaces it. After an attached shader it is left in either case.
    const bool leaves = m_showsShader || (HasEffect(m_type) && !HasEffect(type));
    if (leaves)
        m_graphicMaterial->ResetEnvMapType();
    m_showsShader = false;
    m_type = type;
    return leaves;
}

bool Extension::PushTexture(VYRIHardwareMaterial& hardware) {
    // Relies on the order of the enumerators: all types from `Textured` to `Chessboard` count as
    // textured. Another type is treated as having no image, so a change to it pushes null once.
    const bool isTextured = m_type >= VYRMaterialType::Textured && m_type <= VYRMaterialType::Chessboard;
    const VYRTexturePixelImage_var image = isTextured ? hardware.GetTextureImage() : nullptr;
    const auto relief = VYRQuery<VYRI3DTextureMaterial>(&hardware);
    // The bump is passed on by itself and does not ask for an update; only a change of the image
    // does.
    if (relief && Renew(m_pushed.bump, static_cast<float>(relief->GetBump())))
        m_graphicMaterial->SetBumpCoef(m_pushed.bump);
    if (!Renew(m_pushed.texture, image, "Texture Image"))
        return false;
    m_graphicMaterial->SetTextureImage(image);
    return true;
}

void Extension::PushMapping(const VYRIHardwareMaterial& hardware, const VYRIRenderingMaterial& rendering,
                            std::optional<double> textureSize) {
    const VYRPair<bool> wrapping = hardware.GetWrapping();
    if (Renew(m_pushed.wrapping.s, wrapping.s, "WrappingS"))
        m_graphicMaterial->SetTextureWrapping(VYRTextureComponent::S, wrapping.s);
    if (Renew(m_pushed.wrapping.t, wrapping.t, "WrappingT"))
        m_graphicMaterial->SetTextureWrapping(VYRTextureComponent::T, wrapping.t);

    // Only a real-time shader uses the mapping type of the material and a coefficient of 1. All
    // other types are previewed with a spherical mapping.
    const bool isRealTime = m_type == VYRMaterialType::RealTimeShader;
    const VYRMappingType type = isRealTime ? rendering.GetMappingType() : VYRMappingType::Spherical;
    const double sizeCoefficient = isRealTime ? 1.0 : 0.003;
    m_operator->SetType(type);
    kPreviewTrace.Info("Texture Type is %s", type);
    kPreviewTrace.Info("AdaptiveCoeff is %d", isRealTime ? rendering.GetAdaptiveCoefficient() : 0);
    kPreviewTrace.Info("Size coefficient is %f", sizeCoefficient);

    const VYRPair<float> translation = hardware.GetTranslation();
    if (Renew(m_pushed.translation.s, translation.s, "TranslationS"))
        m_operator->SetTranslationS(translation.s);
    if (Renew(m_pushed.translation.t, translation.t, "TranslationT"))
        m_operator->SetTranslationT(translation.t);
    const VYRPair<bool> flipping = hardware.GetFlipping();
    if (Renew(m_pushed.flipping.s, flipping.s, "FlippingS"))
        m_operator->SetFlipS(flipping.s);
    if (Renew(m_pushed.flipping.t, flipping.t, "FlippingT"))
        m_operator->SetFlipT(flipping.t);

    // Reads the image that `PushTexture` has just remembered, so that step must come first.
    // Without an image, `TextureScale` gets no size to compute a ratio from.
    const auto image = m_pushed.texture ? std::optional(m_pushed.texture->GetSize()) : std::nullopt;
    const VYRPair<float> scale = TextureScale(hardware.GetScale(), sizeCoefficient, textureSize, image);
    kPreviewTrace.Info("Scale coefficient is ( %f, %f )", scale.s, scale.t);
    // Scale, size and matrix are set at every translation without a comparison, unlike the
    // translation, flips and rotation around them.
    m_operator->SetScaleS(scale.s);
    m_operator->SetScaleT(scale.t);
    m_operator->SetSize(kMappingSize);
    m_operator->SetMatrix(VYRMathTransformation(VYRMathPoint(), kMappingSize));
    if (Renew(m_pushed.rotation, hardware.GetRotation(), "Rotation"))
        m_operator->SetRotation(m_pushed.rotation);
}
