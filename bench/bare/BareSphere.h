#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <optional>

/// The reference for everything that draws: one lit and textured sphere that fills the picture's height,
/// in plain Qt and OpenGL, without any code of the host.
class BareSphere {
public:
    explicit BareSphere(QSize size);
    ~BareSphere();
    /// Draws it and reads it back.
    QImage Draw();

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::optional<QOpenGLFramebufferObject> m_framebuffer;
    std::optional<QOpenGLTexture> m_texture;
    QOpenGLShaderProgram m_program;
    QOpenGLBuffer m_vertices;
    int m_vertexCount = 0;
};

inline constexpr QSize kViewSize(300, 200);
