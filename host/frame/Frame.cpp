/*
 * Ties the application frame, its main window and its views together through one global pointer.
 * Layout, context and application are reached through it, so they answer null until the frame has
 * made its main window, and again once it has ended. A right click in a view sets both the
 * contextual selection and the editor's selection set. Windows report to the layout's subscribers
 * when they become current or are deleted.
 */
#include "host/frame/Frame.h"

#include "host/core/System.h"
#include "host/frame/Drops.h"
#include "host/frame/Editor.h"
#include "host/widgets/ContextualMenu.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace {

VYRApplicationFrame* g_frame = nullptr;

class MainWindowWidget : public VYRWidget {
public:
    MainWindowWidget() : VYRWidget(nullptr, "MainWindow", new QMainWindow) {
        BecomeMainWindow();
        Native()->setAcceptDrops(true);
    }
};

} // namespace

VYRFrmWindow::VYRFrmWindow() {
    m_viewer.Reset(new VYRViewer(VYRWidget::MainWindow(), "WindowViewer"));
    // As the viewer's first subscriber, the window has set the selection before anyone fills the menu.
    m_subscriber.AddCallback(m_viewer, VYRContext::ClassName(), {this, &VYRFrmWindow::BeginContext});
    // Only the contextual selection is cleared here; the editor's selection set keeps the path.
    m_subscriber.AddCallback(m_viewer, VYRContextualMenu::CONTEXT_ENDED,
                             [] { VYRVisContextualManager::GetContextualManager()->SetSelection(nullptr); });
}

VYRFrmWindow::~VYRFrmWindow() {
    VYRFrmLayout* layout = VYRFrmLayout::GetCurrentLayout();
    if (!layout)
        return;
    // Subscribers are told before m_current is cleared, so during this call the layout may still
    // name this window as the current one.
    layout->DispatchCallbacks(WINDOW_DELETED, VYRNotification(this));
    if (layout->m_current == this)
        layout->m_current = nullptr;
}

void VYRFrmWindow::BeginContext() {
    VYRVisContextualManager::GetContextualManager()->SetSelection(m_shownPath);
    // Core materials are searched in the selection set only, which an earlier edition may have replaced.
    if (VYRFrmEditor* editor = VYRFrmEditor::GetCurrentEditor(); editor && m_shownPath) {
        editor->GetCSO()->Empty();
        editor->GetCSO()->AddElement(m_shownPath);
    }
}

VYRFrmLayout* VYRFrmLayout::GetCurrentLayout() { return g_frame ? &g_frame->m_layout : nullptr; }

void VYRFrmLayout::SetCurrentWindow(VYRFrmWindow* window) {
    // The exchange comes first, so a subscriber that asks for the current window already gets the
    // new one. Setting the same window again sends nothing.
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
    VYRReceiveDroppedFiles(m_mainWindow->Native());
    g_frame = this;
    VYRCheckSearchPathFromEnv("VYRGraphicPath", "Views and thumbnails show their materials on spheres");
}

VYRApplicationFrame::~VYRApplicationFrame() {
    // The order matters: commands end first, then the main window's destruction is requested and
    // the deferred work is run, all while g_frame is still set, so that code run by it can still
    // reach the layout and the context.
    VYRCommand::DestroyAll();
    m_mainWindow->RequestDelayedDestruction();
    VYRCallbackScope::RunDeferred();
    g_frame = nullptr;
}

VYRApplicationFrame* VYRApplicationFrame::GetFrame() { return g_frame; }

VYRApplication* VYRApplication::MainApplication() { return g_frame ? &g_frame->m_application : nullptr; }

void VYRInteractiveApplication::SetBusyCursor() {
    // Qt stacks override cursors: two calls push two, and their two timers each pop one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A timer of no delay runs once the events already waiting are handled, the new window's among them.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QApplication::restoreOverrideCursor(); });
}
