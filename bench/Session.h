#pragma once

#include "host/model/Previews.h"
#include "workbench/Workbench.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractSlider;

/// The workbench, laid out as its user has it, for one measurement.
class Session {
public:
    /// Returns once the workbench has drawn its thumbnails.
    Session();

    const Sample& SampleNamed(std::string_view name) const;
    /// Selects the sample, opens the edition that suits it, and waits until it is on screen.
    void Edit(const Sample& sample);
    /// Selects the sample, which the 3D view then shows. Gives the view.
    QWidget* View(const Sample& sample);
    /// The 3D view in the middle of the window.
    QWidget* View() const;
    VYRIMaterialDomainNav* Pictures() const { return m_pictures; }

    /// The visible widget of that name, or its first child that is a `Q`; throws when there is none.
    template <class Q = QWidget> static Q* Find(const QString& name) {
        QWidget* widget = FindWidget(name);
        auto* found = qobject_cast<Q*>(widget);
        return found ? found : widget->findChild<Q*>();
    }
    static void Click(const QString& name);
    /// Lets layouts, painting and delayed destructions happen.
    static void Settle();
    /// Returns when the widget has next been painted.
    static void AwaitPaint(QWidget* widget);
    /// Returns when each of the widgets has been painted since the call.
    static void AwaitPaints(const std::vector<QWidget*>& widgets);

private:
    /// Null when there is none.
    static QWidget* ShownWidget(const QString& name);
    static QWidget* FindWidget(const QString& name);

    Workbench m_workbench;
    VYRVar<VYRIMaterialDomainNav> m_pictures;
};

/// Holds a slider's handle down with the pointer, as a user drags it.
class SliderHand {
public:
    explicit SliderHand(QAbstractSlider* slider);
    ~SliderHand();
    /// Moves the pointer by one step of the slider, back and forth.
    void Step();

private:
    QAbstractSlider* m_slider;
    QPoint m_pressed, m_stepped;
    bool m_isAway = false;
};

/// Lets the events come until `isDone`, and gives the milliseconds in which there was something to do:
/// the time spent waiting for a timer or for the display is left out.
double BusyMilliseconds(const std::function<bool()>& isDone);

/// Tells whether the widget has been painted after a rest: a viewer smooths its picture so.
class RestedPaint : public QObject {
public:
    explicit RestedPaint(QWidget* widget);
    /// Forgets the paints until now.
    void Reset() {
        m_lastPaint.invalidate();
        m_isSeen = false;
    }
    bool IsSeen() const { return m_isSeen; }

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    QElapsedTimer m_lastPaint;
    bool m_isSeen = false;
};

/// What a process has in memory.
double ResidentMegabytes(qint64 processId);
