#include "mapchooser/ChangeMaterialMap.h"

#include "common/Materials.h"
#include "common/Panels.h"
#include "common/Session.h"
#include "host/core/Dictionary.h"
#include "mapchooser/ChangeMaterialMapDlg.h"

namespace {

using Dialog = VYRRmaChangeMaterialMapDlg;

/// `father` and `name` are for a dialog that has to be made.
VYRStatus GiveFileToDialog(VYRCommand* father, const VYRString& name, const VYRUnicodeString& path) {
    VYRRbaPanelManager* panels = VYRRbaPanelManager::GetPanelManager();
    if (!panels)
        return kFailed;
    const VYRFrmWindow* window = CurrentWindow();
    const EditionPanel* edition = EditionPanel::In(window);
    const auto material = VYRQuery<VYRIRenderingMaterial>(edition ? edition->GetPlasticMaterial() : nullptr);
    if (!material || !IsEditable(material))
        return kOk;
    if (auto* dialog = dynamic_cast<Dialog*>(panels->GetPanel(kChangeMapPanel, window)))
        dialog->InsertDroppedFile(path);
    else if (Map::Read(path))
        panels->AddPanel(kChangeMapPanel, new Dialog(father, name, material, path), window);
    return kOk;
}

} // namespace

VYRRmaChangeMaterialMapCmd::VYRRmaChangeMaterialMapCmd(VYRBaseUnknown* argument)
    : VYRCommand(nullptr, "VYRRmaChangeMaterialMapCmd", VYRCommandMode::Exclusive),
      m_path(VYRBoxingOfVYRString::Unbox(argument)) {}

VYRStatus VYRRmaChangeMaterialMapCmd::PassFileToDialog() {
    return GiveFileToDialog(this, "optionsDialog", m_path);
}

VYRStatus VYRRmaChangeMaterialMapCmd::Activate(VYRCommand*, const VYRNotification*) {
    PassFileToDialog();
    RequestDelayedDestruction();
    return kOk;
}

VYRStatus VYRRmaChangeMaterialMapCmd::Cancel(VYRCommand*, const VYRNotification*) {
    RequestDelayedDestruction();
    return kOk;
}

VYRStatus VYRRmaMatDropOnEditor::OnFileDropped(VYRUnicodeString path) {
    if (Dialog::IsDroppable(path))
        GiveFileToDialog(nullptr, "RenderingDropDialog", path);
    else
        kTrace.Warning("(VYRRmaMatDropOnEditor::OnFileDropped) %s has no image file's extension\n", path);
    return kOk;
}

DropSubscription::DropSubscription()
    : m_manager(VYRInstantiateComponent<VYRIDropSubscriptionManagerAccess>("SubscriptionManagerAccess")) {
    if (m_manager)
        m_manager->Subscribe(m_handler, "dsc_matref_rep_Rendering");
}

DropSubscription::~DropSubscription() {
    if (m_manager)
        m_manager->Unsubscribe(m_handler);
}
