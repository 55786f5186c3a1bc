/*
 * Draws lit, textured shapes above a shaded ground with plain OpenGL and gives the result as a
 * QImage. BareSphere's constructor compiles the programs, fills the buffers and sets the uniforms
 * that stay the same; Draw then renders into a framebuffer held for each size, the objects first
 * and the background behind them, and reads the pixels back. BarePicture shows such images in a
 * widget: Request notes how many samples are wanted, the next paint event draws them, and a timer
 * asks for a smoother picture once the requests pause.
 */
#include "bench/bare/BareSphere.h"

#include <QMatrix4x4>
#include <QOpenGLFunctions>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

// An object's points are given in a frame of its own, one across, and placed in the picture.
constexpr const char* kSphereVertices = R"(
    attribute vec3 position, direction; uniform vec2 extent; uniform vec3 place;
    varying vec3 normal; varying vec2 uv;
    void main() {
        normal = direction;
        uv = position.xy * 0.5 + 0.5;
        vec3 at = position * place.z + vec3(place.xy, 0.0);
        gl_Position = vec4(at.x * extent.x, -at.y * extent.y, -0.5 * at.z, 1.0);
    })";
// LIGHTS is defined in front of this text by the constructor. The normal is made unit length
// again, because interpolation between vertices shortens it. A point turned away from all lights
// keeps 0.2 of the picture's colour, and the shine is added as white.
constexpr const char* kSphereFragments = R"(
    uniform sampler2D picture; uniform vec3 toLight[LIGHTS], halfway[LIGHTS]; uniform float strength[LIGHTS];
    varying vec3 normal; varying vec2 uv;
    void main() {
        vec3 n = normalize(normal);
        float light = 0.2, shine = 0.0;
        for (int i = 0; i < LIGHTS; ++i) {
            light += strength[i] * max(dot(n, toLight[i]), 0.0);
            shine += strength[i] * pow(max(dot(n, halfway[i]), 0.0), 32.0);
        }
        gl_FragColor = vec4(texture2D(picture, uv).rgb * light + 0.2 * shine, 1.0);
    })";

// The eye looks down at the sphere's middle, and the ground lies at the sphere's foot.
constexpr const char* kBackgroundVertices = R"(
    attribute vec2 corner; varying vec2 place;
    void main() {
        place = corner;
        gl_Position = vec4(corner.x, -corner.y, 1.0, 1.0);
    })";
// Follows a ray from the eye to the ground, one sphere radius below the sphere's middle. The
// divisor is held below zero, so that a ray at or above the horizon does not divide by zero; fade
// then hides its land. Grid lines widen with fwidth, which keeps distant ones from flickering. The
// land is full up to about 1.27 radii from the sphere's foot and gone at 2.2.
constexpr const char* kBackgroundFragments = R"(
    uniform vec2 halfExtent, down; uniform float away; uniform vec3 top, bottom, ground, grid, shadow;
    uniform vec3 shadows[SHADOWS];
    varying vec2 place;
    void main() {
        vec3 sky = mix(bottom, top, 0.5 + 0.5 * place.y);
        vec2 eyeRay = place * halfExtent;
        vec3 ray = vec3(eyeRay.x, eyeRay.y * down.y - down.x, -eyeRay.y * down.x - down.y);
        float along = (-away * down.x - 1.0) / min(ray.y, -1e-6);
        vec2 spot = ray.xz * along + vec2(0.0, away * down.y);
        vec2 cell = spot * 3.0;
        vec2 toLine = abs(fract(cell) - 0.5) / (fwidth(cell) + 0.008);
        vec3 land = mix(grid, ground, 0.45 + 0.55 * min(min(toLine.x, toLine.y), 1.0));
        float near = dot(spot, spot);
        for (int i = 0; i < SHADOWS; ++i) {
            vec2 under = (spot - shadows[i].xy) / shadows[i].z;
            float shade = max(1.0 - 0.6 * dot(under, under), 0.0);
            land = mix(land, shadow, 0.5 * shade * shade);
        }
        float fade = ray.y < 0.0 ? clamp(1.5 - 1.5 * near / (2.2 * 2.2), 0.0, 1.0) : 0.0;
        gl_FragColor = vec4(mix(sky, land, fade), 1.0);
    })";

// Unlike in the other vertex programs, y is not negated: the kept background is already stored
// upside down, and its pixels are copied one to one.
constexpr const char* kCopyVertices = R"(
    attribute vec2 corner;
    void main() { gl_Position = vec4(corner, 1.0, 1.0); })";
constexpr const char* kCopyFragments = R"(
    uniform sampler2D kept; uniform vec2 size;
    void main() { gl_FragColor = texture2D(kept, gl_FragCoord.xy / size); })";

/// The host keeps a background from the first of these sizes to the second, in pixels, and shades it at
/// every picture otherwise.
constexpr qsizetype kFewestKeptPixels = 512 * 512, kMostKeptPixels = 2048 * 2048;
// Also the length of the light tables in the constructor; a higher number needs further entries
// there.
constexpr int kMostLights = 4;
constexpr int kRestMilliseconds = 200, kSmoothSamples = 2, kLongestSampledSide = 4096;

// The sphere's share of the half height also sets the eye's distance, 1 / (0.85 * 0.3) or about
// 3.92 radii, so that the ground is seen at the scale of the sphere.
constexpr float kSphereShare = 0.85f, kHalfAngleTangent = 0.3f, kLookingDown = 0.35f;

QVector3D Color(int red, int green, int blue) { return QVector3D(red, green, blue) / 255; }

void Build(QOpenGLShaderProgram& program, const char* vertices, const QByteArray& fragments) {
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertices) ||
        !program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragments) || !program.link())
        throw std::runtime_error("the bare programs do not compile: " + program.log().toStdString());
}

// Needs a current context, and leaves the buffer bound.
template <class Point> void Fill(QOpenGLBuffer& buffer, const std::vector<Point>& points) {
    buffer.create();
    buffer.bind();
    buffer.allocate(points.data(), static_cast<int>(points.size() * sizeof(Point)));
}

/// A point of a mesh and the way that its surface faces there.
struct Vertex {
    QVector3D position, direction;
};
using Mesh = std::vector<Vertex>;

constexpr int kSteps = 32;
// The sphere has 32 rows of this angle and 32 columns of twice the angle; the cylinder has 64
// columns of it.
constexpr float kStep = std::numbers::pi_v<float> / kSteps;

/// Triangles of a band of quads between two rows of points.
void AddBand(Mesh& mesh, const Mesh& lower, const Mesh& upper) {
    // Both rows must have the same length. A row of 33 points gives 32 quads, or 192 vertices.
    for (std::size_t i = 0; i + 1 < lower.size(); ++i)
        mesh.insert(mesh.end(), {lower[i], lower[i + 1], upper[i], upper[i], lower[i + 1], upper[i + 1]});
}

void AddSphere(Mesh& mesh) {
    Mesh previous;
    for (int j = 0; j <= kSteps; ++j) {
        Mesh row;
        for (int i = 0; i <= kSteps; ++i) {
            // The last column repeats the first at a full turn, which closes the seam. At the
            // poles a whole row falls on one point, and the triangles without area draw nothing.
            const float a = 2 * kStep * i, b = kStep * j;
            const QVector3D n(std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a));
            row.push_back({n, n});
        }
        if (j > 0)
            AddBand(mesh, previous, row);
        previous = std::move(row);
    }
}

/// Turned so that three of a box's faces show, as the preview's camera sees its objects.
QVector3D Turned(QVector3D point) {
    QMatrix4x4 turn;
    // Each call multiplies from the right, so a point turns by 35 degrees about y first and by 20
    // about x after that. A pure rotation serves for normals as well.
    turn.rotate(20, 1, 0, 0);
    turn.rotate(35, 0, 1, 0);
    return turn.map(point);
}

void AddCube(Mesh& mesh) {
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.f, 1.f}) {
            QVector3D normal, u, v;
            normal[axis] = side;
            // The two other axes, found in a circle: for axis 2 they are 0 and 1. Halving the
            // corners gives a cube with edges of length 1.
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const auto corner = [&](float a, float b) {
                return Vertex{Turned((normal + a * u + b * v) / 2), Turned(normal)};
            };
            mesh.insert(mesh.end(), {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(-1, 1),
                                     corner(1, -1), corner(1, 1)});
        }
}

void AddCylinder(Mesh& mesh) {
    // The rims repeat the side's points with normals that face up or down, as shared normals would
    // shade the edges round. Each middle row is one point repeated, so that a cap can be built as
    // a band too.
    Mesh bottom, top, bottomMiddle, topMiddle, bottomRim, topRim;
    for (int i = 0; i <= 2 * kSteps; ++i) {
        const QVector3D out(std::cos(kStep * i), 0, std::sin(kStep * i));
        const QVector3D low = out * 0.4f + QVector3D(0, -0.5f, 0), high = out * 0.4f + QVector3D(0, 0.5f, 0);
        bottom.push_back({Turned(low), Turned(out)});
        top.push_back({Turned(high), Turned(out)});
        bottomRim.push_back({Turned(low), Turned({0, -1, 0})});
        topRim.push_back({Turned(high), Turned({0, 1, 0})});
        bottomMiddle.push_back({Turned({0, -0.5f, 0}), Turned({0, -1, 0})});
        topMiddle.push_back({Turned({0, 0.5f, 0}), Turned({0, 1, 0})});
    }
    AddBand(mesh, bottom, top);
    AddBand(mesh, bottomMiddle, bottomRim);
    AddBand(mesh, topRim, topMiddle);
}

} // namespace

BareSphere::BareSphere(int lights, Objects objects) {
    // At least one light, since a shader array cannot have length zero.
    lights = std::clamp(lights, 1, kMostLights);
    m_surface.create();
    if (!m_context.create() || !m_context.makeCurrent(&m_surface))
        throw std::runtime_error("no OpenGL");
    QImage picture(512, 512, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    m_texture.emplace(picture);
    m_texture->setMinMagFilters(QOpenGLTexture::LinearMipMapNearest, QOpenGLTexture::Linear);
    Build(m_sphere, kSphereVertices,
          "#define LIGHTS " + QByteArray::number(lights) + '\n' + kSphereFragments);
    const bool isPreview = objects == Objects::Preview;
    // The number must match the length of the shadows list filled below.
    Build(m_background, kBackgroundVertices,
          QByteArray("#define SHADOWS ") + (isPreview ? "3" : "1") + '\n' + kBackgroundFragments);
    Build(m_copy, kCopyVertices, kCopyFragments);

    // Where the preview stands its objects, in the picture and on the ground: a sphere of 0.7 the picture's
    // half height between a cube and a cylinder, and a sphere that fills the picture otherwise.
    Mesh mesh;
    // All objects share one buffer, and each remembers its own range: the sphere takes 6144
    // vertices from 0, the cube 36 from 6144 and the cylinder 1152 from 6180.
    const auto add = [&](void (*make)(Mesh&), QVector3D place) {
        const int first = static_cast<int>(mesh.size());
        make(mesh);
        m_placed.push_back({first, static_cast<int>(mesh.size()) - first, place});
    };
    std::vector<QVector3D> shadows;
    if (isPreview) {
        add(AddSphere, {0, 0.05f, 0.7f});
        add(AddCube, {-0.98f, -0.45f, 0.65f});
        add(AddCylinder, {1.04f, -0.4f, 0.85f});
        shadows = {{0, 0, 0.85f}, {-1.3f, 0.4f, 0.5f}, {1.35f, 0.5f, 0.5f}};
    } else {
        add(AddSphere, {0, 0, kSphereShare});
        shadows = {{0, 0, 1}};
    }
    Fill(m_vertices, mesh);
    Fill(m_corners, std::vector<QVector2D>{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});

    // A uniform goes to the bound program and stays with it, so these are set once and Draw sets
    // only what changes.
    m_sphere.bind();
    const QVector3D toLight[kMostLights] = {
        QVector3D(-0.5f, 0.5f, 0.7f).normalized(), QVector3D(0.75f, -0.1f, 0.6f).normalized(),
        QVector3D(0, 1, 0.3f).normalized(), QVector3D(-0.5f, 0.5f, -0.7f).normalized()};
    QVector3D halfway[kMostLights];
    for (int i = 0; i < kMostLights; ++i)
        halfway[i] = (toLight[i] + QVector3D(0, 0, 1)).normalized();
    const GLfloat strength[kMostLights] = {0.75f, 0.25f, 0.2f, 0.25f};
    m_sphere.setUniformValueArray("toLight", toLight, lights);
    m_sphere.setUniformValueArray("halfway", halfway, lights);
    m_sphere.setUniformValueArray("strength", strength, lights, 1);
    m_background.bind();
    m_background.setUniformValue("down", std::sin(kLookingDown), std::cos(kLookingDown));
    m_background.setUniformValue("away", 1 / (kSphereShare * kHalfAngleTangent));
    m_background.setUniformValue("top", Color(203, 211, 222));
    m_background.setUniformValue("bottom", Color(238, 240, 243));
    m_background.setUniformValue("ground", Color(226, 228, 232));
    m_background.setUniformValue("grid", Color(150, 156, 166));
    m_background.setUniformValue("shadow", Color(0, 0, 0));
    m_background.setUniformValueArray("shadows", shadows.data(), static_cast<int>(shadows.size()));
}

// The members release their OpenGL objects after this body, and that needs the context to be
// current.
BareSphere::~BareSphere() { m_context.makeCurrent(&m_surface); }

// The size must not be empty, since the smaller side is a divisor. Framebuffers stay in m_targets,
// so a size that returns finds its own again.
QImage BareSphere::Draw(QSize size) {
    if (QOpenGLContext::currentContext() != &m_context)
        m_context.makeCurrent(&m_surface);
    QOpenGLFunctions* gl = m_context.functions();
    Target& target = m_targets[{size.width(), size.height()}];
    if (!target.picture)
        target.picture.emplace(size, QOpenGLFramebufferObject::Depth);
    const qsizetype pixels = qsizetype{size.width()} * size.height();
    // Draws are counted only for sizes within the range. At 800 x 600 the first picture shades its
    // background directly, the second makes the kept one and copies it, and later ones just copy.
    const bool isKept = pixels >= kFewestKeptPixels && pixels <= kMostKeptPixels && target.draws++ > 0;
    // As a viewer frames what it shows, the picture's smaller side sets the scale.
    const QVector2D extent = QVector2D(size.width(), size.height()) / std::min(size.width(), size.height());
    gl->glViewport(0, 0, size.width(), size.height());
    // The kept background has no depth, so that it is drawn whole.
    if (isKept && !target.background) {
        target.background.emplace(size);
        target.background->bind();
        DrawBackground(extent);
    }

    target.picture->bind();
    gl->glEnable(GL_DEPTH_TEST);
    // The background lies at depth 1, the very value that clearing leaves, so the default test for
    // less would reject it everywhere.
    gl->glDepthFunc(GL_LEQUAL);
    // Clearing obeys this mask, which the previous picture left off, so it has to be on before
    // glClear.
    gl->glDepthMask(GL_TRUE);
    // The background covers every pixel that the sphere leaves.
    gl->glClear(GL_DEPTH_BUFFER_BIT);
    m_sphere.bind();
    m_sphere.setUniformValue("extent", QVector2D(1, 1) / extent);
    m_texture->bind();
    m_vertices.bind();
    for (const char* attribute : {"position", "direction"})
        m_sphere.enableAttributeArray(attribute);
    // The attribute takes the buffer bound at this moment, hence the bind above.
    m_sphere.setAttributeBuffer("position", GL_FLOAT, offsetof(Vertex, position), 3, sizeof(Vertex));
    m_sphere.setAttributeBuffer("direction", GL_FLOAT, offsetof(Vertex, direction), 3, sizeof(Vertex));
    for (const Placed& placed : m_placed) {
        m_sphere.setUniformValue("place", placed.place);
        gl->glDrawArrays(GL_TRIANGLES, placed.first, placed.count);
    }

    gl->glDepthMask(GL_FALSE);
    if (isKept) {
        m_copy.bind();
        // Takes the place of the object's texture on the same unit; the next picture binds that
        // one again.
        gl->glBindTexture(GL_TEXTURE_2D, target.background->texture());
        m_copy.setUniformValue("size", QSizeF(size));
        m_corners.bind();
        m_copy.enableAttributeArray("corner");
        m_copy.setAttributeBuffer("corner", GL_FLOAT, 0, 2);
        gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    } else {
        DrawBackground(extent);
    }

    QImage picture(size, QImage::Format_RGB32);
    // OpenGL gives the bottom row first and QImage starts with the top one; the scene is drawn
    // upside down to make up for it. Four bytes a pixel leave no padding between rows. The call
    // also waits until the drawing is finished, so Draw's time includes it.
    gl->glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE, picture.bits());
    return picture;
}

// Draws into whichever framebuffer is bound, the kept background's or the picture's.
void BareSphere::DrawBackground(QVector2D extent) {
    m_background.bind();
    m_background.setUniformValue("halfExtent", kHalfAngleTangent * extent);
    m_corners.bind();
    m_background.enableAttributeArray("corner");
    m_background.setAttributeBuffer("corner", GL_FLOAT, 0, 2);
    m_context.functions()->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

BarePicture::BarePicture(QWidget* parent, BareSphere::Objects objects)
    : QWidget(parent), m_sphere(3, objects) {
    // The image covers the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestMilliseconds);
    m_rest.callOnTimeout([this] { Request(kSmoothSamples); });
}

// Stops the timer, so that no smooth picture comes in the middle of a series of changes. Requests
// made before the next paint merge, and the last one counts.
void BarePicture::Request(int samples) {
    m_rest.stop();
    m_wantedSamples = samples;
    update();
}

void BarePicture::paintEvent(QPaintEvent*) {
    // Taking the wish resets it, so a repaint for another reason shows the existing picture
    // without drawing anew.
    if (const int samples = std::exchange(m_wantedSamples, 0); samples > 0) {
        const QSize pixels = size() * devicePixelRatioF();
        // With 2 samples, a longer side of 1500 pixels allows 2, while 3000 allows only 1. Beyond
        // 4096 the division gives 0, which the clamp raises to 1.
        const int affordable =
            std::clamp(kLongestSampledSide / std::max(pixels.width(), pixels.height()), 1, samples);
        m_picture = m_sphere.Draw(pixels * affordable)
                        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Depends on the samples asked for and not on those afforded; otherwise a large widget
        // would start the timer again after every smooth request, without end.
        if (samples == 1)
            m_rest.start();
    }
    QPainter(this).drawImage(rect(), m_picture);
}
