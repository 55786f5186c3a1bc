/*
 * Paints a procedural material onto a globe picture, one direction of the unit sphere per pixel.
 * VYRBakeTexture looks among the recently baked pictures and otherwise calls Bake, which builds a
 * Pattern and runs it over the rows in parallel. Pattern prepares its rotation, octaves and colour
 * ramp in its constructor, so that a pixel costs a noise sum and a table lookup, or a tile
 * computation for the chessboard. A finished Pattern is only read, which lets the threads share
 * it.
 */
#include "host/model/ProceduralTextures.h"

#include "host/core/Parallel.h"
#include "host/visu/QtMath.h"

#include <QImage>
#include <QMatrix4x4>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace {

// Twice as wide as high, so a pixel spans the same angle in longitude (2 pi / 768) as in latitude
// (pi / 384).
constexpr int kWidth = 768, kHeight = 384;
constexpr float kPi = std::numbers::pi_v<float>, kRadius = 100;
/// Detail finer than this many waves per radius would fall between the pixels.
constexpr float kFinestFrequency = 96;

float Within(double value, double lowest, double highest) {
    return static_cast<float>(std::clamp(value, lowest, highest));
}
// Eases from 0 to 1 with no slope at either end: 0.25 gives 0.16 and 0.5 gives 0.5. The clamp
// comes first, because the cubic leaves the range outside 0 to 1.
float Step(float t) { return t = std::clamp(t, 0.f, 1.f), t * t * (3 - 2 * t); }

/// Random values on a lattice, blended smoothly in between: from -1 to 1.
class Noise {
public:
    // The fixed seed gives the same lattice in each run, so equal values bake equal pictures.
    // Remainders of 0, 1000 and 2000 become -1, 0 and 1.
    Noise() {
        std::minstd_rand random(5);
        for (float& value : m_values)
            value = static_cast<float>(random() % 2001) / 1000 - 1;
    }

    float operator()(QVector3D p) const {
        // Shifted to be positive, so that truncating rounds down.
        constexpr float kShift = 8192;
        // Coordinates must stay above -8192. Pattern keeps to that: a frequency of at most 96, a
        // scale of at most 20 and a shifted direction of at most 2 per axis give 3840.
        const float px = p.x() + kShift, py = p.y() + kShift, pz = p.z() + kShift;
        const int x = static_cast<int>(px), y = static_cast<int>(py), z = static_cast<int>(pz);
        const auto ease = [](float t) { return t * t * (3 - 2 * t); };
        const auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
        const float u = ease(px - x), v = ease(py - y), w = ease(pz - z);
        // Neighbours along x, y and z lie 1, kRow and kLayer entries apart. The remainder is taken
        // at each lookup, so cells that share a corner read the same entry there and the noise has
        // no jumps between them.
        const unsigned corner = unsigned(x) + unsigned(y) * kRow + unsigned(z) * kLayer;
        const auto line = [&](unsigned at) {
            return mix(m_values[at % kSize], m_values[(at + 1) % kSize], u);
        };
        return mix(mix(line(corner), line(corner + kRow), v),
                   mix(line(corner + kLayer), line(corner + kLayer + kRow), v), w);
    }

private:
    static constexpr unsigned kSize = 4096, kRow = 157, kLayer = 1831;
    std::array<float, kSize> m_values;
};

class Pattern {
public:
    Pattern(VYRMaterialType type, const VYRProceduralValues& values) : m_type(type), m_values(values) {
        // Dividing by the percentage enlarges the pattern: 200 gives 0.5, so the sphere crosses
        // half as much of it. The lower limit of 5 prevents a division by zero and caps the factor
        // at 20.
        const auto inverse = [](double percent) { return 100 / Within(percent, 5, 1e6); };
        const auto offset = [](double length) { return Within(length, -kRadius, kRadius) / kRadius; };
        const auto degrees = [](double radians) {
            return static_cast<float>(std::fmod(radians, 2 * kPi) * VYRRadianToDegree);
        };
        // The pattern is turned by turning each sampled direction the opposite way, hence the
        // inverse.
        m_turn.rotate(QQuaternion::fromEulerAngles(degrees(values.rotation.x), degrees(values.rotation.y),
                                                   degrees(values.rotation.z))
                          .inverted());
        m_scale = {inverse(values.scaling.x), inverse(values.scaling.y), inverse(values.scaling.z)};
        m_shift = {offset(values.translation.x), offset(values.translation.y), offset(values.translation.z)};

        // A wider filter fades the fine octaves more than the coarse ones.
        const float softness = Within(values.filterWidth / 2 - 1, 0, 1);
        const float base = type == VYRMaterialType::Rock ? 5 : 1.8f;
        float frequency = base, weight = 1;
        // With a base of 1.8 and a lacunarity of 2 the frequencies run 1.8, 3.6 and so on to 57.6,
        // so six octaves at most are used. A lacunarity of 1 never reaches the frequency limit;
        // the count of 10 ends the loop then. With no octaves the fractal is 0.
        for (int octave = 0; octave < values.octave && octave < 10 && frequency <= kFinestFrequency;
             ++octave) {
            m_octaves.push_back(
                {frequency,
                 weight / (1 + softness * softness * 0.15f * (frequency / base) * (frequency / base) +
                           softness * 0.5f)});
            frequency *= Within(values.lacunarity, 1, 10);
            weight *= Within(values.gain, 0, 2);
        }
        for (int i = 0; i < kRampSize; ++i)
            m_ramp[i] = RampColor(static_cast<double>(i) / (kRampSize - 1));
    }

    QRgb operator()(QVector3D direction) const {
        direction = m_turn.mapVector(direction);
        // The chessboard applies shift and scale to lengths on the surface, so it takes the
        // direction with only the turn applied.
        if (m_type == VYRMaterialType::Chessboard)
            return Tile(direction);
        const float level = Level((direction - m_shift) * m_scale);
        return m_ramp[static_cast<int>(std::clamp(level, 0.f, 1.f) * (kRampSize - 1))];
    }

private:
    static constexpr int kRampSize = 256;
    struct Octave {
        float frequency, weight;
    };

    static QRgb Blend(VYRColor from, VYRColor to, double t) {
        const auto byte = [t](double a, double b) {
            return static_cast<int>(255 * Within(a + (b - a) * t, 0, 1));
        };
        return qRgb(byte(from.r, to.r), byte(from.g, to.g), byte(from.b, to.b));
    }

    QRgb RampColor(double level) const {
        const auto& colors = m_values.cursorColors;
        const auto& positions = m_values.cursorPositions;
        if (m_type == VYRMaterialType::Rock)
            return Blend(colors[0], colors[1], level);
        // Finds the pair of cursors around the level. With positions 0, 0.4 and 1, a level of 0.7
        // stops at next = 2 and blends halfway. Levels outside the cursors take the nearest end
        // colour, and two cursors at one position make a hard step to the later colour. At least
        // two cursors are needed.
        std::size_t next = 1;
        while (next + 1 < positions.size() && positions[next] < level)
            ++next;
        const double span = positions[next] - positions[next - 1];
        return Blend(colors[next - 1], colors[next],
                     span > 0 ? std::clamp((level - positions[next - 1]) / span, 0.0, 1.0) : 1);
    }

    /// Turbulence folds each octave, which turns its zero lines into creases.
    float Fractal(QVector3D p) const {
        // Built by the first thread that gets here; the language makes the others wait until it is
        // complete.
        static const Noise noise;
        float sum = 0;
        for (const auto& [frequency, weight] : m_octaves) {
            const float value = noise(p * frequency);
            sum += weight * (m_values.turbulence ? 2 * std::abs(value) - 0.7f : value);
            // Swapping the axes keeps the lattices of successive octaves from lining up.
            p = QVector3D(p.y(), p.z(), p.x());
        }
        return sum;
    }

    /// The place on the ramp.
    float Level(QVector3D p) const {
        const float fractal = Fractal(p), amplitude = Within(m_values.amplitude, 0, 10);
        // From 0 at every whole number to 1 halfway between.
        const auto wave = [](float t) { return 2 * std::abs(t - std::floor(t + 0.5f)); };
        const auto cube = [](float t) { return t * t * t; };
        switch (m_type) {
        case VYRMaterialType::Marble:
            // The two cubes make a ninth power, which leaves narrow bands on an even ground.
            // Without fractal the level is 0.95 where the wave is 0, but only about 0.1 where it
            // is 1.
            return 0.1f + 0.12f * fractal +
                   0.85f * cube(cube(1 - 0.55f * wave(0.8f * p.x() + 1.1f * p.z() + 0.5f * fractal)));
        case VYRMaterialType::Vein:
            return 0.2f + 0.15f * fractal +
                   0.8f * cube(1 - wave(2.2f * p.z() + 0.6f * p.x() + 0.3f * amplitude * fractal));
        case VYRMaterialType::AlternateVein: return wave(1.1f * p.z() + 0.08f * amplitude * fractal);
        default: return 0.5f + 0.45f * fractal;
        }
    }

    /// Four tile colours in turn, and the fifth for the mortar between them.
    QRgb Tile(QVector3D d) const {
        const QVector2D tile(Within(m_values.tile.width, 0.1, 100), Within(m_values.tile.height, 0.1, 100));
        const QVector2D mortar(Within(m_values.mortar.width, 0, 100), Within(m_values.mortar.height, 0, 100));
        const QVector2D pitch = tile + mortar;
        // Lengths on the sphere, around its axis and up it; depth moves the pattern along the diagonal.
        const QVector2D arc(std::atan2(d.x(), -d.y()) - m_shift.x() - m_shift.y() / 2,
                            std::asin(std::clamp(d.z(), -1.f, 1.f)) - m_shift.z() - m_shift.y() / 2);
        // Pitches per radian: a tile of 18 with a mortar of 2 at scale 1 gives 100 / 20 = 5.
        const QVector2D scale =
            QVector2D(m_scale.x(), m_scale.z()) * std::sqrt(m_scale.y()) * kRadius / pitch;
        const float up = arc.y() * scale.y(), row = std::floor(up);
        const float across = arc.x() * scale.x() + row * Within(m_values.decal, 0, 0.5),
                    column = std::floor(across);

        const float pixel = 2 * kPi / kWidth;
        // How much of the pixel lies on the tile along one axis. Half of the mortar lies on each
        // side of a pitch border: for 18 and 2 the tile starts at 0.05, where the result is 0.5.
        // The edge is softened over one and a half pixels.
        const auto onTile = [&](float within, int axis) {
            const float fromEdge = std::min(within, 1 - within) - mortar[axis] / pitch[axis] / 2;
            return mortar[axis] > 0 ? Step(fromEdge / (pixel * scale[axis] * 1.5f) + 0.5f) : 1;
        };
        // Masking the lowest bit gives 0 or 1 for negative rows and columns too, so the index
        // stays within 0 to 3.
        const VYRColor color =
            m_values.cursorColors[(static_cast<int>(column) & 1) + 2 * (static_cast<int>(row) & 1)];
        return Blend(m_values.cursorColors.back(), color, onTile(across - column, 0) * onTile(up - row, 1));
    }

    VYRMaterialType m_type;
    // Only a reference, so the values must outlive the pattern.
    const VYRProceduralValues& m_values;
    QMatrix4x4 m_turn;
    QVector3D m_scale, m_shift;
    std::vector<Octave> m_octaves;
    std::array<QRgb, kRampSize> m_ramp;
};

VYRTexturePixelImage_var Bake(VYRMaterialType type, const VYRProceduralValues& values) {
    const Pattern pattern(type, values);
    std::array<QVector2D, kWidth> around;
    for (int x = 0; x < kWidth; ++x) {
        const float longitude = ((x + 0.5f) / kWidth * 2 - 1) * kPi;
        around[x] = {std::sin(longitude), -std::cos(longitude)};
    }
    QImage globe(kWidth, kHeight, QImage::Format_RGB32);
    // bits() may detach the image, so it is called once here, before the rows are shared out. Each
    // call writes only its own row. Pixels of 32 bits leave no padding, so row y starts at y *
    // kWidth.
    VYRForEachInParallel(kHeight, [&, pixels = reinterpret_cast<QRgb*>(globe.bits())](int y) {
        // Sampling at pixel centres, from the north down, keeps every row off the poles.
        const float latitude = (0.5f - (y + 0.5f) / kHeight) * kPi;
        const float radius = std::cos(latitude), height = std::sin(latitude);
        for (int x = 0; x < kWidth; ++x)
            pixels[y * kWidth + x] = pattern(QVector3D(around[x] * radius, height));
    });
    return VYRMake<VYRTexturePixelImage>(VYRPixelImage(globe), VYRTexturePixelImage::Layout::Globe);
}

/// Editions go back and forth between a few sets of values (an editor that opens, a cancel, a slider
/// dragged to and fro), and each preview of a material asks for its picture: the last few are kept.
struct Baked {
    VYRMaterialType type;
    VYRProceduralValues values;
    VYRTexturePixelImage_var image;
};
constexpr std::size_t kKeptBakes = 8;

} // namespace

VYRTexturePixelImage_var VYRBakeTexture(VYRMaterialType type, const VYRProceduralValues& values) {
    static std::deque<Baked> kept;
    const auto known = std::ranges::find_if(
        kept, [&](const Baked& baked) { return baked.type == type && baked.values == values; });
    if (known != kept.end()) {
        // Moves the found entry to the front and the ones before it back by one, so A, B, C
        // becomes C, A, B. The last entry is therefore the one unused for longest, and the one to
        // drop.
        std::rotate(kept.begin(), known, known + 1);
    } else {
        kept.push_front({type, values, Bake(type, values)});
        if (kept.size() > kKeptBakes)
            kept.pop_back();
    }
    return kept.front().image;
}
