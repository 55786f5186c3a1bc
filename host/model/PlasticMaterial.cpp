#include "host/model/PlasticMaterial.h"

#include "host/core/Dictionary.h"

#include <unordered_set>

namespace {

class ProceduralView : public VYRI3DTextureMaterial {
public:
    VYRColor GetCursorColor(int i) const override { return Values().cursorColors.at(i); }
    void SetCursorColor(int i, VYRColor v, Notify n) override {
        Owner().Write(Values().cursorColors.at(i), v, n);
    }
    double GetCursorCoefficient(int i) const override { return Values().cursorPositions.at(i); }
    void SetCursorCoefficient(int i, double v, Notify n) override {
        Owner().Write(Values().cursorPositions.at(i), v, n);
    }
    bool GetTurbulence() const override { return Values().turbulence; }
    void SetTurbulence(bool v, Notify n) override { Owner().Write(Values().turbulence, v, n); }
    int GetOctave() const override { return Values().octave; }
    void SetOctave(int v, Notify n) override { Owner().Write(Values().octave, v, n); }
    double GetAmplitude() const override { return Values().amplitude; }
    void SetAmplitude(double v, Notify n) override { Owner().Write(Values().amplitude, v, n); }
    double GetLacunarity() const override { return Values().lacunarity; }
    void SetLacunarity(double v, Notify n) override { Owner().Write(Values().lacunarity, v, n); }
    double GetGain() const override { return Values().gain; }
    void SetGain(double v, Notify n) override { Owner().Write(Values().gain, v, n); }
    double GetFilterWidth() const override { return Values().filterWidth; }
    void SetFilterWidth(double v, Notify n) override { Owner().Write(Values().filterWidth, v, n); }
    double GetDecal() const override { return Values().decal; }
    void SetDecal(double v, Notify n) override { Owner().Write(Values().decal, v, n); }
    bool GetAuxiliaryFlag() const override { return Values().auxiliaryFlag; }
    void SetAuxiliaryFlag(bool v, Notify n) override { Owner().Write(Values().auxiliaryFlag, v, n); }
    VYRExtent GetTile() const override { return Values().tile; }
    void SetTile(VYRExtent v, Notify n) override { Owner().Write(Values().tile, v, n); }
    VYRExtent GetMortar() const override { return Values().mortar; }
    void SetMortar(VYRExtent v, Notify n) override { Owner().Write(Values().mortar, v, n); }
    VYRMathVector GetScaling() const override { return Values().scaling; }
    void SetScaling(VYRMathVector v, Notify n) override { Owner().Write(Values().scaling, v, n); }
    VYRMathVector GetRotation() const override { return Values().rotation; }
    void SetRotation(VYRMathVector v, Notify n) override { Owner().Write(Values().rotation, v, n); }
    VYRMathVector GetTranslation() const override { return Values().translation; }
    void SetTranslation(VYRMathVector v, Notify n) override { Owner().Write(Values().translation, v, n); }
    double GetBump() const override { return Owner().Values().bump; }
    void SetBump(double v, Notify n) override { Owner().Write(Owner().Values().bump, v, n); }

private:
    VYRPlasticMaterial& Owner() const { return *QueryInterface<VYRPlasticMaterial>(); }
    VYRProceduralValues& Values() const { return Owner().Values().procedural; }
};

const bool kRegistered = VYRDictionary::Register(
    {{"VYRProceduralView", VYRCreate<ProceduralView>, VYRI3DTextureMaterial::ClassName(),
      VYRPlasticMaterial::ClassName(), VYRClassKind::DataExtension}});

/// Never destroyed: a material may outlive the other statics. Parts make and drop thousands at once.
std::unordered_set<const VYRPlasticMaterial*>& Materials() {
    static auto* materials = new std::unordered_set<const VYRPlasticMaterial*>;
    return *materials;
}

} // namespace

VYRPlasticMaterial::VYRPlasticMaterial(int version, double sizeCoefficient)
    : m_version(version), m_sizeCoefficient(sizeCoefficient) {
    Materials().insert(this);
    // Before there was a texture size, the scale itself was the size of the image.
    if (version < kVersionWithTextureSize)
        m_values.scaleU = m_values.scaleV = m_values.textureSize;
}

VYRPlasticMaterial::~VYRPlasticMaterial() { Materials().erase(this); }

std::vector<const VYRPlasticMaterial*> VYRPlasticMaterial::Existing() {
    std::vector<const VYRPlasticMaterial*> existing;
    std::ranges::copy_if(Materials(), std::back_inserter(existing),
                         [](const VYRPlasticMaterial* material) { return !material->Lifetime().expired(); });
    return existing;
}

void VYRPlasticMaterial::CopyFrom(const VYRIPlasticMaterial* source) {
    if (const auto material = VYRQuery<VYRPlasticMaterial>(source))
        Write(m_values, material->m_values);
}

void VYRPlasticMaterial::SetReflectionHeightAndWidth(double height, double width, Notify notify) {
    m_values.reflectionHeight = height;
    SetReflectionWidth(width, notify);
}

std::optional<double> VYRPlasticMaterial::GetTextureSize() const {
    return m_version >= kVersionWithTextureSize ? std::optional(m_values.textureSize) : std::nullopt;
}
