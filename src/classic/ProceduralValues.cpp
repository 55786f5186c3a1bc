#include "classic/ProceduralValues.h"

namespace {

bool IsFinite(double v) { return std::isfinite(v); }
bool IsFinite(const VYRExtent& e) { return IsFinite(e.width) && IsFinite(e.height); }
bool IsFinite(const VYRMathVector& v) { return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z); }

template <class T>
void WriteIfFinite(VYRI3DTextureMaterial& material, void (VYRI3DTextureMaterial::*set)(T, Notify),
                   const T& value) {
    if (IsFinite(value))
        (material.*set)(value, Notify::No);
}

} // namespace

ProceduralRecord ProceduralRecord::Of(const VYRI3DTextureMaterial& material) {
    ProceduralRecord record;
    for (int i = 0; i < VYRI3DTextureMaterial::kCursorCount; ++i) {
        const VYRColor color = material.GetCursorColor(i);
        record.cursors[i] = {Single(color.r), Single(color.g), Single(color.b),
                             Single(material.GetCursorCoefficient(i))};
    }
    record.turbulence = material.GetTurbulence();
    record.octave = material.GetOctave();
    record.lacunarity = Single(material.GetLacunarity());
    record.gain = Single(material.GetGain());
    record.filterWidth = Single(material.GetFilterWidth());
    record.amplitude = Single(material.GetAmplitude());
    record.auxiliaryFlag = material.GetAuxiliaryFlag();
    record.tile = material.GetTile();
    record.mortar = material.GetMortar();
    record.decal = material.GetDecal();
    record.bump = Single(material.GetBump());
    record.translation = material.GetTranslation();
    record.rotation = material.GetRotation();
    record.scaling = material.GetScaling();
    return record;
}

void ProceduralRecord::WriteBack(VYRI3DTextureMaterial& material) const {
    using M = VYRI3DTextureMaterial;
    for (int i = 0; i < M::kCursorCount; ++i) {
        const Cursor& cursor = cursors[i];
        if (IsFinite(cursor.r) && IsFinite(cursor.g) && IsFinite(cursor.b))
            material.SetCursorColor(i, {cursor.r, cursor.g, cursor.b}, Notify::No);
        if (IsFinite(cursor.position))
            material.SetCursorCoefficient(i, cursor.position, Notify::No);
    }
    material.SetOctave(octave, Notify::No);
    WriteIfFinite(material, &M::SetFilterWidth, filterWidth);
    material.SetAuxiliaryFlag(auxiliaryFlag, Notify::No);
    WriteIfFinite(material, &M::SetAmplitude, amplitude);
    WriteIfFinite(material, &M::SetLacunarity, lacunarity);
    material.SetTurbulence(turbulence, Notify::No);
    WriteIfFinite(material, &M::SetGain, gain);
    WriteIfFinite(material, &M::SetTile, tile);
    WriteIfFinite(material, &M::SetMortar, mortar);
    WriteIfFinite(material, &M::SetDecal, decal);
    WriteIfFinite(material, &M::SetBump, bump);
    WriteIfFinite(material, &M::SetTranslation, translation);
    WriteIfFinite(material, &M::SetRotation, rotation);
    WriteIfFinite(material, &M::SetScaling, scaling);
}
