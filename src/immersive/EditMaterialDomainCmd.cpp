/*
 * Shows the immersive layout in a floating panel for as long as the command lives. The constructor
 * subscribes to window changes and builds the panel, and from then on the command waits for a
 * callback. OK commits the layout, Cancel and closing the frame cancel it, and a window change
 * does neither, but all of them finish in `End`.
 */
#include "immersive/EditMaterialDomainCmd.h"

#include "common/Session.h"
#include "common/Texts.h"

namespace {

using Command = VYRRmaEditMaterialDomainCmd;

constexpr const char* kName = "VYRRmaEditMaterialDomainCmd";

} // namespace

Command::VYRRmaEditMaterialDomainCmd(VYRBaseUnknown* argument)
    : VYRCommand(nullptr, kName, VYRCommandMode::Exclusive) {
    // Subscribed before `BuildPanel`, which may call `End` at once: `End` then removes these
    // callbacks, where later ones would stay on a command that awaits its destruction.
    for (const VYREvent event : {VYRFrmWindow::WINDOW_DELETED, VYRFrmWindow::WINDOW_ACTIVATED})
        AddCallback(VYRFrmLayout::GetCurrentLayout(), event, {this, &Command::WindowChangedCB});
    BuildPanel(VYRQuery<VYRIPlasticMaterial>(argument), CurrentWindow());
}

void Command::BuildPanel(VYRIPlasticMaterial* material, const VYRFrmWindow* window) {
    // A second command for the same window ends here with `m_layout` still null; no button or
    // frame exists yet that could call `OKCB` or `CancelCB`.
    if (VYRRbaPanelManager::GetPanelManager()->IsPanelOpen(kEditionPanel, window))
        return End();

    auto* grid = new VYRVidLayGrid(this, "MainEditLayout");
    grid->SetCellSpacing(2);
    grid->SetColor({255, 255, 255, 50});
    // The layout's row takes the spare height, and the buttons' row keeps its own.
    grid->SetRowWeights({1, 0});
    grid->SetColumnWeights({1});
    m_layout = new VYRRmaMaterialImmersiveLayout(this, "MainLayout", material);
    grid->SetConstraints(m_layout, {0, 0}, kAttachAll);
    grid->SetConstraints(BuildButtons(), {0, 1}, kAttachBottomRight);

    auto* frame =
        new VYRVidFraPanel(this, "RenderingMatEditionPanel", MessageOr(kName, "Dialog.Title", "Properties"),
                           {.resizable = true, .minimizable = true});
    frame->SetApplicativeWidget(grid);
    frame->SetIconName("I_RmaRenderingMaterial.png");
    frame->SetSize({440, 680});
    frame->SetVisible(true);
    AddAnalyseNotificationCB(frame, VYRVidFraPanel::CloseNotification, {this, &Command::CancelCB});
    m_panel.emplace(kEditionPanel, m_layout, window);
}

VYRVidWidget* Command::BuildButtons() {
    auto* row = new VYRVidLayGrid(this, "CommandLayout");
    const auto add = [&](int column, const char* name, const char* icon, const char* key,
                         void (Command::*onClick)()) {
        auto* button = VYRVidCtlButton::CreateThumbnail(row, name, icon, {40, 20});
        button->SetTooltip(VYRMsgCatalog::BuildMessage(kName, key));
        row->SetConstraints(button, {column, 0}, kAttachNone);
        AddAnalyseNotificationCB(button, VYRVidCtlButton::Click, {this, onClick});
    };
    add(0, "OKButton", "VYRRscOKButton.png", "OK.Title", &Command::OKCB);
    add(1, "CancelButton", "VYRRdgResetButton.png", "CancelButton.Title", &Command::CancelCB);
    return row;
}

void Command::OKCB() {
    m_layout->Commit();
    End();
}

void Command::CancelCB() {
    m_layout->Cancel();
    End();
}

void Command::End() {
    // Callbacks go first, so that closing the panel cannot lead back into `End`. Destruction is
    // delayed because `End` runs inside the constructor or one of the command's own callbacks.
    RemoveAllCallbacks();
    m_panel.reset();
    RequestDelayedDestruction();
}
