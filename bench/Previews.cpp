#include "bench/Figure.h"
#include "bench/Session.h"
#include "bench/bare/BareSphere.h"
#include "host/core/System.h"

#include <QAbstractSlider>
#include <QTemporaryDir>

namespace {

/// Each turn moves the slider one step and waits until the widget has been painted anew.
void StepSlider(benchmark::State& state, const char* sliderName, QWidget* shown) {
    auto* slider = Session::Find<QAbstractSlider>(sliderName);
    int direction = 1;
    for (auto _ : state) {
        slider->setValue(slider->value() + (direction = -direction));
        Session::AwaitPaint(shown);
    }
}

void LightingSlider(benchmark::State& state) {
    Session session;
    session.Edit(session.SampleNamed("Bricks"));
    StepSlider(state, "DiffuseSlider", session.View(session.SampleNamed("Bricks"), kViewSize));
}

void ProceduralSlider(benchmark::State& state) {
    Session session;
    session.Edit(session.SampleNamed("Marble"));
    StepSlider(state, "gainSld", Session::Find("viewer"));
}

/// The least program that shows the viewer's picture: each turn has the widget painted anew, and its paint
/// draws the sphere on its ground and under its sky, reads it back and paints it.
void BareView(benchmark::State& state) {
    BarePicture picture(kViewSize);
    picture.show();
    Session::AwaitPaint(&picture);
    for (auto _ : state) {
        picture.update();
        Session::AwaitPaint(&picture);
    }
}

void Thumbnail(benchmark::State& state) {
    const Session session;
    const auto draw = [&] {
        if (VYRPixelImage_var picture; Failed(session.Pictures()->GetThumbnail(
                session.SampleNamed("Bricks").reference, &picture, 256, 256)))
            throw std::runtime_error("no thumbnail");
    };
    // The first thumbnail compiles the programs and reads the studio's maps. Timing it would let one cold
    // turn decide how many turns are timed, so both sides are warm.
    draw();
    for (auto _ : state)
        draw();
}

void BareThumbnail(benchmark::State& state) {
    BareSphere sphere({1024, 1024});
    const auto draw = [&] {
        benchmark::DoNotOptimize(
            sphere.Draw().scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    draw();
    for (auto _ : state)
        draw();
}

QString LargeEnvironment() {
    static const QTemporaryDir folder;
    const QString path = folder.filePath("environment.jpg");
    if (!QFile::exists(path))
        QImage(VYRGetDataPath("samples/evening_room.jpg").c_str())
            .scaled(4096, 2048, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .save(path, nullptr, 90);
    return path;
}

void ReflectionSlider(benchmark::State& state) {
    Session session;
    const Sample& chrome = session.SampleNamed("Chrome");
    chrome.material->SetReflectionImage(VYRCreateDocument(LargeEnvironment().toStdString()));
    chrome.material->SetReflectionType(VYRReflectionType::Custom, Notify::Yes);
    session.View(chrome, kViewSize);
    session.Edit(chrome);
    Session::Click("ReflectivityButton");
    StepSlider(state, "WidthSlider", Session::Find("ReflectivityImagePreview"));
}

void DecodeEnvironment(benchmark::State& state) {
    const QString path = LargeEnvironment();
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(path));
}

const bool kAdded =
    AddFigure(
        {"slider event to new 300 x 200 picture", Timed(LightingSlider), Timed(BareView), 1.5, "ms", 3}) &&
    AddFigure(
        {"a step of a procedural slider to the new picture", Timed(ProceduralSlider), Timed(BareView), 10}) &&
    AddFigure({"256 x 256 thumbnail", Timed(Thumbnail), Timed(BareThumbnail), 1.5, "ms", 3}) &&
    AddFigure({"a step of a reflection slider, 4096 x 2048 image", Timed(ReflectionSlider),
               Timed(DecodeEnvironment), 1});

} // namespace
