#include "bench/bare/BareSphere.h"

#include <QOpenGLFunctions>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

constexpr const char* kSphereVertices = R"(
    attribute vec2 angles; uniform vec2 extent; varying vec3 normal; varying vec2 uv;
    void main() {
        normal = vec3(sin(angles.y) * cos(angles.x), cos(angles.y), sin(angles.y) * sin(angles.x));
        uv = angles / 3.14159;
        gl_Position = vec4(normal.x * extent.x, -normal.y * extent.y, -0.5 * normal.z, 1.0);
    })";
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
constexpr const char* kBackgroundFragments = R"(
    uniform vec2 halfExtent, down; uniform float away; uniform vec3 top, bottom, ground, grid, shadow;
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
        float shade = max(1.0 - 0.6 * near, 0.0);
        land = mix(land, shadow, 0.5 * shade * shade);
        float fade = ray.y < 0.0 ? clamp(1.5 - 1.5 * near / (2.2 * 2.2), 0.0, 1.0) : 0.0;
        gl_FragColor = vec4(mix(sky, land, fade), 1.0);
    })";

constexpr const char* kCopyVertices = R"(
    attribute vec2 corner;
    void main() { gl_Position = vec4(corner, 1.0, 1.0); })";
constexpr const char* kCopyFragments = R"(
    uniform sampler2D kept; uniform vec2 size;
    void main() { gl_FragColor = texture2D(kept, gl_FragCoord.xy / size); })";

/// The host keeps a background from the first of these sizes to the second, in pixels, and shades it at
/// every picture otherwise.
constexpr qsizetype kFewestKeptPixels = 512 * 512, kMostKeptPixels = 2048 * 2048;
constexpr int kMostLights = 4;
constexpr int kRestMilliseconds = 200, kSmoothSamples = 2, kLongestSampledSide = 4096;

constexpr float kSphereShare = 0.85f, kHalfAngleTangent = 0.3f, kLookingDown = 0.35f;

QVector3D Color(int red, int green, int blue) { return QVector3D(red, green, blue) / 255; }

void Build(QOpenGLShaderProgram& program, const char* vertices, const QByteArray& fragments) {
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertices) ||
        !program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragments) || !program.link())
        throw std::runtime_error("the bare programs do not compile: " + program.log().toStdString());
}

void Fill(QOpenGLBuffer& buffer, const std::vector<QVector2D>& points) {
    buffer.create();
    buffer.bind();
    buffer.allocate(points.data(), static_cast<int>(points.size() * sizeof(QVector2D)));
}

} // namespace

BareSphere::BareSphere(int lights) {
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
    Build(m_background, kBackgroundVertices, kBackgroundFragments);
    Build(m_copy, kCopyVertices, kCopyFragments);

    constexpr int kSteps = 32;
    constexpr float kStep = std::numbers::pi_v<float> / kSteps;
    std::vector<QVector2D> angles;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j)
            angles.insert(angles.end(), {{2 * kStep * i, kStep * j}, {2 * kStep * (i + 1), kStep * j}});
    m_vertexCount = static_cast<int>(angles.size());
    Fill(m_vertices, angles);
    Fill(m_corners, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});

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
}

BareSphere::~BareSphere() { m_context.makeCurrent(&m_surface); }

QImage BareSphere::Draw(QSize size) {
    if (QOpenGLContext::currentContext() != &m_context)
        m_context.makeCurrent(&m_surface);
    QOpenGLFunctions* gl = m_context.functions();
    Target& target = m_targets[{size.width(), size.height()}];
    if (!target.picture)
        target.picture.emplace(size, QOpenGLFramebufferObject::Depth);
    const qsizetype pixels = qsizetype{size.width()} * size.height();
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
    gl->glDepthFunc(GL_LEQUAL);
    gl->glDepthMask(GL_TRUE);
    // The background covers every pixel that the sphere leaves.
    gl->glClear(GL_DEPTH_BUFFER_BIT);
    m_sphere.bind();
    m_sphere.setUniformValue("extent", QVector2D(kSphereShare, kSphereShare) / extent);
    m_texture->bind();
    m_vertices.bind();
    m_sphere.enableAttributeArray("angles");
    m_sphere.setAttributeBuffer("angles", GL_FLOAT, 0, 2);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, m_vertexCount);

    gl->glDepthMask(GL_FALSE);
    if (isKept) {
        m_copy.bind();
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
    gl->glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE, picture.bits());
    return picture;
}

void BareSphere::DrawBackground(QVector2D extent) {
    m_background.bind();
    m_background.setUniformValue("halfExtent", kHalfAngleTangent * extent);
    m_corners.bind();
    m_background.enableAttributeArray("corner");
    m_background.setAttributeBuffer("corner", GL_FLOAT, 0, 2);
    m_context.functions()->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

BarePicture::BarePicture(QWidget* parent, int lights) : QWidget(parent), m_sphere(lights) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestMilliseconds);
    m_rest.callOnTimeout([this] { Request(kSmoothSamples); });
}

void BarePicture::Request(int samples) {
    m_rest.stop();
    m_wantedSamples = samples;
    update();
}

void BarePicture::paintEvent(QPaintEvent*) {
    if (const int samples = std::exchange(m_wantedSamples, 0); samples > 0) {
        const QSize pixels = size() * devicePixelRatioF();
        const int affordable =
            std::clamp(kLongestSampledSide / std::max(pixels.width(), pixels.height()), 1, samples);
        m_picture = m_sphere.Draw(pixels * affordable)
                        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (samples == 1)
            m_rest.start();
    }
    QPainter(this).drawImage(rect(), m_picture);
}
