#pragma once

#include "host/imaging/TextureImages.h"
#include "host/visu/MappingOperator.h"

#include <map>

/// The pictures that can vary a surface. The order is that of the fragment program's samplers.
enum class VYRMapRole {
    Diffuse,
    Specular,
    Glossiness,
    Anisotropy,
    Transparency,
    Occlusion,
    Clarity,
    Normal,
    Height,
    Opacity,
    Emissive,
    Flakes
};

/// Everything that the renderer needs to know of a surface. Every kind of graphic material comes to this.
struct VYRShading {
    VYRColor ambient{0.2, 0.2, 0.2}, diffuse{0.6, 0.6, 0.6}, specular, emissive;
    float exponent = 16;
    /// The direction, in turns, along which highlights are drawn out; 0 for round ones.
    float anisotropy = 0;
    /// What is transparent keeps its highlights and reflections; what is not opaque fades whole.
    float transparency = 0, opacity = 1;
    /// Below 1, what is transparent turns milky.
    float clarity = 1;
    /// A second, wide highlight in a colour of its own, as metallic paint has it.
    VYRColor sheen;
    float sheenExponent = 1, flakeRepeat = 1;
    /// The strength of the height map's relief, and of the normal map's.
    float bump = 0, normalStrength = 1;

    /// How much is mirrored where the surface faces the eye, and where it is seen edge on.
    float reflectivity = 0, edgeReflectivity = 0, fresnelExponent = 3;
    float reflectionBlur = 0, reflectionContrast = 1, reflectionSaturation = 1;
    std::optional<VYRReflectionCurve> reflectionCurve;
    /// Without one, the viewer's environment is mirrored.
    VYRPixelImage_var environment;

    std::map<VYRMapRole, VYRPixelImage_var> maps;
    VYRMapping mapping;
    bool repeatS = true, repeatT = true;

    /// Pictures compare as objects: one written anew in place is told apart by its content's key.
    bool operator==(const VYRShading&) const = default;

    /// A null image is no map.
    void SetMap(VYRMapRole role, VYRPixelImage* image) {
        if (image)
            maps[role] = image;
    }
};

constexpr VYRColor operator*(VYRColor color, double factor) {
    return {color.r * factor, color.g * factor, color.b * factor};
}

/// The exponent of a highlight whose sharpness is given from 0 to 1.
float VYRExponentOfSharpness(double sharpness);
