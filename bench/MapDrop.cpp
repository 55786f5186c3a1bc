/*
 * Times the drop of eleven map files on the main window and the click on OK, against decoding and
 * uploading the same files in a bare OpenGL context. Both sides take their files from Maps, which
 * writes them at its first call. The product's side gives them new dates before each turn, and
 * afterwards checks with the clock stopped that each slot got its map.
 */
#include "bench/Figure.h"
#include "bench/Session.h"
#include "host/core/System.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDropEvent>
#include <QMimeData>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <QUrl>

#include <stdexcept>

namespace {

// Each name is used twice: "normal" names the file wood_normal.png and the parameter
// default_slot_normal, which must be connected after the drop. The figure's name states their
// number.
constexpr const char* kSlots[] = {"diffuse_color",
                                  "specular_color",
                                  "specular_glossiness",
                                  "specular_anisotropy_direction",
                                  "transparency",
                                  "ambient_occlusion",
                                  "clarity",
                                  "normal",
                                  "height",
                                  "opacity",
                                  "emissive_color"};

/// One PNG file for each slot, written once.
const QStringList& Maps() {
    // Static, because the folder deletes its files when it is destroyed: they have to last through
    // all turns of both sides.
    static const QTemporaryDir folder;
    static const QStringList files = [] {
        const QString first = folder.filePath("wood.png");
        QImage(VYRGetDataPath("samples/wood_diffuse_color.png").c_str())
            .scaled(2048, 2048, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(first);
        QStringList copies;
        // The image is scaled and encoded once and then copied, so the files differ in path but
        // not in content.
        for (const char* slot : kSlots)
            QFile::copy(first, copies.emplace_back(folder.filePath(QString("wood_%1.png").arg(slot))));
        return copies;
    }();
    return files;
}

/// A file of another date is new to the host's cache.
QList<QUrl> UnseenMaps() {
    // Counts on across turns and repetitions, so no date comes back: the first call gives the
    // eleven files seconds 1 to 11, the second 12 to 22.
    static qint64 date = 0;
    QList<QUrl> urls;
    for (const QString& path : Maps()) {
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            file.setFileTime(QDateTime::fromSecsSinceEpoch(++date), QFile::FileModificationTime);
        urls.append(QUrl::fromLocalFile(path));
    }
    return urls;
}

// Plays the drop without a pointer, by sending the window the enter event and then the drop, as Qt
// does in a real drag. sendEvent returns only once the event is handled, so the data can live on
// the stack.
void Drop(QWidget* window, const QList<QUrl>& files) {
    QMimeData data;
    data.setUrls(files);
    QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    QApplication::sendEvent(window, &drop);
    Session::Settle();
}

void DropAndAccept(benchmark::State& state) {
    Session session;
    const Sample& sample = session.SampleNamed("Blue satin");
    VYRFrmContext::GetContext()->SetWorkbenchName("VYRMRCWorkbench");
    QWidget* window = Session::Find("MainWindow");

    for (auto _ : state) {
        // Opening the edition and dating the files are preparation, and stay out of the time.
        state.PauseTiming();
        session.Edit(sample);
        const QList<QUrl> files = UnseenMaps();
        state.ResumeTiming();

        Drop(window, files);
        Session::Find("MatChoicePanel")->findChild<QAbstractButton*>("OK")->click();
        Session::Settle();

        // The check is not timed either. It is needed because a turn that left out a map would do
        // less work and look fast.
        state.PauseTiming();
        const auto shader = VYRQuery<VYRIRenderingMaterial>(sample.material)->GetShader();
        for (const char* slot : kSlots)
            if (!VYRFindParameter(shader, std::string("default_slot_") + slot)->GetConnectedShader())
                throw std::runtime_error("not every map was connected");
        Session::Click("Cancel");
        // The clock has to run again here, as the next turn begins by pausing it.
        state.ResumeTiming();
    }
}

/// What the user waits for until the 3D view shows the maps: each file decoded once and uploaded as a
/// texture with its smaller levels, as the view does, in a bare OpenGL context.
void DecodeAndUploadEachOnce(benchmark::State& state) {
    // Fetched before the loop, so that writing the files is not timed.
    const QStringList& files = Maps();
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        throw std::runtime_error("no OpenGL");
    QOpenGLFunctions* gl = context.functions();
    for (auto _ : state)
        for (const QString& file : files) {
            QImage map(file);
            if (map.isNull())
                throw std::runtime_error("a map cannot be read");
            // Both formats hold 32 bits a pixel, which on a little-endian machine lie in memory as
            // GL_BGRA bytes. Rows then have no padding, 2048 x 4 = 8192 bytes each, and upload as
            // they are.
            map.convertTo(map.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            GLuint texture = 0;
            gl->glGenTextures(1, &texture);
            gl->glBindTexture(GL_TEXTURE_2D, texture);
            gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, map.width(), map.height(), 0, GL_BGRA,
                             GL_UNSIGNED_BYTE, map.constBits());
            gl->glGenerateMipmap(GL_TEXTURE_2D);
            // OpenGL may only queue the upload and the smaller levels; waiting here brings that
            // work into the time.
            gl->glFinish();
            gl->glDeleteTextures(1, &texture);
        }
}

// Timed only wraps the functions, so nothing is measured during static initialisation. With the
// default single round the reference runs first. At 1000 ms for it, the drop may take up to 1300
// ms.
const bool kAdded = AddFigure({.name = "dropping eleven 2048 x 2048 maps and OK",
                               .measured = Timed(DropAndAccept),
                               .reference = Timed(DecodeAndUploadEachOnce),
                               .target = 1.3});

} // namespace
