#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QWidget>

#include <optional>

/// The reference for everything that draws: the least program that draws the picture of a preview, in
/// plain Qt and OpenGL, without any code of the host. A textured sphere that fills the picture's height,
/// lit by three lights with their highlights, stands on a ground whose grid fades into a sky, with its
/// soft shadow under it. Like the host it draws off screen and reads the picture back, shades the
/// background only where the sphere leaves it bare, and draws upside down so that the rows come back in
/// the order that a picture wants.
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
    QOpenGLShaderProgram m_sphere, m_background;
    QOpenGLBuffer m_vertices, m_corners;
    int m_vertexCount = 0;
};

/// The same picture in a widget, drawn anew at each paint as a viewer does.
class BarePicture : public QWidget {
public:
    explicit BarePicture(QSize size);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    BareSphere m_sphere;
};

inline constexpr QSize kViewSize(300, 200);
