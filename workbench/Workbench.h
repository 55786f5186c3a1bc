#pragma once

#include "host/frame/CommandHeader.h"
#include "host/frame/Editor.h"
#include "host/frame/Frame.h"
#include "host/model/Previews.h"
#include "workbench/Samples.h"

#include <list>

class QLabel;
class QListWidget;
class QMainWindow;
class QPixmap;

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
    /// Offers an image file to the open edition.
    static void ChangeMap(const VYRUnicodeString& path);

    const std::vector<Sample>& Samples() const { return m_samples; }
    /// Null for the object without material, and without OpenGL.
    QPixmap Thumbnail(const Sample& sample, int side) const;
    void RenewThumbnail(int row);

private:
    void BuildSampleList();
    void BuildMenus();
    void BuildStatusBar();
    void ShowSelected();
    void BrowseForMap();

    void DrawThumbnailsFrom(int row);
    const Sample& Selected() const;
    void FeedSelection(VYRBaseUnknown* path);

    // The frame ends every command, so whatever commands use is declared before it.
    VYRFrmEditor m_editor;
    std::list<VYRCommandHeader> m_headers;
    std::vector<Sample> m_samples = CreateSamples();
    VYRApplicationFrame m_frame;
    VYRVar<VYRFrmWindow> m_window = VYRMake<VYRFrmWindow>();
    VYRVar<VYRIMaterialDomainNav> m_pictures;
    VYREventSubscriber m_subscriptions;
    QListWidget* m_list = nullptr;
    QLabel* m_statusIcon = nullptr;
    QLabel* m_statusText = nullptr;
};
