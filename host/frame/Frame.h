#pragma once

#include "host/core/PathElement.h"
#include "host/widgets/Viewer.h"

/// A view of the model inside the main window. It must not outlive the application frame.
class VYRFrmWindow : public VYRBaseUnknown {
    VYR_CLASS(VYRFrmWindow, VYRBaseUnknown)
    /// Sent on the layout, with the window as sender.
    static constexpr VYREvent WINDOW_ACTIVATED = "WINDOW_ACTIVATED", WINDOW_DELETED = "WINDOW_DELETED";

    VYRFrmWindow();
    ~VYRFrmWindow() override;

    /// It ends with the window. Whoever shows the window places it.
    VYRViewer* GetViewer() const { return m_viewer; }
    /// The object that a right click in the viewer lands on; may be null. The click selects it, and makes
    /// it the contextual selection until the menu has done its work.
    void SetShownPath(VYRPathElement* path) { m_shownPath = path; }

private:
    void BeginContext();

    VYROwned<VYRViewer> m_viewer;
    VYRPathElement_var m_shownPath;
    VYREventSubscriber m_subscriber;
};

/// The application's windows.
class VYRFrmLayout : public VYRCallbackManager {
public:
    /// Null without an application frame.
    static VYRFrmLayout* GetCurrentLayout();

    /// May be null.
    VYRFrmWindow* GetCurrentWindow() const { return m_current; }
    void SetCurrentWindow(VYRFrmWindow* window);

private:
    friend class VYRFrmWindow;
    VYRFrmWindow* m_current = nullptr;
};

/// The set of tools that the user has switched to.
class VYRFrmContext {
public:
    /// Null without an application frame.
    static VYRFrmContext* GetContext();
    const VYRString& GetWorkbenchName() const { return m_workbench; }
    void SetWorkbenchName(VYRString name) { m_workbench = std::move(name); }

private:
    VYRString m_workbench;
};

/// The running program.
class VYRApplication {
public:
    virtual ~VYRApplication() = default;
    /// That of the application frame; null without one. A program with a user is a
    /// `VYRInteractiveApplication`.
    static VYRApplication* MainApplication();
};

class VYRInteractiveApplication : public VYRApplication {
public:
    /// Shows the busy cursor until the program is back to waiting for the user, so that a window slow to
    /// come is seen to be coming. Calls may nest; each ends by itself.
    void SetBusyCursor();
};

/// The running application: its main window, layout and context. There is at most one, made after Qt's
/// application object; its end is that of every command.
class VYRApplicationFrame {
public:
    VYRApplicationFrame();
    ~VYRApplicationFrame();
    /// May be null.
    static VYRApplicationFrame* GetFrame();

    /// Its Qt widget is a `QMainWindow`.
    VYRWidget* GetMainWindow() const { return m_mainWindow; }

private:
    friend class VYRFrmLayout;
    friend class VYRFrmContext;
    friend class VYRApplication;
    VYRInteractiveApplication m_application;
    VYRWidget* m_mainWindow;
    VYRFrmLayout m_layout;
    VYRFrmContext m_context;
};
