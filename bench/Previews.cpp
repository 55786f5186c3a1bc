#include "bench/Figure.h"
#include "bench/Session.h"
#include "bench/bare/BareSphere.h"
#include "host/core/System.h"

#include <QAbstractSlider>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace {

/// Each turn moves the slider's handle by one step with the pointer, and waits until the pictures that
/// show the change have been painted anew.
void StepSlider(benchmark::State& state, QAbstractSlider* slider, const std::vector<QWidget*>& shown) {
    SliderHand hand(slider);
    for (auto _ : state) {
        hand.Step();
        Session::AwaitPaints(shown);
    }
}

/// The size at which the workbench shows a widget of an edition of the sample, or its 3D view for "",
/// measured once.
QSize SizeInEdition(const char* sample, const char* widget) {
    static std::map<std::pair<std::string, std::string>, QSize> sizes;
    auto& size = sizes[{sample, widget}];
    if (size.isEmpty()) {
        Session session;
        session.Edit(session.SampleNamed(sample));
        size = *widget ? Session::Find(widget)->size() : session.View()->size();
        Session::Click("Cancel");
    }
    return size;
}
/// The 3D view beside the docked edition panel.
QSize DockedViewSize() { return SizeInEdition("Bricks", ""); }
QSize ClassicViewerSize() { return SizeInEdition("Marble", "viewer"); }
/// The 3D view behind the classic dialog.
QSize ViewBehindClassicSize() { return SizeInEdition("Marble", ""); }

Measurement LightingSlider() {
    return [] {
        Session session;
        session.Edit(session.SampleNamed("Bricks"));
        QWidget* view = session.View();
        if (view->size() != DockedViewSize())
            throw std::runtime_error("the view is not at its docked size");
        auto* slider = Session::Find<QAbstractSlider>("DiffuseSlider");
        return Timed([&](benchmark::State& state) { StepSlider(state, slider, {view}); })();
    };
}

Measurement ProceduralSlider() {
    return [] {
        Session session;
        session.Edit(session.SampleNamed("Marble"));
        QWidget* viewer = Session::Find("viewer");
        auto* slider = Session::Find<QAbstractSlider>("gainSld");
        return Timed([&](benchmark::State& state) { StepSlider(state, slider, {viewer, session.View()}); })();
    };
}

/// The least program that shows a slider's change in a picture: a bare slider beside a bare picture of
/// that size, which each of the slider's moves has drawn anew, and a second bare picture in a window of its
/// own, of the size of the 3D view behind, when that view shows the change too.
Measurement BareSliderView(QSize (*size)(), BareSphere::Objects objects, QSize (*behind)() = nullptr) {
    return Timed([size, objects, behind](benchmark::State& state) {
        QWidget window;
        auto* picture = new BarePicture(nullptr, objects);
        picture->setFixedSize(size());
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(50);
        QObject::connect(slider, &QSlider::valueChanged, picture, &BarePicture::Redraw);
        auto* row = new QHBoxLayout(&window);
        row->addWidget(slider);
        row->addWidget(picture);
        std::vector<QWidget*> shown = {picture};
        std::optional<BarePicture> view;
        if (behind) {
            view.emplace();
            view->setFixedSize(behind());
            QObject::connect(slider, &QSlider::valueChanged, &*view, &BarePicture::Redraw);
            view->show();
            shown.push_back(&*view);
        }
        window.show();
        Session::AwaitPaints(shown);
        StepSlider(state, slider, shown);
    });
}

Measurement Thumbnail() {
    return [] {
        const Session session;
        const auto draw = [&] {
            if (VYRPixelImage_var picture; Failed(session.Pictures()->GetThumbnail(
                    session.SampleNamed("Bricks").reference, &picture, 256, 256)))
                throw std::runtime_error("no thumbnail");
        };
        // The first thumbnail compiles the programs and reads the studio's maps. Timing it would let one
        // cold turn decide how many turns are timed, so both sides are warm.
        draw();
        return Timed([&](benchmark::State& state) {
            for (auto _ : state)
                draw();
        })();
    };
}

/// Like the thumbnail studio: four lights, drawn at four times the size, with a background that is kept.
void BareThumbnail(benchmark::State& state) {
    constexpr int kStudioLights = 4;
    BareSphere sphere(kStudioLights);
    const auto draw = [&] {
        benchmark::DoNotOptimize(
            sphere.Draw({1024, 1024}).scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    draw();
    for (auto _ : state)
        draw();
}

constexpr QSize kReflectionPreview{256, 256};

QString LargeEnvironment() {
    static const QTemporaryDir folder;
    const QString path = folder.filePath("environment.jpg");
    if (!QFile::exists(path))
        QImage(VYRGetDataPath("samples/evening_room.jpg").c_str())
            .scaled(4096, 2048, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(path, nullptr, 90);
    return path;
}

Measurement ReflectionSlider() {
    return [] {
        Session session;
        const Sample& chrome = session.SampleNamed("Chrome");
        chrome.material->SetReflectionImage(VYRCreateDocument(LargeEnvironment().toStdString()));
        chrome.material->SetReflectionType(VYRReflectionType::Custom, Notify::Yes);
        session.Edit(chrome);
        QWidget* view = session.View();
        if (view->size() != DockedViewSize())
            throw std::runtime_error("the view is not at its docked size");
        Session::Click("ReflectivityButton");
        auto* slider = Session::Find<QAbstractSlider>("WidthSlider");
        QWidget* preview = Session::Find("ReflectivityImagePreview");
        return Timed([&](benchmark::State& state) { StepSlider(state, slider, {preview, view}); })();
    };
}

/// The least program that shows what a step of the reflection slider changes: at each move of a bare
/// slider, one decode of the image, scaled down into a bare preview of the dialog's size, and a bare
/// picture at the size of the docked 3D view, in a window of its own as the workbench's is, drawn anew.
void BareReflectionStep(benchmark::State& state) {
    const QString path = LargeEnvironment();
    QWidget dialog;
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(50);
    auto* preview = new QLabel;
    preview->setFixedSize(kReflectionPreview);
    auto* row = new QHBoxLayout(&dialog);
    row->addWidget(preview);
    row->addWidget(slider);
    BarePicture view;
    view.setFixedSize(DockedViewSize());
    QObject::connect(slider, &QSlider::valueChanged, &view, [&] {
        preview->setPixmap(QPixmap::fromImage(
            QImage(path).scaled(kReflectionPreview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        view.Redraw();
    });
    view.show();
    dialog.show();
    Session::AwaitPaints({preview, &view});
    StepSlider(state, slider, {preview, &view});
}

const bool kAdded =
    AddFigure({"slider event to new picture in the docked 3D view", LightingSlider(),
               BareSliderView(DockedViewSize, BareSphere::Objects::Sphere), 1.5, "ms", 3}) &&
    AddFigure({"a step of a procedural slider to the new picture", ProceduralSlider(),
               BareSliderView(ClassicViewerSize, BareSphere::Objects::Preview, ViewBehindClassicSize), 2}) &&
    AddFigure({"256 x 256 thumbnail", Thumbnail(), Timed(BareThumbnail), 1.5, "ms", 3}) &&
    AddFigure({"a step of a reflection slider, 4096 x 2048 image", ReflectionSlider(),
               Timed(BareReflectionStep), 1});

} // namespace
