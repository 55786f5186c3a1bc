#include "bench/Session.h"

#include "host/core/Dictionary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMainWindow>

#include <cmath>
#include <fstream>

Session::Session()
    : m_pictures(
          VYRQuery<VYRIMaterialDomainNav>(VYRCreateLateTypeObject("Rendering_MaterialDomainManager"))) {
    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(m_window);
    auto* window = static_cast<QMainWindow*>(m_frame.GetMainWindow()->Native());
    window->setCentralWidget(new QWidget);
    window->resize(800, 760);
    m_frame.GetMainWindow()->SetVisible(true);
    Settle();
}

const Sample& Session::SampleNamed(std::string_view name) const { return FindSample(m_samples, name); }

void Session::Edit(const Sample& sample) {
    m_editor.GetCSO()->Empty();
    m_editor.GetCSO()->AddElement(sample.path);
    m_edit.StartCommand();
    // The classic dialog's command builds it once the command that started it has returned.
    QWidget* cancel = nullptr;
    for (const QDeadlineTimer deadline(5000); !(cancel = ShownWidget("Cancel"));
         QApplication::processEvents())
        if (deadline.hasExpired())
            throw std::runtime_error("no edition opened on " + sample.name);
    AwaitPaint(cancel);
}

QWidget* Session::View(const Sample& sample, QSize size) {
    VYRViewer* viewer = m_window->GetViewer();
    VYR3DRep_var rep;
    if (Failed(m_pictures->GetRep(sample.reference, rep)))
        throw std::runtime_error("no geometry on the graphic path");
    viewer->GetMain3DViewpoint()->AddRep(rep, m_pictures);
    viewer->Reframe();
    viewer->Native()->setParent(
        static_cast<QMainWindow*>(m_frame.GetMainWindow()->Native())->centralWidget());
    viewer->Native()->setFixedSize(size);
    viewer->Native()->show();
    Settle();
    return viewer->Native();
}

QWidget* Session::ShownWidget(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

QWidget* Session::FindWidget(const QString& name) {
    if (QWidget* widget = ShownWidget(name))
        return widget;
    throw std::runtime_error("no widget " + name.toStdString());
}

void Session::Click(const QString& name) {
    Find<QAbstractButton>(name)->click();
    Settle();
}

void Session::Settle() {
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
}

void Session::AwaitPaint(QWidget* widget) {
    struct Watcher : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
        bool painted = false;
    } watcher;
    widget->installEventFilter(&watcher);
    for (const QDeadlineTimer deadline(5000); !watcher.painted; QApplication::processEvents())
        if (deadline.hasExpired())
            throw std::runtime_error(widget->objectName().toStdString() + " is not painted");
}

double ResidentMegabytes(qint64 processId) {
    std::ifstream status("/proc/" + std::to_string(processId) + "/status");
    double kilobytes = NAN;
    for (std::string word; status >> word;)
        if (word == "VmRSS:")
            status >> kilobytes;
    return kilobytes / 1024;
}
