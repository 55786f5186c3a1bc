#include "bench/Figure.h"
#include "bench/Session.h"
#include "bench/bare/BareSphere.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>

namespace {

struct Editor {
    const char* sample;
    const char* widget;
    bool isDocked;
};
constexpr Editor kPanel{"Bricks", "MaterialEditor", true},
    kClassicDialog{"Marble", "VYRRmaRenderingMaterialDialog", false};

/// Each turn opens the editor, paints it and closes it.
Measurement Reopening(Editor editor) {
    return Timed([editor](benchmark::State& state) {
        Session session;
        for (auto _ : state) {
            session.Edit(session.SampleNamed(editor.sample));
            Session::Click("Cancel");
        }
    });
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

/// The same for as many bare widgets in one grid, in a dock or a dialog of the editor's size.
Measurement BareReopening(Editor editor) {
    return Timed([editor](benchmark::State& state) {
        constexpr int kColumns = 6;
        Session session;
        session.Edit(session.SampleNamed(editor.sample));
        const QSize size = Session::Find(editor.widget)->size();
        std::vector<Maker> makers;
        CollectMakers(Session::Find(editor.widget), makers);
        Session::Click("Cancel");

        auto* window = Session::Find<QMainWindow>("MainWindow");
        BareSphere sphere(kViewSize);
        for (auto _ : state) {
            std::unique_ptr<QWidget> holder(editor.isDocked ? static_cast<QWidget*>(new QDockWidget(window))
                                                            : new QDialog(window));
            auto* page = editor.isDocked ? new QWidget(holder.get()) : holder.get();
            auto* grid = new QGridLayout(page);
            grid->setSpacing(2);
            for (int i = 0; const Maker make : makers)
                grid->addWidget(make(page), i / kColumns, i % kColumns), ++i;
            page->setFixedSize(size - QSize(0, 30));
            if (auto* dock = qobject_cast<QDockWidget*>(holder.get())) {
                dock->setWidget(page);
                window->addDockWidget(Qt::RightDockWidgetArea, dock);
            } else {
                sphere.Draw();
            }
            holder->show();
            Session::AwaitPaint(page);
            holder.reset();
            Session::Settle();
        }
    });
}

/// The resident memory once the process has been through `count` more editions, of every sample in turn.
Measurement MemoryAfter(int count) {
    return [count] {
        Session session;
        session.View(session.SampleNamed("Bricks"), kViewSize);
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
        return ResidentMegabytes(QCoreApplication::applicationPid());
    };
}

const bool kAdded =
    AddFigure(
        {"resident memory after 1,000 editions, to 100", MemoryAfter(900), MemoryAfter(100), 1.05, "MB"}) &&
    AddFigure({"opening the edition panel again", Reopening(kPanel), BareReopening(kPanel), 2}) &&
    AddFigure(
        {"opening the classic dialog again", Reopening(kClassicDialog), BareReopening(kClassicDialog), 2});

} // namespace
