#include "host/frame/Frame.h"

#include <QApplication>
#include <QMainWindow>

namespace {

VYRApplicationFrame* g_frame = nullptr;

class MainWindowWidget : public VYRWidget {
public:
    MainWindowWidget() : VYRWidget(nullptr, "MainWindow", new QMainWindow) { BecomeMainWindow(); }
};

} // namespace

VYRFrmWindow::~VYRFrmWindow() {
    VYRFrmLayout* layout = VYRFrmLayout::GetCurrentLayout();
    if (!layout)
        return;
    layout->DispatchCallbacks(WINDOW_DELETED, VYRNotification(this));
    if (layout->m_current == this)
        layout->m_current = nullptr;
}

VYRFrmLayout* VYRFrmLayout::GetCurrentLayout() { return g_frame ? &g_frame->m_layout : nullptr; }

void VYRFrmLayout::SetCurrentWindow(VYRFrmWindow* window) {
    if (std::exchange(m_current, window) != window)
        DispatchCallbacks(VYRFrmWindow::WINDOW_ACTIVATED, VYRNotification(window));
}

VYRFrmContext* VYRFrmContext::GetContext() { return g_frame ? &g_frame->m_context : nullptr; }

VYRApplicationFrame::VYRApplicationFrame() {
    QApplication::setStyle("Fusion");
    QFont font = QApplication::font();
    font.setPixelSize(kTextHeight);
    QApplication::setFont(font);
    m_mainWindow = new MainWindowWidget;
    g_frame = this;
}

VYRApplicationFrame::~VYRApplicationFrame() {
    VYRCommand::DestroyAll();
    m_mainWindow->RequestDelayedDestruction();
    VYRCallbackScope::RunDeferred();
    g_frame = nullptr;
}

VYRApplicationFrame* VYRApplicationFrame::GetFrame() { return g_frame; }
