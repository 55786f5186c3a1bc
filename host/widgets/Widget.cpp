#include "host/widgets/Widget.h"

#include "host/imaging/ImageServices.h"
#include "host/widgets/QtParts.h"

#include <QWidget>

namespace {

VYRWeak<VYRWidget> g_mainWindow;

QString Escaped(const VYRUnicodeString& text) { return QString::fromStdString(text).toHtmlEscaped(); }

} // namespace

VYRWidget::VYRWidget(VYRCommand* father, VYRString name, QWidget* native)
    : VYRCommand(father, std::move(name)), m_native(native) {
    m_native->setObjectName(QString::fromStdString(GetName()));
}

VYRWidget::~VYRWidget() {
    // Hiding walks the whole subtree; what a hidden father holds is already off the screen.
    if (m_native->isVisible())
        m_native->hide();
    DestroyChildren();
    // What still stands in this widget belongs to another father, so Qt must not delete it.
    for (const VYRWeak<VYRWidget>& widget : m_placed)
        for (QWidget* parent = widget ? widget->m_native->parentWidget() : nullptr; parent;
             parent = parent->parentWidget())
            if (parent == m_native) {
                widget->m_native->setParent(nullptr);
                break;
            }
    delete m_native;
}

void VYRWidget::SetVisible(bool visible) {
    m_visible = visible;
    if (!visible || m_native->parentWidget() || this == MainWindow())
        m_native->setVisible(visible && !IsEnding());
    else // Shown now it would be a window; unmarked, it shows with the container that takes it.
        m_native->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

void VYRWidget::SetEnabled(bool enabled) { m_native->setEnabled(enabled); }

void VYRWidget::SetMinimumSize(VYRSize size) {
    const auto atLeast = [](int wanted, int needed) { return wanted > needed ? wanted : 0; };
    // A Qt minimum replaces the size that a control needs to be legible, so it is only ever raised.
    const QSize needed = m_native->layout() ? QSize() : m_native->minimumSizeHint();
    m_native->setMinimumSize(atLeast(size.width, needed.width()), atLeast(size.height, needed.height()));
}

void VYRWidget::SetTooltip(const VYRUnicodeString& text) { m_native->setToolTip(PlainTooltip(text)); }

void VYRWidget::SetTooltip(const VYRTooltip& tooltip) {
    QString html = "<b>" + Escaped(tooltip.title) + "</b><br>" + Escaped(tooltip.shortHelp) + "<p>" +
                   Escaped(tooltip.longHelp) + "</p>";
    if (VYRUnicodeString path;
        !tooltip.image.empty() && Succeeded(VYRRbaImageServices::RetrieveIconPath(tooltip.image, path)))
        html += QString("<p><img width=%1 height=%2 src=\"%3\"></p>")
                    .arg(tooltip.imageSize.width)
                    .arg(tooltip.imageSize.height)
                    .arg(Escaped(path));
    m_native->setToolTip(html);
}

void VYRWidget::RequestDelayedDestruction() {
    VYRCommand::RequestDelayedDestruction();
    m_native->hide();
}

VYRWidget* VYRWidget::MainWindow() { return g_mainWindow; }

void VYRWidget::Emit(VYREvent notification) {
    if (!IsEnding())
        SendNotification(notification);
}

QWidget* VYRWidget::Adopt(VYRWidget* widget) {
    std::erase_if(m_placed, [](const VYRWeak<VYRWidget>& placed) { return !placed; });
    m_placed.emplace_back(widget);
    return widget->m_native;
}

void VYRWidget::BecomeWindow() {
    m_visible = false;
    if (VYRWidget* main = MainWindow()) {
        main->Adopt(this);
        m_native->setParent(main->m_native, Qt::Dialog);
    }
}

void VYRWidget::BecomeMainWindow() { g_mainWindow = this; }
