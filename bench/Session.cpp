/*
 * Drives the workbench inside the benchmark's own process and waits for what it shows. Widgets are
 * reached by object name, and the waiting loops turn the Qt event loop themselves until a
 * condition holds or the deadline makes them throw, so they belong on the GUI thread. A Session
 * comes first, since it builds the window in which the other helpers click, drag and watch for
 * paints.
 */
#include "bench/Session.h"

#include "host/core/Dictionary.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMainWindow>
#include <QPaintEvent>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QThread>

#include <cmath>
#include <fstream>

namespace {

constexpr int kLongestWaitMilliseconds = 5000;

/// How many samples show no thumbnail: the workbench draws them one by one once it has opened, and the
/// object without material keeps its blank icon.
int BlankIcons(const QListWidget& list) {
    int blank = 0;
    for (int row = 0; row < list.count(); ++row) {
        const QImage icon = list.item(row)->icon().pixmap(list.iconSize()).toImage();
        // The null test comes first, as an empty image has no middle pixel to read. That one pixel
        // decides: transparent there counts as blank.
        blank += icon.isNull() || icon.pixelColor(icon.rect().center()).alpha() == 0;
    }
    return blank;
}

} // namespace

Session::Session()
    : m_pictures(
          VYRQuery<VYRIMaterialDomainNav>(VYRCreateLateTypeObject("Rendering_MaterialDomainManager"))) {
    const auto* list = Find<QListWidget>("Samples");
    // These samples stay blank for good, so the wait ends at their number and not at zero: with
    // one of them among ten, nine icons must be drawn.
    const auto withoutMaterial =
        std::ranges::count_if(m_workbench.Samples(), [](const Sample& sample) { return !sample.reference; });
    for (const QDeadlineTimer deadline(kLongestWaitMilliseconds); BlankIcons(*list) > withoutMaterial;
         QThread::msleep(5)) {
        if (deadline.hasExpired())
            throw std::runtime_error("the workbench draws no thumbnails");
        Settle();
    }
    Settle();
}

const Sample& Session::SampleNamed(std::string_view name) const {
    return FindSample(m_workbench.Samples(), name);
}

// A visible widget called Cancel stands for the opened edition, so none may still be showing from
// an earlier one, or the loop ends at once on that.
void Session::Edit(const Sample& sample) {
    m_workbench.Select(sample.name);
    m_workbench.Start("EditMaterialMenu");
    // The classic dialog's command builds it once the command that started it has returned.
    QWidget* cancel = nullptr;
    for (const QDeadlineTimer deadline(kLongestWaitMilliseconds); !(cancel = ShownWidget("Cancel"));
         QApplication::processEvents())
        if (deadline.hasExpired())
            throw std::runtime_error("no edition opened on " + sample.name);
    AwaitPaint(cancel);
}

QWidget* Session::View(const Sample& sample) {
    m_workbench.Select(sample.name);
    Settle();
    return View();
}

QWidget* Session::View() const { return m_workbench.Window()->centralWidget(); }

// Hidden widgets of the same name are passed over. Among several visible ones the first in Qt's
// list wins, and that list has no promised order.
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
    // Handling an event can post others, such as a layout that asks for a repaint, so one turn is
    // not enough.
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
}

void Session::AwaitPaint(QWidget* widget) { AwaitPaints({widget}); }

// Asks for no repaint itself, so each widget needs one pending or coming. A widget listed twice is
// satisfied by one paint, and an empty list returns at once.
void Session::AwaitPaints(const std::vector<QWidget*>& widgets) {
    struct Watcher : QObject {
        bool eventFilter(QObject* widget, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                std::erase(unpainted, widget);
            // The widget must still receive its event. The filter sees it first, but the loop
            // below looks at the list only after processEvents has returned, when the painting is
            // over.
            return false;
        }
        std::vector<QObject*> unpainted;
    } watcher;
    watcher.unpainted.assign(widgets.begin(), widgets.end());
    for (QWidget* widget : widgets)
        widget->installEventFilter(&watcher);
    for (const QDeadlineTimer deadline(kLongestWaitMilliseconds); !watcher.unpainted.empty();
         QApplication::processEvents())
        if (deadline.hasExpired())
            throw std::runtime_error(watcher.unpainted.front()->objectName().toStdString() +
                                     " is not painted");
}

SliderHand::SliderHand(QAbstractSlider* slider) : m_slider(slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    option.subControls = QStyle::SC_All;
    const auto rect = [&](QStyle::SubControl part) {
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, part, slider);
    };
    const QRect handle = rect(QStyle::SC_SliderHandle), groove = rect(QStyle::SC_SliderGroove);
    // Step moves the pointer sideways only, and the sum below takes a larger value to lie further
    // right.
    if (slider->orientation() != Qt::Horizontal || slider->invertedAppearance() || handle.isEmpty())
        throw std::runtime_error("a slider that the benchmark cannot drag");
    // Away from the nearer end, by as many pixels as make one step.
    const int span = groove.width() - handle.width(), value = slider->value();
    const int toward = value < slider->maximum() ? 1 : -1;
    // With a range of 0 to 100 over 200 pixels, 50 lies at 100 and 51 at 102, which makes 2
    // pixels. With 0 to 1000, both 500 and 501 lie at 100, and a single pixel is used instead of
    // none.
    const int pixels =
        QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value + toward, span) -
        QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    m_pressed = handle.center();
    m_stepped = m_pressed + QPoint(pixels != 0 ? pixels : toward, 0);
    QTest::mousePress(slider, Qt::LeftButton, {}, m_pressed);
    if (!slider->isSliderDown())
        throw std::runtime_error("the pointer missed the slider's handle");
}

SliderHand::~SliderHand() {
    // Released where the pointer already is, so that letting go does not move the handle again.
    // The slider has to outlive this object.
    QTest::mouseRelease(m_slider, Qt::LeftButton, {}, m_isAway ? m_stepped : m_pressed);
}

void SliderHand::Step() {
    const int before = m_slider->value();
    m_isAway = !m_isAway;
    QTest::mouseMove(m_slider, m_isAway ? m_stepped : m_pressed);
    if (m_slider->value() == before)
        throw std::runtime_error("a move of the pointer did not move the slider");
}

double BusyMilliseconds(const std::function<bool()>& isDone) {
    constexpr int kNap = 1;
    QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance();
    QElapsedTimer timer, idle;
    timer.start();
    qint64 idleNanoseconds = 0;
    for (const QDeadlineTimer deadline(kLongestWaitMilliseconds); !isDone();) {
        if (deadline.hasExpired())
            throw std::runtime_error("what the benchmark waits for does not come");
        // Started before the poll, so that an empty poll and the nap after it both count as idle,
        // for as long as they really took. Of 20 milliseconds with 12 idle, 8 are given.
        idle.start();
        if (!events->processEvents(QEventLoop::AllEvents)) {
            QThread::msleep(kNap);
            idleNanoseconds += idle.nsecsElapsed();
        }
    }
    return (timer.nsecsElapsed() - idleNanoseconds) / 1e6;
}

RestedPaint::RestedPaint(QWidget* widget) { widget->installEventFilter(this); }

bool RestedPaint::eventFilter(QObject*, QEvent* event) {
    // Shorter than a viewer's rest, and longer than any pause between the paints of one change.
    constexpr qint64 kRestMilliseconds = 150;
    if (event->type() == QEvent::Paint) {
        // The first paint after a reset only starts the clock. Paints at 0, 20, 40 and 250 ms
        // leave gaps of 20, 20 and 210, so the last one counts, and the flag then stays until
        // Reset.
        m_isSeen = m_isSeen || (m_lastPaint.isValid() && m_lastPaint.elapsed() >= kRestMilliseconds);
        m_lastPaint.start();
    }
    return false;
}

double ResidentMegabytes(qint64 processId) {
    std::ifstream status("/proc/" + std::to_string(processId) + "/status");
    // Stays NaN when the file cannot be read or has no such line. The kernel counts in kilobytes:
    // 256000 become 250.
    double kilobytes = NAN;
    for (std::string word; status >> word;)
        if (word == "VmRSS:")
            status >> kilobytes;
    return kilobytes / 1024;
}
