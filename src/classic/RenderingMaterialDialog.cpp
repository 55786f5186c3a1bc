/*
 * Wraps the definition page in a window and turns the window's notifications into the end of the
 * page's edition: OK applies and then refreshes the material in session, while Cancel and the
 * window's close both discard. SetObject has to come before these, since it fills the page and
 * stores the reference that the refresh uses.
 */
#include "classic/RenderingMaterialDialog.h"

#include "classic/RenderingMaterialDefinitionFrame.h"
#include "common/Materials.h"
#include "common/Session.h"

using Dialog = VYRRmaRenderingMaterialDialog;

Dialog::VYRRmaRenderingMaterialDialog()
    : VYRDlgDialog(ApplicationWindow(), ClassName(), kDlgResizable | kDlgOkButton | kDlgCancelButton) {
    kTrace.Print(
        2,
        "(VYRRmaRenderingMaterialDialog::VYRRmaRenderingMaterialDialog) Constructor of feature extension\n");
    AddAnalyseNotificationCB(this, GetDiaOKNotification(), {this, &Dialog::OKCB});
    AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), {this, &Dialog::CancelCB});
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), {this, &Dialog::CancelCB});
    auto* frame = new VYRRmaRenderingMaterialDefinitionFrame(this);
    // Held weakly, because the page is destroyed once its edition ends, while this window may live
    // on; the methods below test the pointer before they use it.
    m_frame = frame;
    SetDefaultButton(kDlgOkButton);
    AttachOnFourSides(frame);
}

Dialog::~VYRRmaRenderingMaterialDialog() {
    kTrace.Print(2, "(VYRRmaRenderingMaterialDialog::~VYRRmaRenderingMaterialDialog) Destructor\n");
}

void Dialog::SetObject(const VYRBaseUnknown_var& object) {
    kTrace.Print(2, "VYRRmaRenderingMaterialDialog::SetObject()\n");
    if (!object || !m_frame)
        return;
    m_object = object;
    m_reference = MaterialReferenceOf(object);
    m_frame->SetObject(object);
    SetTitle(MaterialNameOf(object).value_or("Rendering"));
}

void Dialog::OKCB() {
    kTrace.Print(4, "(VYRRmaRenderingMaterialDialog::OKCB) \n");
    if (m_frame)
        m_frame->OnApply();
    // Comes after OnApply, so that the refresh works on the applied values.
    RefreshInSession(m_reference);
}

void Dialog::CancelCB() {
    kTrace.Print(4, "(VYRRmaRenderingMaterialDialog::CancelCB) \n");
    if (m_frame)
        m_frame->DiscardChanges();
}
