/*
 * Builds a sphere as a single face: points on a grid of two angles, with their normals, are joined
 * into one strip between each pair of neighbouring meridians.
 */
#include "preview/SphereRep.h"

#include <cmath>

VYRRmaSphereRep::VYRRmaSphereRep(float radius, int n) {
    kTrace.Print(2, "(VYRRmaSphereRep::VYRRmaSphereRep) Constructor of sphere Rep\n");
    VYR3DFaceGP face;
    // Both loops include n, which gives 33 x 33 = 1089 points for n = 32. The last meridian lies
    // on the first, so the strips close without wrapping the index.
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const auto theta = static_cast<float>(i * 2 * std::numbers::pi / n);
            const auto phi = static_cast<float>(j * std::numbers::pi / n);
            for (const float normal :
                 {std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi)}) {
                face.normals.push_back(normal);
                face.positions.push_back(radius * normal);
            }
        }
    // Offsets count floats, not points: for n = 32, meridian 1 and parallel 2 give 3 * (33 + 2) =
    // 105.
    const auto offsetOf = [n](int meridian, int parallel) { return 3 * (meridian * (n + 1) + parallel); };
    for (int meridian = 0; meridian < n; ++meridian) {
        // The meridians meet at the pole, so one point starts the strip.
        std::vector<int> strip = {offsetOf(meridian, 0)};
        for (int parallel = 1; parallel <= n; ++parallel)
            strip.insert(strip.end(), {offsetOf(meridian, parallel), offsetOf(meridian + 1, parallel)});
        face.strips.push_back(std::move(strip));
    }
    AddGeomFace(std::make_shared<VYR3DFaceGP>(std::move(face)));
    SetBoundingElement({{}, 1.4f * radius});
}

VYRRmaSphereRep::~VYRRmaSphereRep() { kTrace.Print(2, "(VYRRmaSphereRep::~VYRRmaSphereRep) Destructor\n"); }
