/*
 * Adds the material commands to the contextual menu of the current window's viewer, and moves on
 * when another window is activated. Init picks the window and subscribes to its events, and
 * CleanUp undoes both. A context event from the viewer leads through ContextCB to
 * FillContextualMenu. The callbacks and `m_window` belong together, so they are set and dropped as
 * a pair.
 */
#include "model/MaterialMenu.h"

#include "host/frame/Editor.h"

namespace {

constexpr std::string_view kHeaders[] = {"EditMaterialMenu", "MaterialCopyCmd2", "MaterialPickerCmd2",
                                         "MaterialRemoveCmd2"};

} // namespace

VYRRmaMaterialMenu::VYRRmaMaterialMenu() {
    kTrace.Print(5, "(VYRRmaMaterialMenu::VYRRmaMaterialMenu) Constructor of extension\n");
}

VYRRmaMaterialMenu::~VYRRmaMaterialMenu() {
    kTrace.Print(2, "(VYRRmaMaterialMenu::~VYRRmaMaterialMenu) Destructor\n");
    CleanUp();
    kTrace.Print(2, "(VYRRmaMaterialMenu::~VYRRmaMaterialMenu) Done\n");
}

void VYRRmaMaterialMenu::Init() {
    kTrace.Print(4, "(VYRRmaMaterialMenu::Init) \n");
    VYRFrmLayout* layout = VYRFrmLayout::GetCurrentLayout();
    // A window already followed ends the call here, so its callbacks are not added twice.
    if (m_window || !layout)
        return;
    m_window = layout->GetCurrentWindow();
    if (m_window) {
        AddCallback(layout, VYRFrmWindow::WINDOW_DELETED, {this, &VYRRmaMaterialMenu::WindowDeletedCB});
        AddCallback(m_window->GetViewer(), VYRContext::ClassName(), {this, &VYRRmaMaterialMenu::ContextCB});
    }
    // Subscribed even when there is no current window, so that a later activation can supply one.
    AddCallback(layout, VYRFrmWindow::WINDOW_ACTIVATED, {this, &VYRRmaMaterialMenu::WindowActivatedCB});
}

void VYRRmaMaterialMenu::Dispose() {
    kTrace.Print(4, "(VYRRmaMaterialMenu::Dispose) \n");
    CleanUp();
}

void VYRRmaMaterialMenu::CleanUp() {
    kTrace.Print(4, "(VYRRmaMaterialMenu::CleanUp) \n");
    RemoveAllCallbacks();
    m_window = nullptr;
    kTrace.Print(4, "(VYRRmaMaterialMenu::CleanUp) Done\n");
}

void VYRRmaMaterialMenu::WindowActivatedCB(const VYRNotification& notification) {
    kTrace.Print(4, "(VYRRmaMaterialMenu::WindowActivatedCB) \n");
    if (notification.GetSender() == m_window)
        return;
    // CleanUp must come first: Init returns at once while `m_window` is still set.
    CleanUp();
    Init();
}

void VYRRmaMaterialMenu::WindowDeletedCB(const VYRNotification& notification) {
    if (notification.GetSender() == m_window)
        CleanUp();
}

void VYRRmaMaterialMenu::ContextCB(const VYRNotification& notification) {
    kTrace.Print(4, "(VYRRmaMaterialMenu::ContextCB) \n");
    if (const auto* context = dynamic_cast<const VYRContext*>(&notification))
        FillContextualMenu(context->GetContextualMenu());
}

void VYRRmaMaterialMenu::FillContextualMenu(VYRContextualMenu* menu) {
    const VYRVisContextualManager* manager = VYRVisContextualManager::GetContextualManager();
    // Without a selection the menu gets no material commands.
    if (!menu || !manager || !manager->GetSelection())
        return;
    for (const std::string_view name : kHeaders)
        if (const auto* header = VYRCommandHeader::GetHeaderFromList(name); header && header->IsAvailable()) {
            new VYRNavigWndMenuItem(menu, header);
            // Stays true from the first item added; CleanUp does not reset it.
            m_menuFilled = true;
        }
}
