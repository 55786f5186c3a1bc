#pragma once

#include "host/frame/CommandHeader.h"
#include "host/frame/Editor.h"
#include "host/frame/Frame.h"
#include "workbench/Samples.h"

#include <list>

class QLabel;
class QListWidget;
class QMainWindow;

/// The least program that shows the module at work: samples, a view and a menu of its commands.
class Workbench {
public:
    Workbench();

    QMainWindow* Window() const;
    /// Selects the first sample whose name begins so.
    void Select(std::string_view name);
    void SetWorkbenchName(const VYRString& name);
    /// Starts a command on the selected sample, as its menu entry does.
    void Start(std::string_view headerName);

private:
    void BuildSampleList();
    void BuildMenus();
    void BuildStatusBar();
    void ShowSelected();
    const Sample& Selected() const;
    void FeedSelection(VYRBaseUnknown* path);

    // The frame ends every command, so whatever commands use is declared before it.
    VYRFrmEditor m_editor;
    std::list<VYRCommandHeader> m_headers;
    std::vector<Sample> m_samples = CreateSamples();
    VYRApplicationFrame m_frame;
    VYRVar<VYRFrmWindow> m_window = VYRMake<VYRFrmWindow>();
    QListWidget* m_list = nullptr;
    QLabel* m_statusIcon = nullptr;
    QLabel* m_statusText = nullptr;
};
