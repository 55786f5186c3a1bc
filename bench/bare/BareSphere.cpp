#include "bench/bare/BareSphere.h"

#include <QOpenGLFunctions>

#include <cmath>
#include <numbers>

namespace {

constexpr const char* kVertexProgram = R"(
    attribute vec2 angles; uniform vec2 extent; varying vec3 normal; varying vec2 uv;
    void main() {
        normal = vec3(sin(angles.y) * cos(angles.x), cos(angles.y), sin(angles.y) * sin(angles.x));
        uv = angles / 3.14159;
        gl_Position = vec4(normal.xy * extent, -0.5 * normal.z, 1.0);
    })";
constexpr const char* kFragmentProgram = R"(
    uniform sampler2D picture; varying vec3 normal; varying vec2 uv;
    void main() {
        vec3 n = normalize(normal);
        float light = 0.2 + 0.8 * max(dot(n, vec3(-0.5, 0.5, 0.707)), 0.0);
        float shine = pow(max(dot(n, vec3(-0.27, 0.27, 0.924)), 0.0), 32.0);
        gl_FragColor = vec4(texture2D(picture, uv).rgb * light + shine, 1.0);
    })";

} // namespace

BareSphere::BareSphere(QSize size) {
    m_surface.create();
    if (!m_context.create() || !m_context.makeCurrent(&m_surface))
        throw std::runtime_error("no OpenGL");
    m_framebuffer.emplace(size, QOpenGLFramebufferObject::Depth);
    QImage picture(512, 512, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    m_texture.emplace(picture);
    m_texture->setMinMagFilters(QOpenGLTexture::LinearMipMapNearest, QOpenGLTexture::Linear);
    m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexProgram);
    m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentProgram);

    constexpr int kSteps = 32;
    constexpr float kStep = std::numbers::pi_v<float> / kSteps;
    std::vector<QVector2D> angles;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j)
            angles.insert(angles.end(), {{2 * kStep * i, kStep * j}, {2 * kStep * (i + 1), kStep * j}});
    m_vertexCount = static_cast<int>(angles.size());
    m_vertices.create();
    m_vertices.bind();
    m_vertices.allocate(angles.data(), m_vertexCount * sizeof(QVector2D));

    m_program.bind();
    m_program.enableAttributeArray("angles");
    m_program.setAttributeBuffer("angles", GL_FLOAT, 0, 2);
    m_program.setUniformValue("extent", 0.85f * size.height() / size.width(), 0.85f);
    m_texture->bind();
}

BareSphere::~BareSphere() { m_context.makeCurrent(&m_surface); }

QImage BareSphere::Draw() {
    if (QOpenGLContext::currentContext() != &m_context)
        m_context.makeCurrent(&m_surface);
    QOpenGLFunctions* gl = m_context.functions();
    m_framebuffer->bind();
    gl->glViewport(0, 0, m_framebuffer->width(), m_framebuffer->height());
    gl->glEnable(GL_DEPTH_TEST);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl->glDrawArrays(GL_TRIANGLE_STRIP, 0, m_vertexCount);
    return m_framebuffer->toImage();
}
