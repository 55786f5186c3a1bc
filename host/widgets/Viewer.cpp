#include "host/widgets/Viewer.h"

#include "host/core/Catalogs.h"
#include "host/core/System.h"
#include "host/visu/Renderer.h"
#include "host/widgets/ContextualMenu.h"
#include "host/widgets/QtParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>

#include <cmath>

/// Keeps the last picture, so that being uncovered costs no drawing.
class VYRViewer::Canvas : public QWidget {
public:
    VYRViewer* viewer = nullptr;
    bool highQuality = false, frozen = false;

    Canvas() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        m_rest.setSingleShot(true);
        m_rest.setInterval(kRestMilliseconds);
        m_rest.callOnTimeout([this] { Request(kSmoothSamples); });
    }

    void Invalidate() { Request(highQuality ? kFineSamples : 1); }

protected:
    QSize sizeHint() const override { return minimumSize(); }
    void resizeEvent(QResizeEvent*) override { Invalidate(); }

    void paintEvent(QPaintEvent*) override {
        // While the model is locked it may be half changed: the last picture stays, and the next follows.
        if (m_wantedSamples > 0 && frozen)
            ;
        else if (m_wantedSamples > 0 && VYRRdgRenderLock::IsHeld())
            m_rest.start();
        else if (m_wantedSamples > 0 && viewer)
            Redraw(std::exchange(m_wantedSamples, 0));
        QPainter painter(this);
        if (!m_picture.isNull())
            return painter.drawImage(rect(), m_picture);
        painter.fillRect(rect(), palette().window());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         ToQt(VYRMsgCatalog::BuildMessage("VYRViewer", "NoOpenGL")));
    }

    void mousePressEvent(QMouseEvent* event) override { m_lastMouse = event->position(); }

    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF turn =
            (event->position() - std::exchange(m_lastMouse, event->position())) * kRadiansPerPixel;
        if (event->buttons() & Qt::LeftButton)
            viewer->m_viewpoint->Turn(-turn.x(), turn.y());
    }

    void wheelEvent(QWheelEvent* event) override {
        viewer->m_viewpoint->Zoom(
            std::pow(kZoomPerNotch, event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep}));
    }

private:
    static constexpr int kRestMilliseconds = 200, kSmoothSamples = 2, kFineSamples = 3,
                         kLongestSampledSide = 4096;
    static constexpr double kRadiansPerPixel = 0.008, kZoomPerNotch = 0.88;

    void Request(int samples) {
        m_rest.stop();
        m_wantedSamples = samples;
        update();
    }

    void Redraw(int samples) {
        const QSize pixels = size() * devicePixelRatioF();
        const int affordable =
            std::clamp(kLongestSampledSide / std::max(pixels.width(), pixels.height()), 1, samples);
        const VYRScene scene = viewer->Scene();
        // A change that changes nothing that the view shows, as an editor's Cancel that gives back the
        // values that it found, keeps the picture, which is drawn as finely as asked or more.
        if (m_shown && m_picture.size() == pixels && affordable <= m_shownSamples &&
            scene.WithoutPictures() == *m_shown) {
            if (m_shownSamples == 1)
                m_rest.start();
            return;
        }
        const auto picture = viewer->Draw(scene, {pixels.width() * affordable, pixels.height() * affordable});
        m_picture = picture
                        ? picture->Native().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        : QImage();
        m_shown = picture ? std::optional(scene.WithoutPictures()) : std::nullopt;
        m_shownSamples = affordable;
        if (picture && samples == 1)
            m_rest.start();
    }

    QImage m_picture;
    /// What the picture shows, and how many samples it took along each side of a pixel.
    std::optional<VYRScene> m_shown;
    int m_shownSamples = 0;
    /// Along each side of a pixel; 0 while the picture is up to date.
    int m_wantedSamples = 1;
    QTimer m_rest;
    QPointF m_lastMouse;
};

VYRViewer::VYRViewer(VYRCommand* father, VYRString name, VYRSize size)
    : VYRWidget(father, std::move(name), new Canvas) {
    NativeAs<Canvas>()->viewer = this;
    Native()->setMinimumSize(ToQt(size));
    VYRContextualMenu::OfferOn(this);
    AddCallback(m_viewpoint, VYR3DViewpoint::Changed, {this, &VYRViewer::Invalidate});
}

VYRViewer::~VYRViewer() {
    RemoveAllCallbacks();
    SendNotification(VIEWER_DESTROYED);
    NativeAs<Canvas>()->viewer = nullptr;
}

void VYRViewer::SetInfiniteEnvironment(VYRVisInfiniteEnvironment environment) {
    m_environment = std::move(environment);
    Invalidate();
}

void VYRViewer::SetBackgroundColor(VYRRgba color) {
    m_environment.skyTop = m_environment.skyBottom = color;
    m_environment.groundPlane.reset();
    Invalidate();
}

void VYRViewer::SetHighQuality(bool highQuality) {
    NativeAs<Canvas>()->highQuality = highQuality;
    Invalidate();
}

void VYRViewer::SetFrozen(bool frozen) {
    NativeAs<Canvas>()->frozen = frozen;
    if (!frozen)
        Invalidate();
}

VYRScene VYRViewer::Scene() {
    const QScopedValueRollback drawing(m_drawing, true);
    return VYRScene::Of(*m_viewpoint, m_environment);
}

VYRPixelImage_var VYRViewer::Draw(const VYRScene& scene, VYRSize size) {
    const QScopedValueRollback drawing(m_drawing, true);
    return VYRRender(scene, size);
}

// Translating a material may write into it; that is part of the picture being drawn, not a new change.
void VYRViewer::Invalidate() {
    if (!m_drawing)
        NativeAs<Canvas>()->Invalidate();
}
