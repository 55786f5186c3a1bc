/*
 * Takes a snapshot of the procedural values of a texture material and puts it back later. `Of`
 * reads the values through the getters; `WriteBack` compares them with what the material holds by
 * then and writes those that differ, skipping values that are not finite. The writes are made
 * without notification, so the returned flag is how a caller learns that the material changed. A
 * value added to the record has to be handled in both methods, or it is lost on the way back.
 */
#include "classic/ProceduralValues.h"

#include "classic/Restore.h"

namespace {

// The overloads let `RestoreNumber` test any of its value types with one call. A single component
// that is NaN or infinite makes the whole extent, vector or colour unusable. They stand before the
// template because the overload for double is found only if it is declared first.
bool IsFinite(double v) { return std::isfinite(v); }
bool IsFinite(const VYRExtent& e) { return IsFinite(e.width) && IsFinite(e.height); }
bool IsFinite(const VYRMathVector& v) { return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z); }
bool IsFinite(const VYRColor& c) { return IsFinite(c.r) && IsFinite(c.g) && IsFinite(c.b); }

/// Writes `saved` where the material holds another value and `saved` is a number. Says whether it did.
template <class T>
bool RestoreNumber(VYRI3DTextureMaterial& material, T (VYRI3DTextureMaterial::*get)() const,
                   void (VYRI3DTextureMaterial::*set)(T, Notify), const T& saved) {
    // Integers and bools cannot hold NaN or infinity, so the test is left out for them at compile
    // time.
    if constexpr (!std::is_integral_v<T>)
        if (!IsFinite(saved))
            return false;
    return Restore(material, get, set, saved, Notify::No);
}

} // namespace

// The values are kept as they are read, not rounded to single precision as the widgets show them,
// so that an untouched value still matches in `WriteBack`.
ProceduralRecord ProceduralRecord::Of(const VYRI3DTextureMaterial& material) {
    ProceduralRecord record;
    for (int i = 0; i < VYRI3DTextureMaterial::kCursorCount; ++i) {
        const VYRColor color = material.GetCursorColor(i);
        record.cursors[i] = {color.r, color.g, color.b, material.GetCursorCoefficient(i)};
    }
    record.turbulence = material.GetTurbulence();
    record.octave = material.GetOctave();
    record.lacunarity = material.GetLacunarity();
    record.gain = material.GetGain();
    record.filterWidth = material.GetFilterWidth();
    record.amplitude = material.GetAmplitude();
    record.auxiliaryFlag = material.GetAuxiliaryFlag();
    record.tile = material.GetTile();
    record.mortar = material.GetMortar();
    record.decal = material.GetDecal();
    record.bump = material.GetBump();
    record.translation = material.GetTranslation();
    record.rotation = material.GetRotation();
    record.scaling = material.GetScaling();
    return record;
}

// The colour and the position of a cursor are judged apart: a position that is not finite is
// skipped while the colour of the same cursor is still restored.
bool ProceduralRecord::WriteBack(VYRI3DTextureMaterial& material) const {
    using M = VYRI3DTextureMaterial;
    bool written = false;
    for (int i = 0; i < M::kCursorCount; ++i) {
        const Cursor& cursor = cursors[i];
        const VYRColor color{cursor.r, cursor.g, cursor.b};
        if (IsFinite(color) && !SameBits(material.GetCursorColor(i), color)) {
            material.SetCursorColor(i, color, Notify::No);
            written = true;
        }
        if (IsFinite(cursor.position) && !SameBits(material.GetCursorCoefficient(i), cursor.position)) {
            material.SetCursorCoefficient(i, cursor.position, Notify::No);
            written = true;
        }
    }
    // In the order in which the material expects them; each only where it differs.
    written = RestoreNumber(material, &M::GetOctave, &M::SetOctave, octave) | written;
    // The `|` evaluates both sides, so each call runs whatever the earlier ones returned, and
    // `written` stays true once set. If the gain alone differs, it is false up to the gain line
    // and true from there to the end.
    written = RestoreNumber(material, &M::GetFilterWidth, &M::SetFilterWidth, filterWidth) | written;
    written = RestoreNumber(material, &M::GetAuxiliaryFlag, &M::SetAuxiliaryFlag, auxiliaryFlag) | written;
    written = RestoreNumber(material, &M::GetAmplitude, &M::SetAmplitude, amplitude) | written;
    written = RestoreNumber(material, &M::GetLacunarity, &M::SetLacunarity, lacunarity) | written;
    written = RestoreNumber(material, &M::GetTurbulence, &M::SetTurbulence, turbulence) | written;
    written = RestoreNumber(material, &M::GetGain, &M::SetGain, gain) | written;
    written = RestoreNumber(material, &M::GetTile, &M::SetTile, tile) | written;
    written = RestoreNumber(material, &M::GetMortar, &M::SetMortar, mortar) | written;
    written = RestoreNumber(material, &M::GetDecal, &M::SetDecal, decal) | written;
    written = RestoreNumber(material, &M::GetBump, &M::SetBump, bump) | written;
    written = RestoreNumber(material, &M::GetTranslation, &M::SetTranslation, translation) | written;
    written = RestoreNumber(material, &M::GetRotation, &M::SetRotation, rotation) | written;
    written = RestoreNumber(material, &M::GetScaling, &M::SetScaling, scaling) | written;
    return written;
}
