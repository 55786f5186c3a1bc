#include "bench/Figure.h"
#include "bench/Session.h"
#include "bench/bare/BareSphere.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

struct Editor {
    const char* sample;
    const char* widget;
    bool isDocked;
};
constexpr Editor kPanel{"Bricks", "MaterialEditor", true},
    kClassicDialog{"Marble", "VYRRmaRenderingMaterialDialog", false};

constexpr int kTurnsWithRests = 3;

/// Each turn opens the editor, paints it and closes it.
Measurement Reopening(Editor editor) {
    return [editor] {
        Session session;
        const Sample& sample = session.SampleNamed(editor.sample);
        return Timed([&](benchmark::State& state) {
            for (auto _ : state) {
                session.Edit(sample);
                Session::Click("Cancel");
            }
        })();
    };
}

/// The milliseconds of work in opening and closing, each until the picture that they resize has been
/// drawn anew and then smoothed. The rest before the smoothing is left out, as is any other wait.
double OpenAndClose(QWidget* picture, const std::function<void()>& open, const std::function<void()>& close) {
    RestedPaint rested(picture);
    double milliseconds = 0;
    for (const std::function<void()>* step : {&open, &close}) {
        rested.Reset();
        QElapsedTimer timer;
        timer.start();
        (*step)();
        milliseconds += timer.nsecsElapsed() / 1e6 + BusyMilliseconds([&] { return rested.IsSeen(); });
    }
    return milliseconds;
}

/// Each turn opens the docked panel, which narrows the 3D view, and closes it, which widens the view.
Measurement PanelReopening() {
    return [] {
        Session session;
        const Sample& sample = session.SampleNamed(kPanel.sample);
        QWidget* view = session.View(sample);
        return TimedByHand(
            [&](benchmark::State& state) {
                for (auto _ : state)
                    state.SetIterationTime(
                        OpenAndClose(
                            view, [&] { session.Edit(sample); }, [] { Session::Click("Cancel"); }) /
                        1000);
            },
            kTurnsWithRests)();
    };
}

using Maker = QWidget* (*)(QWidget* parent);
template <class Q> QWidget* Make(QWidget* parent) { return new Q(parent); }
template <class Q> QWidget* MakeWithText(QWidget* parent) { return new Q("Ambient", parent); }

/// A bare widget for each that the editor has. What Qt builds inside a control comes with that control.
void CollectMakers(const QWidget* parent, std::vector<Maker>& makers) {
    for (const QWidget* widget : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<const QLabel*>(widget))
            makers.push_back(MakeWithText<QLabel>);
        else if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
            makers.push_back(MakeWithText<QLineEdit>);
        else if (qobject_cast<const QAbstractButton*>(widget))
            makers.push_back(MakeWithText<QPushButton>);
        else if (qobject_cast<const QAbstractSlider*>(widget))
            makers.push_back([](QWidget* owner) -> QWidget* { return new QSlider(Qt::Horizontal, owner); });
        else if (qobject_cast<const QComboBox*>(widget))
            makers.push_back(Make<QComboBox>);
        else
            makers.push_back(Make<QWidget>), CollectMakers(widget, makers);
    }
}

/// What a bare reopening copies of the editor.
struct Copied {
    QSize size, viewerSize;
    std::vector<Maker> makers;
};

Copied CopyOf(Session& session, Editor editor) {
    session.Edit(session.SampleNamed(editor.sample));
    Copied copied{Session::Find(editor.widget)->size(),
                  editor.isDocked ? session.View()->size() : Session::Find("viewer")->size()};
    CollectMakers(Session::Find(editor.widget), copied.makers);
    Session::Click("Cancel");
    return copied;
}

/// As many bare widgets in one grid, in a dock or a dialog of the editor's size.
class BareEditor {
public:
    BareEditor(Editor editor, const Copied& copied, QMainWindow* window)
        : m_holder(editor.isDocked ? static_cast<QWidget*>(new QDockWidget(window)) : new QDialog(window)) {
        constexpr int kColumns = 6;
        auto* page = editor.isDocked ? new QWidget(m_holder.get()) : m_holder.get();
        auto* grid = new QGridLayout(page);
        grid->setSpacing(2);
        for (int i = 0; const Maker make : copied.makers)
            grid->addWidget(make(page), i / kColumns, i % kColumns), ++i;
        page->setFixedSize(copied.size - QSize(0, 30));
        if (auto* dock = qobject_cast<QDockWidget*>(m_holder.get())) {
            dock->setWidget(page);
            window->addDockWidget(Qt::RightDockWidgetArea, dock);
        }
        m_holder->show();
        Session::AwaitPaint(page);
    }
    ~BareEditor() {
        m_holder.reset();
        Session::Settle();
    }

private:
    std::unique_ptr<QWidget> m_holder;
};

/// The classic dialog's reference: a bare dialog that draws the bare preview once, a sphere between a cube
/// and a cylinder as the dialog's viewer shows them, at the size of that viewer.
Measurement BareDialogReopening() {
    return [] {
        Session session;
        const Copied copied = CopyOf(session, kClassicDialog);
        auto* window = Session::Find<QMainWindow>("MainWindow");
        BareSphere sphere(3, BareSphere::Objects::Preview);
        return Timed([&](benchmark::State& state) {
            for (auto _ : state) {
                sphere.Draw(copied.viewerSize);
                const BareEditor editor(kClassicDialog, copied, window);
            }
        })();
    };
}

/// The panel's reference: a bare dock of the panel's width, beside a bare picture in the middle of the
/// workbench's window that is drawn anew and smoothed when the dock resizes it.
Measurement BarePanelReopening() {
    return [] {
        Session session;
        Copied copied = CopyOf(session, kPanel);
        auto* window = Session::Find<QMainWindow>("MainWindow");
        const struct InMiddle {
            InMiddle(QMainWindow* window, QWidget* picture)
                : window(window), view(window->takeCentralWidget()) {
                window->setCentralWidget(picture);
            }
            ~InMiddle() {
                delete window->takeCentralWidget();
                window->setCentralWidget(view);
            }
            QMainWindow* window;
            QWidget* view;
        } inMiddle(window, new BarePicture);
        QWidget* picture = window->centralWidget();
        picture->show();
        Session::AwaitPaint(picture);
        // The bare dock's frame is not the panel's: it is made as wide as leaves the view its size.
        int tooNarrow = 0;
        {
            const BareEditor trial(kPanel, copied, window);
            tooNarrow = picture->width() - copied.viewerSize.width();
        }
        copied.size.rwidth() += tooNarrow;
        std::optional<BareEditor> editor;
        return TimedByHand(
            [&](benchmark::State& state) {
                for (auto _ : state)
                    state.SetIterationTime(OpenAndClose(
                                               picture, [&] { editor.emplace(kPanel, copied, window); },
                                               [&] { editor.reset(); }) /
                                           1000);
            },
            kTurnsWithRests)();
    };
}

/// The workbench's memory rises over the first thousand editions, as the caches of the view's pictures,
/// of decoded files and of thumbnails fill, and then stays: the measured side runs after the reference,
/// so that it compares the second thousand with the first.
constexpr int kEditionsToFillCaches = 1000;
constexpr int kRestAfterEditions = 1500;

/// The resident memory once the process has been through `count` more editions, of every sample in turn.
Measurement MemoryAfter(int count) {
    return [count] {
        Session session;
        session.View(session.SampleNamed("Bricks"));
        constexpr const char* kSamples[] = {"Red",        "Bricks",    "Blue satin", "Marble",
                                            "Chessboard", "Car paint", "Glazed"};
        for (int i = 0; i < count; ++i) {
            session.Edit(session.SampleNamed(kSamples[i % std::size(kSamples)]));
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* slider = qobject_cast<QSlider*>(widget);
                    slider && slider->isVisible() && slider->isEnabled())
                    slider->triggerAction(i % 2 ? QSlider::SliderSingleStepAdd
                                                : QSlider::SliderSingleStepSub);
            Session::Settle();
            Session::Click(i % 3 ? "Cancel" : "OK");
        }
        // The host gives back what the editions freed once the user rests a second after the last.
        QTest::qWait(kRestAfterEditions);
        return ResidentMegabytes(QCoreApplication::applicationPid());
    };
}

const bool kAdded =
    AddFigure({"resident memory after 2,000 editions, to 1,000", MemoryAfter(kEditionsToFillCaches),
               MemoryAfter(kEditionsToFillCaches), 1.05, "MB"}) &&
    AddFigure({"opening the edition panel again, to the smoothed 3D view", PanelReopening(),
               BarePanelReopening(), 2, "ms", 3}) &&
    AddFigure(
        {"opening the classic dialog again", Reopening(kClassicDialog), BareDialogReopening(), 2, "ms", 3});

} // namespace
