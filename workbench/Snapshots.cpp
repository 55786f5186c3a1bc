/*
 * Drives the workbench as a user would: it selects a sample, starts a command, clicks buttons by
 * object name and grabs the window around a named widget. Photographer does the single steps, and
 * the Shoot functions string them into scenes. A step that fails is reported and remembered while
 * the remaining scenes go on, and the final result tells whether any failed. The editions are
 * cancelled at the end of their scenes, because the next one searches the same application for
 * widgets by name.
 */
#include "workbench/Snapshots.h"

#include "host/core/System.h"
#include "host/frame/Drops.h"
#include "workbench/Workbench.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>

#include <iostream>

namespace {

// `m_allWritten` starts true and is cleared by Fail alone; nothing sets it again, so one failure
// decides the result.
class Photographer {
public:
    Photographer(Workbench& workbench, const QString& folder) : m_workbench(workbench), m_folder(folder) {}
    bool AllWritten() const { return m_allWritten; }

    // The selection comes first, since Start works on the selected sample.
    void Open(std::string_view sample, std::string_view header) {
        m_workbench.Select(sample);
        m_workbench.Start(header);
    }

    void Click(const QString& name) {
        if (auto* button = qobject_cast<QAbstractButton*>(Find(name)))
            button->click();
    }

    /// Writes the window that holds the widget of that name.
    void Shoot(const QString& name, const QString& file) {
        // Long enough for the views to smooth their edges.
        QEventLoop rest;
        // A local event loop lets timers and redraws run during the wait, which a plain sleep
        // would hold up.
        QTimer::singleShot(400, &rest, &QEventLoop::quit);
        rest.exec();
        if (QWidget* widget = Find(name))
            Save(widget->window()->grab(), file);
    }

    void Save(const QPixmap& picture, const QString& file) {
        // The suffix also picks the format: QPixmap::save goes by the file name when it is given
        // none.
        const QString path = m_folder.filePath(file + ".png");
        if (picture.save(path))
            std::cout << "Wrote " << path.toStdString() << '\n';
        else
            Fail("cannot write " + path);
    }

    void Close(const QString& name) {
        if (QWidget* widget = Find(name))
            widget->close();
    }

    // Returns the first visible widget of that name. Several editors have a "Cancel", and a hidden
    // one must not be taken for the one on screen. A null result has already been reported, so
    // callers just skip their step.
    QWidget* Find(const QString& name) {
        // Layouts, delayed destructions and redraws each take a turn of the event loop.
        for (int turn = 0; turn < 5; ++turn)
            QApplication::processEvents();
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        Fail(name + " did not open");
        return nullptr;
    }

    void Fail(const QString& reason) {
        std::cerr << "workbench: " << reason.toStdString() << '\n';
        m_allWritten = false;
    }

private:
    Workbench& m_workbench;
    QDir m_folder;
    bool m_allWritten = true;
};

void ShootThumbnails(Workbench& workbench, Photographer& camera) {
    constexpr int kSide = 200, kCaption = 26, kColumns = 4;
    // A copy, so that samples can be erased below without touching the workbench's own.
    std::vector<Sample> samples = workbench.Samples();
    // Runs before the erase, while an index still equals a row of the list. It also fills in icons
    // that the delayed drawing has not reached, so that the picture of the main window has them.
    for (int row = 0; row < std::ssize(samples); ++row)
        workbench.RenewThumbnail(row);
    std::erase_if(samples, [](const Sample& sample) { return !sample.reference; });

    const int count = static_cast<int>(samples.size());
    // Rounds the number of rows up: 12 samples give (12 + 3) / 4 = 3 rows, a sheet of 800 by 678
    // pixels.
    QPixmap sheet(kColumns * kSide, (count + kColumns - 1) / kColumns * (kSide + kCaption));
    // A new pixmap has undefined content; this makes it white.
    sheet.fill();
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        // Sample 5 lands in column 1 of row 1, at (200, 226).
        const QPoint corner(i % kColumns * kSide, i / kColumns * (kSide + kCaption));
        const QString name = QString::fromStdString(samples[i].name);
        const QPixmap thumbnail = workbench.Thumbnail(samples[i], kSide);
        // A missing thumbnail fails the run, yet its caption is still drawn and marks the gap.
        if (thumbnail.isNull())
            camera.Fail("no thumbnail of " + name);
        painter.drawPixmap(corner, thumbnail);
        painter.drawText(QRect(corner + QPoint(0, kSide), QSize(kSide, kCaption)), Qt::AlignCenter, name);
    }
    camera.Save(sheet, "thumbnails");
}

void ShootImmersiveEdition(Photographer& camera) {
    camera.Open("Bricks", "EditMaterialMenu");
    camera.Shoot("BasicMaterialLayout", "basic-editor");
    camera.Click("Cancel");

    camera.Open("Blue satin", "EditMaterialMenu");
    camera.Shoot("ShaderParameters", "shader-editor");
    // Taken from the same edition as the picture before, so Cancel follows both.
    camera.Shoot("PreviewiID", "mpm-preview");
    camera.Click("Cancel");

    camera.Open("Chrome", "EditMaterialMenu");
    camera.Click("ReflectivityButton");
    camera.Shoot("ReflectivityImagePanel", "reflection-dialog");
    camera.Click("Cancel");

    camera.Open("Bricks", "EditMaterialInPanel");
    camera.Shoot("RenderingMatEditionPanel", "floating-panel");
    camera.Click("CancelButton");
}

void ShootClassicEdition(Photographer& camera) {
    constexpr std::pair<const char*, const char*> kEditions[] = {
        {"Red plastic", "classic-basic"},      {"Marble", "classic-marble"},
        {"Chessboard", "classic-chessboard"},  {"Car paint", "classic-car-paint"},
        {"Glazed tiles", "classic-real-time"},
    };
    // The first text is the start of a sample's name, the second the file name without its suffix.
    for (const auto& [sample, file] : kEditions) {
        camera.Open(sample, "LiveEditMaterial");
        camera.Shoot("VYRRmaRenderingMaterialDialog", file);
        camera.Click("Cancel");
    }
}

// Works under the Scene workbench and goes back to the plain one at the end. The maps are offered
// after Open, because they go to the edition in progress.
void ShootMapDialogs(Workbench& workbench, Photographer& camera) {
    workbench.SetWorkbenchName("SceneWorkbench");
    camera.Open("Blue satin", "EditMaterialMenu");
    for (const char* file : {"wood_diffuse_color.png", "wood_normal.png", "wood_height.png"})
        Workbench::ChangeMap(VYRGetDataPath("samples/") + file);
    camera.Shoot("MatChoicePanel", "change-map-dialog");
    camera.Close("MatChoicePanel");

    camera.Click("MapChooserButton");
    // Sends the layout the notification of a dropped file, so no mouse drag is needed.
    for (const char* file : {"wood_normal.png", "inlay.svg"})
        VYRFrmLayout::GetCurrentLayout()->DispatchCallbacks(
            VYRRbaUIEvents::TEXTURE_DROPPED, VYRRbaUIFileDropNotification(VYRGetDataPath("samples/") + file));
    camera.Shoot("MatChoicePanel", "map-chooser");
    camera.Click("TextureButton1");
    camera.Shoot("SVGGroupChoiceDialog", "svg-layer-dialog");
    // The inner dialog is closed before the edition beneath it is cancelled.
    camera.Close("SVGGroupChoiceDialog");
    camera.Click("Cancel");
    workbench.SetWorkbenchName("PlainWorkbench");
}

} // namespace

bool WriteSnapshots(Workbench& workbench, const QString& folder) {
    QDir().mkpath(folder);
    Photographer camera(workbench, folder);
    ShootThumbnails(workbench, camera);
    // Taken before any scene selects a sample, so it shows the window with its first row current.
    camera.Shoot("MainWindow", "main-window");
    ShootImmersiveEdition(camera);
    ShootClassicEdition(camera);
    ShootMapDialogs(workbench, camera);
    return camera.AllWritten();
}
