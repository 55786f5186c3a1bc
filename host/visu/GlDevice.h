#pragma once

#include "host/core/Trace.h"
#include "host/visu/Reps.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>

#include <functional>
#include <list>
#include <map>
#include <optional>

inline constexpr QENSysTrace kRenderTrace("Renderer");

/// The one OpenGL context, with what has been uploaded to it. Only the renderer includes this file.
class GlDevice : public QOpenGLExtraFunctions {
public:
    /// With its context current; null when there is no OpenGL. It is made on first use and ends with Qt's
    /// application object.
    static GlDevice* Get();
    /// The same, but null also when nothing has been drawn yet.
    static GlDevice* Existing();
    ~GlDevice();

    /// Makes a framebuffer of that size the target; false when there can be none.
    bool BeginPicture(QSize size);
    QImage ReadPicture(QSize size);

    /// Compiles data/shaders/<name>.glsl with those lines in front, once, and binds it. Null on failure.
    QOpenGLShaderProgram* UseProgram(const char* name, const QByteArray& definitions = {});
    /// Uploads the picture, once, and binds it to a unit.
    void BindTexture(int unit, const QImage& image, bool repeatS, bool repeatT);
    /// Uploads the face, once, and draws it with its front to where its normals point.
    void DrawFace(const VYRFacePtr& face);
    /// Draws four vertices for a program that makes a rectangle of them.
    void DrawQuad();
    /// For a drawing that may come back unchanged, such as a viewer's background while only a material
    /// changes; the key names every input of the drawing. The texture of what `draw` drew at the picture's
    /// size under that key, which is kept; from the second time that the key comes, for then it is likely
    /// to come again. 0 the first time, and for a picture too small to gain by a copy: `draw` is then left
    /// to the caller.
    GLuint Kept(const QByteArray& key, const std::function<void()>& draw);
    /// Lays a kept texture wherever the depth is still that of the far plane.
    void DrawBehind(GLuint texture);

    /// Frees the uploads of faces and pictures that are gone, and the pictures beyond the memory limit.
    void Collect();

private:
    struct Texture {
        QImage source;
        GLuint id = 0;
    };
    struct KeptDrawing {
        QByteArray key;
        QSize size;
        std::optional<QOpenGLFramebufferObject> copy;
    };
    struct Mesh {
        std::weak_ptr<const VYR3DFaceGP> source;
        QOpenGLVertexArrayObject layout;
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer}, indices{QOpenGLBuffer::IndexBuffer};
        int indexCount = 0;
    };

    GlDevice() = default;
    bool Start();
    void Upload(const QImage& image);
    void Upload(const VYR3DFaceGP& face, Mesh& mesh);

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    // The most recently used come first.
    std::list<QOpenGLFramebufferObject> m_framebuffers;
    std::list<Texture> m_textures;
    std::list<KeptDrawing> m_kept;
    std::list<Mesh> m_meshes;
    std::map<QByteArray, QOpenGLShaderProgram> m_programs;
    QOpenGLVertexArrayObject m_noVertices;
};
