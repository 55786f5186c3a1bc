#pragma once

#include "host/core/Events.h"
#include "host/core/Math.h"
#include "host/imaging/Documents.h"
#include "host/model/Shaders.h"
#include "host/visu/GraphicMaterial.h"

// A rendering material is one object that answers all the material interfaces. Setters neither clamp
// nor apply colour links; those without a flag always notify.

enum class VYRMaterialType {
    Basic = 0,
    Textured = 1,
    Marble = 2,
    Vein = 3,
    AlternateVein = 4,
    Rock = 5,
    Chessboard = 6,
    CarPaint = 7,
    RealTimeShader = 8,
};

/// The state of a link to a document.
enum class VYRLinkStatus { Resolved = 0, Unresolved = 1, Undefined = 2 };

/// Data below this version scale their texture by the size coefficient.
inline constexpr int kVersionWithoutSizeCoefficient = 206;
/// Data from this version on have a texture size.
inline constexpr int kVersionWithTextureSize = 417;

/// Coefficients lie in 0..1, the refraction index in 1..3; lengths are millimetres, angles radians.
class VYRIPlasticMaterial : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPlasticMaterial)
    virtual int GetVersion() const = 0;
    /// Copies the values of this interface, and the procedural ones, from another material.
    virtual void CopyFrom(const VYRIPlasticMaterial* source) = 0;

    virtual VYRMaterialType GetMaterialType() const = 0;
    virtual void SetMaterialType(VYRMaterialType, Notify) = 0;

    virtual double GetAmbientCoefficient() const = 0;
    virtual void SetAmbientCoefficient(double, Notify) = 0;
    virtual double GetDiffuseCoefficient() const = 0;
    virtual void SetDiffuseCoefficient(double, Notify) = 0;
    virtual double GetSpecularCoefficient() const = 0;
    virtual void SetSpecularCoefficient(double, Notify) = 0;
    /// The stored value grows with the sharpness of the highlight.
    virtual double GetRoughness() const = 0;
    virtual void SetRoughness(double, Notify) = 0;
    virtual double GetReflectivityCoefficient() const = 0;
    virtual void SetReflectivityCoefficient(double, Notify) = 0;
    virtual double GetTransparencyCoefficient() const = 0;
    virtual void SetTransparencyCoefficient(double, Notify) = 0;
    virtual double GetRefractionIndex() const = 0;
    virtual void SetRefractionIndex(double, Notify) = 0;

    virtual VYRColor GetAmbientColor() const = 0;
    virtual void SetAmbientColor(VYRColor, Notify) = 0;
    virtual VYRColor GetDiffuseColor() const = 0;
    virtual void SetDiffuseColor(VYRColor, Notify) = 0;
    virtual VYRColor GetSpecularColor() const = 0;
    virtual void SetSpecularColor(VYRColor, Notify) = 0;
    virtual VYRColor GetTransparencyColor() const = 0;
    virtual void SetTransparencyColor(VYRColor, Notify) = 0;
    /// Bit 0: ambient follows diffuse. Bit 1: diffuse follows specular.
    virtual int GetColorLinkState() const = 0;
    virtual void SetColorLinkState(int) = 0;

    /// Null when the link is undefined or unresolved.
    virtual VYRIPLMDmtDocument_var GetReflectionImage() const = 0;
    virtual void SetReflectionImage(VYRIPLMDmtDocument*) = 0;
    /// Whether the reflection image is in use.
    virtual bool GetReflectionImageFlag() const = 0;
    /// The image's file, empty without one.
    virtual VYRUnicodeString GetReflectionImageName() const = 0;
    virtual VYRReflectionType GetReflectionType() const = 0;
    virtual void SetReflectionType(VYRReflectionType, Notify) = 0;
    virtual double GetReflectionWidth() const = 0;
    virtual void SetReflectionWidth(double, Notify) = 0;
    virtual double GetReflectionHeight() const = 0;
    virtual void SetReflectionHeight(double, Notify) = 0;
    virtual void SetReflectionHeightAndWidth(double height, double width, Notify) = 0;

    /// Null when the link is undefined or unresolved.
    virtual VYRIPLMDmtDocument_var GetTextureImage() const = 0;
    virtual void SetTextureImage(VYRIPLMDmtDocument*) = 0;
    virtual VYRLinkStatus GetTextureImageStatus() const = 0;
    /// The image's file, empty without one.
    virtual VYRUnicodeString GetTextureImagePath() const = 0;
    /// The length of the image's longer side; nothing for data that have no texture size.
    virtual std::optional<double> GetTextureSize() const = 0;
    virtual void SetTextureSize(double, Notify) = 0;

    virtual bool GetRepeatU() const = 0;
    virtual void SetRepeatU(bool, Notify) = 0;
    virtual bool GetRepeatV() const = 0;
    virtual void SetRepeatV(bool, Notify) = 0;
    virtual bool GetFlipU() const = 0;
    virtual void SetFlipU(bool, Notify) = 0;
    virtual bool GetFlipV() const = 0;
    virtual void SetFlipV(bool, Notify) = 0;
    virtual double GetScaleU() const = 0;
    virtual void SetScaleU(double, Notify) = 0;
    virtual double GetScaleV() const = 0;
    virtual void SetScaleV(double, Notify) = 0;
    virtual double GetTranslationU() const = 0;
    virtual void SetTranslationU(double, Notify) = 0;
    virtual double GetTranslationV() const = 0;
    virtual void SetTranslationV(double, Notify) = 0;
    virtual double GetRotation() const = 0;
    virtual void SetRotation(double, Notify) = 0;
};
using VYRIPlasticMaterial_var = VYRVar<VYRIPlasticMaterial>;

class VYRIRenderingMaterial : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRenderingMaterial)
    virtual VYRMappingType GetMappingType() const = 0;
    virtual void SetMappingType(VYRMappingType) = 0;
    /// The density of the manual adaptive mapping, 2 to 16.
    virtual int GetAdaptiveCoefficient() const = 0;
    virtual void SetAdaptiveCoefficient(int) = 0;
    virtual double GetSizeCoefficient() const = 0;
    /// Null for a material that its basic values define.
    virtual VYRIRshShader_var GetShader() const = 0;
};
using VYRIRenderingMaterial_var = VYRVar<VYRIRenderingMaterial>;

struct VYRExtent {
    double width = 0, height = 0;
    bool operator==(const VYRExtent&) const = default;
};

/// The values of the procedural types, and the bump of every type.
class VYRI3DTextureMaterial : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRI3DTextureMaterial)
    /// The cursors of the colour ramp are numbered from 0.
    static constexpr int kCursorCount = 5;
    virtual VYRColor GetCursorColor(int cursor) const = 0;
    virtual void SetCursorColor(int cursor, VYRColor, Notify) = 0;
    virtual double GetCursorCoefficient(int cursor) const = 0;
    virtual void SetCursorCoefficient(int cursor, double position, Notify) = 0;

    virtual bool GetTurbulence() const = 0;
    virtual void SetTurbulence(bool, Notify) = 0;
    virtual int GetOctave() const = 0;
    virtual void SetOctave(int, Notify) = 0;
    virtual double GetAmplitude() const = 0;
    virtual void SetAmplitude(double, Notify) = 0;
    virtual double GetLacunarity() const = 0;
    virtual void SetLacunarity(double, Notify) = 0;
    virtual double GetGain() const = 0;
    virtual void SetGain(double, Notify) = 0;
    virtual double GetFilterWidth() const = 0;
    virtual void SetFilterWidth(double, Notify) = 0;
    virtual bool GetAuxiliaryFlag() const = 0;
    virtual void SetAuxiliaryFlag(bool, Notify) = 0;
    virtual VYRExtent GetTile() const = 0;
    virtual void SetTile(VYRExtent, Notify) = 0;
    virtual VYRExtent GetMortar() const = 0;
    virtual void SetMortar(VYRExtent, Notify) = 0;
    virtual double GetDecal() const = 0;
    virtual void SetDecal(double, Notify) = 0;
    /// In percent.
    virtual VYRMathVector GetScaling() const = 0;
    virtual void SetScaling(VYRMathVector, Notify) = 0;
    virtual VYRMathVector GetRotation() const = 0;
    virtual void SetRotation(VYRMathVector, Notify) = 0;
    virtual VYRMathVector GetTranslation() const = 0;
    virtual void SetTranslation(VYRMathVector, Notify) = 0;
    virtual double GetBump() const = 0;
    virtual void SetBump(double, Notify) = 0;
};

struct VYRKeySetRenderingProperties {
    /// The attribute that mirrors the material type.
    static constexpr std::string_view GetKeyRenderingPropertiesFeatureTextureType() { return "TextureType"; }
};

class VYRIMaterialReference;
using VYRIMaterialReference_var = VYRVar<VYRIMaterialReference>;

/// One aspect of a material, such as its rendering.
class VYRIMaterialDomain : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMaterialDomain)
    /// Null when the domain has no element of that name.
    virtual VYRBaseUnknown_var GetElement(std::string_view name) const = 0;
    /// Null when the material is gone.
    virtual VYRIMaterialReference_var GetMaterialReference() const = 0;
};
using VYRIMaterialDomain_var = VYRVar<VYRIMaterialDomain>;

/// What the manager of a kind of domain can do to its domains. An extension provides it.
class VYRIMaterialDomainAuthoring : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMaterialDomainAuthoring)
    /// Gives `target` the values of `source`. `kInvalidArgument` for null, `kFailed` when nothing was copied.
    virtual VYRStatus Clone(const VYRIMaterialDomain* source, VYRIMaterialDomain* target) = 0;
};

/// A material. It answers `VYRIAlias`, and `VYRIModelEvents` with a `VYRModify` for every change.
class VYRIMaterialReference : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMaterialReference)
    virtual VYRList<VYRIMaterialDomain_var> GetDomains(const VYRListValVYRString& types) const = 0;
};

class VYRIMaterialReferenceProtected : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMaterialReferenceProtected)
    /// Whether the material is what an object is made of, rather than what covers it.
    virtual bool IsCore() const = 0;
};

/// An element of a domain.
class VYRIMaterialDomainContent : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMaterialDomainContent)
    virtual VYRIMaterialDomain_var GetOwner() const = 0;
};

class VYRMaterialTools {
public:
    static VYRString GetDomainRenderingType() { return "dsc_matref_rep_Rendering"; }
    /// Null for null, and when the domain is gone.
    static VYRIMaterialDomain_var GetDomain(const VYRIMaterialDomainContent* content) {
        return content ? content->GetOwner() : nullptr;
    }
    /// Whether a material of the session, in whichever part or product, uses the document: as its texture
    /// or reflection image, as its shader file or a parameter's file, or as the value of a parameter of
    /// its shader or of a shader connected to one. Nothing for null.
    static std::optional<bool> IsDocumentUsed(const VYRBaseUnknown* document);
};

struct VYRMaterialOptions {
    int version = kVersionWithTextureSize;
    bool core = false;
    bool readOnly = false;
    bool renderingDomain = true;
    double sizeCoefficient = 1;
};
/// A new grey material.
VYRIMaterialReference_var VYRCreateMaterial(VYRUnicodeString name, const VYRMaterialOptions& options = {});

class VYRPLMEditabilityUIServices {
public:
    enum class Status { Editable = 0, ReadOnly = 1 };
    /// One status for each object.
    static VYRList<Status> CheckAndLock(const VYRListPtrVYRBaseUnknown& objects);
};

/// The component "VYRMaterial_CHANGE_IN_SESSION".
class VYRIMatRefreshInSession : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMatRefreshInSession)
    /// Tells everything that uses the material that an edition was accepted.
    virtual void Refresh(const VYRIMaterialReference_var& reference) = 0;
};

/// Sent on a material reference by `VYRIMatRefreshInSession::Refresh`.
class VYRMaterialRefreshed : public VYRModify {
    VYR_CLASS(VYRMaterialRefreshed, VYRModify)
    using VYRModify::VYRModify;
};

/// The optional component "VYRRmaAppearanceState", which tracks what defines each material.
class VYRIRmaAppearanceState : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRmaAppearanceState)
    virtual void NotifyTypeChange(VYRIRenderingMaterial* material) = 0;
    virtual void NotifyComplexMaterial(VYRIRenderingMaterial* material) = 0;
};
