/*
 * Turns the text of a small line-based geometry format into a surface representation with a
 * bounding sphere. Parse reads one statement per line and gives each shape its own FaceBuilder,
 * which turns a profile about the z axis or lays out the sides of a cube, as triangle strips.
 * Strip entries are offsets into the flat array of coordinates, not vertex numbers, and the
 * triangle code of GlDevice relies on that. VYRReadZpq keeps each result, good or bad, by the
 * content of the text.
 */
#include "host/core/System.h"
#include "host/core/Trace.h"
#include "host/visu/Reps.h"

#include <QCache>
#include <QVector2D>

#include <cmath>
#include <sstream>
#include <variant>

namespace {

constexpr QENSysTrace kTrace("Geometry");
constexpr int kSegments = 48;
constexpr float kLargestCoordinate = 1e6f;
// 512 numbers allow a lathe profile of up to 256 points.
constexpr std::size_t kMostNumbers = 512, kMostFaces = 64;

struct Geometry {
    std::vector<VYRFacePtr> faces;
    VYR3DBoundingSphere bounds;
};

/// A point of a profile: x is its distance from the axis, y its height.
struct ProfilePoint {
    QVector2D position, normal;
};

// Collects one shape. The strips leave the winding open: the front of a triangle is chosen at
// upload from the normal of its first corner, so the normals given here decide which side is seen.
class FaceBuilder {
public:
    VYR3DFaceGP face;

    // Latitude 0 is the equator and 90 the pole on the positive axis. A full ball from -90 to 90
    // takes 180 / 7.5 = 24 rings, thus 25 profile points; a span of zero or less still gets one
    // ring. The normal is the unit position, so neighbouring rings shade smoothly.
    void Ball(float radius, float fromDegrees, float toDegrees) {
        constexpr float kDegreesPerRing = 7.5f;
        const int rings = std::clamp(static_cast<int>(std::ceil((toDegrees - fromDegrees) / kDegreesPerRing)),
                                     1, kSegments);
        std::vector<ProfilePoint> profile;
        for (int ring = 0; ring <= rings; ++ring) {
            const double latitude =
                std::lerp(fromDegrees, toDegrees, static_cast<float>(ring) / rings) * VYRDegreeToRadian;
            const QVector2D normal(std::cos(latitude), std::sin(latitude));
            profile.push_back({normal * radius, normal});
        }
        Turn(profile);
    }

    /// Each piece of the profile is flat, so its corners are sharp.
    void Lathe(const std::vector<float>& points) {
        // Consecutive pieces share a point, so 6 numbers give two pieces. The normal is the
        // direction turned to the right: from (1, 0) to (1, 2) it is (1, 0), away from the axis.
        // Listing the points in reverse turns the surface inside out.
        for (std::size_t i = 0; i + 3 < points.size(); i += 2) {
            const QVector2D from(points[i], points[i + 1]), to(points[i + 2], points[i + 3]);
            const QVector2D normal = QVector2D(to.y() - from.y(), from.x() - to.x()).normalized();
            Turn({{from, normal}, {to, normal}});
        }
    }

    void Cube(float halfSide) {
        for (int axis = 0; axis < 3; ++axis)
            for (const float side : {-1.f, 1.f}) {
                std::array<float, 3> position{}, normal{};
                normal[axis] = side;
                position[axis] = side * halfSide;
                face.strips.emplace_back();
                // The two low bits of the corner pick the signs, giving (-,-), (+,-), (-,+),
                // (+,+), the order in which a strip of four covers a square with two triangles.
                for (int corner = 0; corner < 4; ++corner) {
                    position[(axis + 1) % 3] = corner & 1 ? halfSide : -halfSide;
                    position[(axis + 2) % 3] = corner & 2 ? halfSide : -halfSide;
                    face.strips.back().push_back(AddVertex(position, normal));
                }
            }
    }

private:
    int AddVertex(std::array<float, 3> position, std::array<float, 3> normal) {
        face.positions.insert(face.positions.end(), position.begin(), position.end());
        face.normals.insert(face.normals.end(), normal.begin(), normal.end());
        // The offset of the vertex's first float: 0, 3, 6 and so on.
        return static_cast<int>(face.positions.size()) - 3;
    }

    void Turn(const std::vector<ProfilePoint>& profile) {
        // A profile point adds 49 vertices, so the same angle on the previous ring lies 3 * 49 =
        // 147 floats back.
        constexpr int kRingStride = 3 * (kSegments + 1);
        for (const auto& [position, normal] : profile) {
            std::vector<int> strip;
            for (int segment = 0; segment <= kSegments; ++segment) {
                // The modulo brings the 49th vertex back to angle 0, so it repeats the first
                // exactly and the ring closes without a crack.
                const float angle = 2 * std::numbers::pi_v<float> * (segment % kSegments) / kSegments;
                const float c = std::cos(angle), s = std::sin(angle);
                const int vertex = AddVertex({position.x() * c, position.x() * s, position.y()},
                                             {normal.x() * c, normal.x() * s, normal.y()});
                strip.insert(strip.end(), {vertex, vertex - kRingStride});
            }
            // The first ring has none before it in this profile: its strip would hold negative
            // offsets or join on to an earlier piece.
            if (&position != &profile.front().position)
                face.strips.push_back(std::move(strip));
        }
    }
};

/// The numbers that are left on a line; nothing when one is malformed or out of all proportion.
std::optional<std::vector<float>> NumbersOf(std::istream& line) {
    std::vector<float> numbers;
    while (!(line >> std::ws).eof()) {
        float number = 0;
        if (!(line >> number) || std::abs(number) > kLargestCoordinate || numbers.size() == kMostNumbers)
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}

/// The geometry of a file, or what is wrong with it.
std::variant<Geometry, std::string> Parse(const std::string& text) {
    Geometry geometry;
    VYRMathPoint origin;
    std::istringstream lines(text);
    int number = 0;
    for (std::string content; std::getline(lines, content);) {
        // Blank and comment lines count too, so that the number in a message matches the text.
        ++number;
        std::istringstream line(content.substr(0, content.find('#')));
        std::string word;
        if (!(line >> word))
            continue;
        // A malformed list becomes an empty one, and since every statement needs at least one
        // number, it ends in the error branch below.
        const auto n = NumbersOf(line).value_or(std::vector<float>());
        // The builder copies the current origin, so an "at" line moves the shapes after it and not
        // those before.
        FaceBuilder builder{{.origin = origin}};
        if (word == "bounds" && n.size() == 4)
            geometry.bounds = {{n[0], n[1], n[2]}, n[3]};
        else if (word == "at" && n.size() == 3)
            origin = {n[0], n[1], n[2]};
        else if (word == "ball" && n.size() == 3)
            builder.Ball(n[0], n[1], n[2]);
        else if (word == "lathe" && n.size() >= 4 && n.size() % 2 == 0)
            builder.Lathe(n);
        else if (word == "cube" && n.size() == 1)
            builder.Cube(n[0] / 2);
        else
            return "line " + std::to_string(number) + " is no statement of a geometry file";
        // "bounds" and "at" leave the builder without strips and add no face.
        if (!builder.face.strips.empty())
            geometry.faces.push_back(std::make_shared<VYR3DFaceGP>(std::move(builder.face)));
        if (geometry.faces.size() > kMostFaces)
            return "it has more than " + std::to_string(kMostFaces) + " shapes";
    }
    if (geometry.faces.empty())
        return "it has no shape";
    // Tested after the loop, so the bounds may stand on any line, and the last such line counts.
    if (geometry.bounds.radius <= 0)
        return "it has no bounds";
    return geometry;
}

} // namespace

VYR3DRep_var VYRReadZpq(const VYRUnicodeString& path) {
    // By content, so that every preview of a file shares its faces and they are uploaded once.
    static QCache<QByteArray, std::variant<Geometry, std::string>> known(16);
    VYRString whyNot;
    const auto text = VYRReadTextFile(path, &whyNot);
    const QByteArray key = QByteArray::fromStdString(text.value_or(""));
    // A failed parse is kept as well, so the same bad text is not parsed again while it is among
    // the 16 entries. The cache owns the object.
    if (text && !known.contains(key))
        known.insert(key, new std::variant<Geometry, std::string>(Parse(*text)));
    const auto* geometry = text ? std::get_if<Geometry>(known.object(key)) : nullptr;
    if (!geometry) {
        // Files of the graphic path are the host's own: the user hears of one that cannot serve.
        const std::string problem = text ? std::get<std::string>(*known.object(key)) : whyNot;
        kTrace.Warning("No geometry from %s: %s", path, problem);
        if (!path.empty())
            VYRWarnOnce(path + " gives no geometry: " + problem + ".");
        return nullptr;
    }
    const auto rep = VYRMake<VYRSurfacicRep>();
    // The shared pointers are handed on, not new faces: GlDevice recognises an uploaded face by
    // its pointer.
    for (const VYRFacePtr& face : geometry->faces)
        rep->AddGeomFace(face);
    rep->SetBoundingElement(geometry->bounds);
    return rep;
}
