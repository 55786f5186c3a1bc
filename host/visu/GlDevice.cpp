/*
 * Owns a single offscreen OpenGL context and the caches of what was uploaded to it: framebuffers,
 * textures, meshes, programs and kept drawings. Get or Existing comes first, since both make the
 * context current, which the other calls need; BeginPicture then selects the target that Kept and
 * ReadPicture work on. The caches other than the programs are lists with the most recently used
 * entry in front, so a lookup leaves its result at the front and eviction takes from the back.
 * Collect frees meshes and textures whose sources are gone.
 */
#include "host/visu/GlDevice.h"

#include "host/core/System.h"

#include <QCoreApplication>

namespace {

// A picture above its limit is refused, while a texture above its limit is scaled down.
constexpr int kLargestPicture = 8192, kLargestTexture = 2048;
constexpr std::size_t kFramebuffersKept = 4;
constexpr qsizetype kTextureBytes = 256 << 20;
/// Drawings that come back unchanged: the backgrounds of a viewer and of its smoother pictures, of
/// thumbnails, and of a preview in an editor.
constexpr std::size_t kDrawingsKept = 4;
// About 4.2 million pixels; a larger picture is drawn afresh each time instead of being copied.
constexpr qsizetype kKeptPixels = 2048 * 2048;
/// Below this, shading the drawing again costs less than copying it: the software renderer waits for the
/// frame being drawn before it samples a texture that was once drawn into, and that wait outgrows the
/// shading of a small picture once the context has drawn many others.
constexpr qsizetype kFewestKeptPixels = 512 * 512;

GlDevice* g_device = nullptr;

/// Moves the matching element to the front; false when there is none.
template <class T, class Matches> bool BringToFront(std::list<T>& list, Matches matches) {
    // Splicing relinks the list node without moving the element, which matters because the Qt
    // OpenGL objects in these lists cannot be copied. Callers read the match from the front
    // afterwards.
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end())
        return false;
    list.splice(list.begin(), list, found);
    return true;
}

// The offset counts floats, not vertices. An offset outside the array, a negative one included,
// throws from at().
QVector3D VectorAt(const std::vector<float>& floats, int offset) {
    return {floats.at(offset), floats.at(offset + 1), floats.at(offset + 2)};
}

// A strip of n entries gives n - 2 triangles. Their winding alternates along a strip, so each one
// is compared with the normal of its first corner and turned round if it faces away. Dividing by 3
// makes vertex numbers of float offsets: the strip 0, 3, 6, 9 yields the vertices 0, 1, 2 and 1,
// 2, 3, before any swap. A triangle without area has a zero product and stays as it is.
std::vector<GLuint> TrianglesOf(const VYR3DFaceGP& face) {
    std::vector<GLuint> indices;
    for (const std::vector<int>& strip : face.strips)
        for (std::size_t i = 0; i + 2 < strip.size(); ++i) {
            int a = strip[i], b = strip[i + 1], c = strip[i + 2];
            const QVector3D corner = VectorAt(face.positions, a);
            const QVector3D front = QVector3D::crossProduct(VectorAt(face.positions, b) - corner,
                                                            VectorAt(face.positions, c) - corner);
            if (QVector3D::dotProduct(front, VectorAt(face.normals, a)) < 0)
                std::swap(b, c);
            indices.insert(indices.end(), {GLuint(a / 3), GLuint(b / 3), GLuint(c / 3)});
        }
    return indices;
}

} // namespace

GlDevice* GlDevice::Get() {
    static bool tried = false;
    // The flag is set before the attempt, so a failed start is reported once and later calls
    // return null without trying again.
    if (!std::exchange(tried, true)) {
        std::unique_ptr<GlDevice> device(new GlDevice);
        if (device->Start()) {
            g_device = device.release();
            // The pointer is cleared before the destructor runs, so Existing returns null from
            // then on.
            qAddPostRoutine([] { delete std::exchange(g_device, nullptr); });
        } else {
            kRenderTrace.Error("OpenGL 3.3 is not available");
        }
    }
    return Existing();
}

GlDevice* GlDevice::Existing() {
    if (!g_device || QOpenGLContext::currentContext() == &g_device->m_context)
        return g_device;
    // Another context may have become current since the last call, so this one is made current
    // again; null if that fails.
    return g_device->m_context.makeCurrent(&g_device->m_surface) ? g_device : nullptr;
}

// The order matters: the surface takes the format that the context really got, and the functions
// can be resolved only once the context is current on it. A context below 3.3 counts as a failure.
bool GlDevice::Start() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    m_context.setFormat(format);
    if (!m_context.create() || m_context.format().version() < format.version())
        return false;
    m_surface.setFormat(m_context.format());
    m_surface.create();
    if (!m_context.makeCurrent(&m_surface))
        return false;
    initializeOpenGLFunctions();
    return m_noVertices.create();
}

// The members free their objects as they go, and the context takes the textures with it.
GlDevice::~GlDevice() {
    // The surface and the context are declared before the other members and so are destroyed after
    // them; the context must be current while those members free their OpenGL objects.
    if (m_context.isValid() && m_surface.isValid())
        m_context.makeCurrent(&m_surface);
}

bool GlDevice::BeginPicture(QSize size) {
    if (size.isEmpty() || size.width() > kLargestPicture || size.height() > kLargestPicture)
        return false;
    // Nothing is cleared here, so a framebuffer that is reused still holds its earlier picture. A
    // fifth size evicts the one unused for longest.
    if (!BringToFront(m_framebuffers,
                      [size](const auto& framebuffer) { return framebuffer.size() == size; })) {
        if (m_framebuffers.size() == kFramebuffersKept)
            m_framebuffers.pop_back();
        m_framebuffers.emplace_front(size, QOpenGLFramebufferObject::Depth);
    }
    glViewport(0, 0, size.width(), size.height());
    return m_framebuffers.front().bind();
}

// Row 0 of the image receives the framebuffer's row at y 0, which OpenGL counts as the bottom;
// nothing is flipped here. The result is null when the image cannot be allocated.
QImage GlDevice::ReadPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    if (!picture.isNull())
        glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE, picture.bits());
    return picture;
}

QOpenGLShaderProgram* GlDevice::UseProgram(const char* name, const QByteArray& definitions) {
    // Each set of definitions makes a program of its own. One that fails to link stays in the map,
    // so the error is logged once and later calls return null.
    const auto [entry, isNew] = m_programs.try_emplace(name + definitions);
    QOpenGLShaderProgram& program = entry->second;
    if (isNew) {
        const auto source = VYRReadTextFile(VYRGetDataPath(std::string("shaders/") + name + ".glsl"));
        const QByteArray body = definitions + QByteArray::fromStdString(source.value_or(""));
        // The version line has to come first in GLSL, so it precedes the definitions. Both stages
        // share one source, and VERTEX tells them apart.
        program.addShaderFromSourceCode(QOpenGLShader::Vertex, "#version 330 core\n#define VERTEX\n" + body);
        program.addShaderFromSourceCode(QOpenGLShader::Fragment, "#version 330 core\n" + body);
        if (!program.link())
            kRenderTrace.Error("The program %s does not compile: %s", name, program.log().toStdString());
    }
    return program.isLinked() && program.bind() ? &program : nullptr;
}

void GlDevice::BindTexture(int unit, const QImage& image, bool repeatS, bool repeatT) {
    glActiveTexture(GL_TEXTURE0 + unit);
    // The stored image shares its pixels with the caller's, so the cache key stays valid for as
    // long as the entry lives. An image that was modified has a new key and is uploaded again.
    const bool isKnown =
        BringToFront(m_textures, [&](const Texture& t) { return t.source.cacheKey() == image.cacheKey(); });
    if (!isKnown)
        glGenTextures(1, &m_textures.emplace_front(Texture{image}).id);
    glBindTexture(GL_TEXTURE_2D, m_textures.front().id);
    if (!isKnown)
        Upload(image);
    // Wrapping belongs to the texture, so it is set at every bind: one image may repeat in one use
    // and be clamped in the next.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeatS ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeatT ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GlDevice::Upload(const QImage& image) {
    // Each side is limited by itself: 4096 x 1024 becomes 2048 x 1024. Texture coordinates run
    // from 0 to 1 whatever the size, so the picture still fits.
    const QSize size = image.size().boundedTo({kLargestTexture, kLargestTexture});
    QImage pixels = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixels.convertTo(pixels.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 pixels.constBits());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void GlDevice::DrawFace(const VYRFacePtr& face) {
    // A face is known by its identity, not its values. An expired pointer locks to null, so a new
    // face at an old address is not mistaken for the former one.
    if (!BringToFront(m_meshes, [&](const Mesh& mesh) { return mesh.source.lock() == face; })) {
        m_meshes.emplace_front().source = face;
        Upload(*face, m_meshes.front());
    }
    m_meshes.front().layout.bind();
    glDrawElements(GL_TRIANGLES, m_meshes.front().indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlDevice::Upload(const VYR3DFaceGP& face, Mesh& mesh) {
    const auto fill = [](QOpenGLBuffer& buffer, const auto& values) {
        buffer.create();
        buffer.bind();
        buffer.allocate(values.data(), static_cast<int>(values.size() * sizeof(values[0])));
    };
    std::vector<float> vertices = face.positions;
    vertices.insert(vertices.end(), face.normals.begin(), face.normals.end());
    const std::vector<GLuint> indices = TrianglesOf(face);
    mesh.indexCount = static_cast<int>(indices.size());
    mesh.layout.create();
    // The vertex array is bound before the buffers, since it records the index buffer that is
    // bound while it is active.
    mesh.layout.bind();
    fill(mesh.vertices, vertices);
    fill(mesh.indices, indices);
    for (const GLuint attribute : {0, 1}) {
        // The buffer holds all positions, then all normals. For a cube, 24 vertices make 72
        // floats, so the normals begin at byte 288.
        const std::size_t offset = attribute * face.positions.size() * sizeof(float);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
    }
}

void GlDevice::DrawQuad() {
    // The core profile draws nothing without a bound vertex array, even when no attribute is read.
    m_noVertices.bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Needs a successful BeginPicture before it, as it reads the front framebuffer. At 1024 x 1024 the
// first call with a key notes it and returns 0, the second draws the copy, and later ones reuse it
// until four other drawings have pushed it out.
GLuint GlDevice::Kept(const QByteArray& key, const std::function<void()>& draw) {
    QOpenGLFramebufferObject& picture = m_framebuffers.front();
    const QSize size = picture.size();
    if (qsizetype{size.width()} * size.height() < kFewestKeptPixels)
        return 0;
    if (!BringToFront(m_kept,
                      [&](const KeptDrawing& kept) { return kept.size == size && kept.key == key; })) {
        if (m_kept.size() == kDrawingsKept)
            m_kept.pop_back();
        KeptDrawing& kept = m_kept.emplace_front();
        kept.key = key;
        kept.size = size;
        return 0;
    }
    KeptDrawing& kept = m_kept.front();
    if (!kept.copy) {
        if (qsizetype{size.width()} * size.height() > kKeptPixels)
            return 0;
        kept.copy.emplace(size);
        kept.copy->bind();
        draw();
        // The copy was the target during the drawing, so the picture must be bound again. The
        // viewport needs no change because both have the same size.
        picture.bind();
    }
    return kept.copy->texture();
}

void GlDevice::DrawBehind(GLuint texture) {
    QOpenGLShaderProgram* program = UseProgram("Kept");
    if (!program)
        return;
    // This replaces whatever texture was bound to unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    program->setUniformValue("kept", 0);
    DrawQuad();
}

void GlDevice::Collect() {
    m_meshes.remove_if([](const Mesh& mesh) { return mesh.source.expired(); });
    qsizetype bytes = 0;
    m_textures.remove_if([&](const Texture& texture) {
        // A detached image is referenced by this list alone, so nobody else can ask for it again.
        // The walk starts at the most recently used, so the limit drops the oldest. The sum is
        // tested before adding, so the texture that crosses the limit still stays.
        const bool isKept = !texture.source.isDetached() && bytes <= kTextureBytes;
        if (isKept)
            bytes += std::min(texture.source.sizeInBytes(), qsizetype{4} * kLargestTexture * kLargestTexture);
        else
            glDeleteTextures(1, &texture.id);
        return !isKept;
    });
}

void VYRRbaRepLifeCycle::Purge() {
    // Existing rather than Get, so that a purge does not create a context; it also makes the
    // context current, as the deletions need.
    if (GlDevice* device = GlDevice::Existing())
        device->Collect();
}
