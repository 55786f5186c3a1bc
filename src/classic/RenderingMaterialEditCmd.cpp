/*
 * Runs the edition as a small state graph: the initial state looks for a material in the
 * selection, the edit state waits for the dialog's OK, Cancel or close, and the last transitions
 * end the command. BuildGraph creates the dialog hidden, and GetRenderingFeature, called as a
 * transition guard, fills and shows it. Activate, Desactivate and Cancel change only its
 * visibility.
 */
#include "classic/RenderingMaterialEditCmd.h"

#include "classic/RenderingMaterialDialog.h"
#include "common/Materials.h"
#include "common/Session.h"

using Command = VYRRmaRenderingMaterialEditCmd;

Command::VYRRmaRenderingMaterialEditCmd() : VYRStateCommand(ClassName(), 0, VYRCommandMode::Exclusive) {
    kTrace.Print(2, "VYRRmaRenderingMaterialEditCmd::VYRRmaRenderingMaterialEditCmd() Constructor \n");
}

Command::~VYRRmaRenderingMaterialEditCmd() {
    kTrace.Print(2, "VYRRmaRenderingMaterialEditCmd::~VYRRmaRenderingMaterialEditCmd() Destructor \n");
    m_editState = nullptr;
}

// Level 0 answers for this class and a higher level goes to the base with one less, so level 1
// here is level 0 of the base. The two methods below count the same way.
VYRString Command::GetResourceFilename(int level) const {
    return level == 0 ? ClassName() : VYRStateCommand::GetResourceFilename(level - 1);
}

VYRString Command::GetResourceClass(int level) const {
    return level == 0 ? ClassName() : VYRStateCommand::GetResourceClass(level - 1);
}

bool Command::IsOtherResourceFile(int level) const {
    return level == 0 ? false : VYRStateCommand::IsOtherResourceFile(level - 1);
}

void Command::BuildGraph() {
    kTrace.Print(4, "VYRRmaRenderingMaterialEditCmd::BuildGraph() \n");
    // Made before the agents, which listen to it, and kept hidden because its material is known
    // only when the first guard succeeds.
    if (!m_dialog) {
        m_dialog.Reset(new VYRRmaRenderingMaterialDialog);
        m_dialog->SetVisibility(kDlgHide);
    }
    VYRDialogState* initial = GetInitialState("InitialState");
    const auto makeAgent = [this](VYROwned<VYRDialogAgent>& agent, const char* name, VYREvent notification) {
        // An agent that exists is kept, as the dialog is above.
        if (agent)
            return;
        agent.Reset(new VYRDialogAgent(name, 0, VYRCommandMode::Agent));
        agent->AcceptOnNotify(m_dialog, notification);
    };
    makeAgent(m_okAgent, "OkAgent", VYRDlgDialog::GetDiaOKNotification());
    makeAgent(m_cancelAgent, "CancelAgent", VYRDlgDialog::GetDiaCANCELNotification());
    makeAgent(m_windowCloseAgent, "WindCloseAgent", VYRDlgWindow::GetWindCloseNotification());

    m_editState = AddDialogState("EditState");
    for (VYRDialogAgent* agent : {m_okAgent.Get(), m_cancelAgent.Get(), m_windowCloseAgent.Get()})
        m_editState->AddDialogAgent(agent);
    VYRDialogState* okState = AddDialogState("OkState");
    VYRDialogState* cancelState = GetCancelState();

    // This guard does work: it searches the selection, stores the material and shows the dialog.
    // The next guard reads the m_material set here, so it has to be tested second; before the
    // search it would be true and end the command at once.
    AddTransition(initial, m_editState, [this] { return GetRenderingFeature(); });
    AddTransition(initial, cancelState, [this] { return !IsRenderingFeaturePresent(); });
    AddTransition(m_editState, okState, IsOutputSetCondition(m_okAgent));
    // Cancel and the window's close lead to the same state.
    AddTransition(m_editState, cancelState,
                  [this] { return m_cancelAgent->IsOutputSet() || m_windowCloseAgent->IsOutputSet(); });
    AddTransition(cancelState, nullptr);
    AddTransition(okState, nullptr);
}

bool Command::GetRenderingFeature() {
    kTrace.Print(4, "VYRRmaRenderingMaterialEditCmd::GetRenderingFeature()\n");
    // Once a material is stored the guard answers false, so a repeated evaluation neither searches
    // again nor fills the dialog twice.
    if (m_material)
        return false;
    if (const VYRPathElement_var path = FirstSelectedPath()) {
        // A rendering material on the selected path wins; otherwise the path's material domain is
        // asked for its rendering feature.
        m_material = path->FindElement<VYRIRenderingMaterial>();
        if (!m_material)
            m_material = VYRQuery<VYRIRenderingMaterial>(
                RenderingFeatureOfDomain(path->FindElement<VYRIMaterialDomain>()));
    }
    if (!m_material)
        return false;
    if (m_dialog) {
        m_dialog->SetObject(m_material);
        ShowDialog(true);
    }
    return true;
}

VYRStatus Command::Activate(VYRCommand*, const VYRNotification*) {
    kTrace.Print(4, "VYRRmaRenderingMaterialEditCmd::Activate() \n");
    // Before a material is found there is nothing to edit, and the dialog stays hidden.
    if (m_material)
        ShowDialog(true);
    return kOk;
}

VYRStatus Command::Desactivate(VYRCommand*, const VYRNotification*) {
    kTrace.Print(4, "VYRRmaRenderingMaterialEditCmd::Desactivate() \n");
    ShowDialog(false);
    return kOk;
}

VYRStatus Command::Cancel(VYRCommand*, const VYRNotification*) {
    kTrace.Print(4, "VYRRmaRenderingMaterialEditCmd::Cancel() \n");
    ShowDialog(false);
    return kOk;
}

void Command::ShowDialog(bool shown) {
    if (m_dialog)
        m_dialog->SetVisibility(shown ? kDlgShow : kDlgHide);
}
