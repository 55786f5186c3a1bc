#pragma once

#include "host/core/Math.h"
#include "host/core/Types.h"

#include <optional>

/// A light from infinitely far away.
struct VYRVisLight {
    /// The way in which the light travels.
    VYRMathVector direction;
    float intensity = 1;
    /// The shares of it that give diffuse light and highlights.
    float diffuse = 1, specular = 1;
    VYRRgba color{255, 255, 255};
    bool operator==(const VYRVisLight&) const = default;
};

/// The surroundings in which a viewer shows its geometry. The renderer sets the exposure, so the
/// lights count only against one another.
struct VYRVisInfiniteEnvironment {
    struct GroundPlane {
        /// The ground is level, at this height or, when the geometry reaches lower, right under it.
        double height = 0;
        VYRRgba color, gridColor, shadowColor;
        bool operator==(const GroundPlane&) const = default;
    };

    VYRString name;
    VYRRgba globalIllumination{153, 153, 153};
    /// Files on the graphic path: what materials without an environment image mirror, and what tints the
    /// ambient light. Either may be empty.
    VYRUnicodeString specularMap, diffuseMap;
    /// Fixed in the world.
    std::vector<VYRVisLight> lights;
    /// Fixed to the eye, which looks along -z with y up.
    std::vector<VYRVisLight> minerLamps;
    /// The sky's colours at the top and at the bottom of the picture.
    VYRRgba skyTop{255, 255, 255}, skyBottom{255, 255, 255};
    std::optional<GroundPlane> groundPlane;
    bool operator==(const VYRVisInfiniteEnvironment&) const = default;

    /// What a viewer has until it is given another. It has no name.
    static VYRVisInfiniteEnvironment Default() {
        return {.lights = {{{0, 0, -1}, 0.2f}},
                .minerLamps = {{{0.5, -0.5, -0.7}, 0.75f}, {{-0.75, 0.1, -0.6}, 0.25f}},
                .skyTop = {203, 211, 222},
                .skyBottom = {238, 240, 243},
                .groundPlane = GroundPlane{0, {226, 228, 232}, {150, 156, 166}, {0, 0, 0, 130}}};
    }
};
