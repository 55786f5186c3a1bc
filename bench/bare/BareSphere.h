#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QTimer>
#include <QWidget>

#include <map>
#include <optional>

/// The reference for everything that draws: the least program that draws the picture of a preview, in
/// plain Qt and OpenGL, without any code of the host. A textured sphere that fills the picture's smaller
/// side, lit by its lights with their highlights, stands on a ground whose grid fades into a sky, with its
/// soft shadow under it. Like the host it draws off screen and reads the picture back, shades the background
/// only where the sphere leaves it bare, draws upside down so that the rows come back in the order that
/// a picture wants, and keeps the background of a picture of the sizes at which the host keeps one, to
/// copy it from the second picture of that size on.
class BareSphere {
public:
    /// What stands on the ground.
    enum class Objects {
        Sphere,
        /// A sphere between a cube and a cylinder, each with its shadow, as a material's preview in the
        /// classic dialog shows it.
        Preview
    };
    /// A viewer has three lights, the thumbnail studio four.
    explicit BareSphere(int lights = 3, Objects objects = Objects::Sphere);
    ~BareSphere();
    /// Draws it at that size and reads it back.
    QImage Draw(QSize size);

private:
    /// What is kept for one size of picture.
    struct Target {
        std::optional<QOpenGLFramebufferObject> picture, background;
        int draws = 0;
    };

    /// `extent` is the picture's size over its smaller side.
    void DrawBackground(QVector2D extent);

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::map<std::pair<int, int>, Target> m_targets;
    std::optional<QOpenGLTexture> m_texture;
    /// An object: a mesh of the buffer, and where it stands in the picture, its size the last.
    struct Placed {
        int first, count;
        QVector3D place;
    };
    std::vector<Placed> m_placed;
    QOpenGLShaderProgram m_sphere, m_background, m_copy;
    QOpenGLBuffer m_vertices, m_corners;
};

/// The same picture in a widget, shown as a viewer shows it: drawn anew when asked and when resized, and
/// smoothed a moment after the last change by drawing it twice as wide and high and scaling it down.
class BarePicture : public QWidget {
public:
    explicit BarePicture(QWidget* parent = nullptr,
                         BareSphere::Objects objects = BareSphere::Objects::Sphere);
    /// Draws it anew at the next paint.
    void Redraw() { Request(1); }

protected:
    void resizeEvent(QResizeEvent*) override { Request(1); }
    void paintEvent(QPaintEvent*) override;

private:
    void Request(int samples);

    BareSphere m_sphere;
    QImage m_picture;
    /// Along each side of a pixel; 0 while the picture is up to date.
    int m_wantedSamples = 1;
    QTimer m_rest;
};
