#pragma once

#include "host/model/Materials.h"

/// A pair of values along a texture's S and T.
template <class T> struct VYRPair {
    T s{}, t{};
    bool operator==(const VYRPair&) const = default;
};

/// A rendering material's values as a renderer wants them: in single precision, with images for files.
class VYRIHardwareMaterial : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIHardwareMaterial)
    struct Lighting {
        float coefficient;
        VYRColor color;
        /// Of the specular light only.
        float exponent = 0;
    };
    struct NonLinearCoefficients {
        float height = 0, width = 0;
        bool operator==(const NonLinearCoefficients&) const = default;
    };

    virtual Lighting GetAmbient() const = 0;
    virtual Lighting GetDiffuse() const = 0;
    virtual Lighting GetSpecular() const = 0;
    virtual float GetTransparencyCoefficient() const = 0;
    virtual float GetReflectivityCoefficient() const = 0;
    virtual NonLinearCoefficients GetNonLinearCoefficients() const = 0;
    virtual VYRReflectionType GetReflectionMode() const = 0;

    /// Each is the same object for as long as its picture is the same, and null when there is none. A
    /// procedural material's texture is made from its values.
    virtual VYRRmaEnvironmentPixelImage_var GetEnvironmentImage() = 0;
    virtual VYRTexturePixelImage_var GetTextureImage() = 0;

    virtual VYRPair<bool> GetWrapping() const = 0;
    virtual VYRPair<bool> GetFlipping() const = 0;
    virtual VYRPair<float> GetScale() const = 0;
    /// In tiles.
    virtual VYRPair<float> GetTranslation() const = 0;
    virtual float GetRotation() const = 0;
};
