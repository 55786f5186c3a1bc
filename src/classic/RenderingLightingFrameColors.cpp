/*
 * Edits the four colours of a material through one colour manager that all the editors share, and
 * keeps each row's swatch, its remembered colour and the material in step. Opening an editor takes
 * a snapshot of the colours and the link state; a pick then writes every role that the edition
 * names for the current links, and Cancel writes back what the edition restores. Linking two roles
 * may first need a dialog that settles which of the two colours is kept. One edition runs at a
 * time, so opening an editor ends the edition before it.
 */
#include "classic/RenderingLightingFrame.h"

#include "classic/SinglePrecision.h"
#include "host/frame/Frame.h"

namespace {

using Frame = VYRRmaRenderingLightingFrame;

constexpr unsigned kColorEditorStyle = kDlgModal, kLockDialogStyle = 0x40E01;

/// The stems of the colour callbacks' names, by role.
constexpr std::array<const char*, kColorRoles.size()> kStems = {"Ambient", "Diffuse", "Specular",
                                                                "Transparency"};
const char* StemOf(ColorRole role) { return kStems[static_cast<int>(role)]; }

/// Only these redraw the mapping manipulators as their editor opens.
constexpr bool UpdatesVisuOnEdit(ColorRole role) {
    return role == ColorRole::Diffuse || role == ColorRole::Specular;
}

VYRColor Picked(const VYRColorManager& manager) {
    float r = 0, g = 0, b = 0;
    manager.GetCurrentColor(r, g, b);
    return {r, g, b};
}

/// What the lock-colour dialog answers for a colour.
constexpr int AnswerOf(ColorRole role) { return static_cast<int>(role) + 1; }

} // namespace

// The array is indexed by the numeric value of the role, as are m_colors, kStems and the callback
// table. Being a copy, it does not follow later writes to the rows, which is what an edition needs
// in order to restore them.
std::array<VYRColor, kColorRoles.size()> Frame::Colors() const {
    std::array<VYRColor, kColorRoles.size()> colors;
    for (const ColorRole role : kColorRoles)
        colors[static_cast<int>(role)] = m_colors[static_cast<int>(role)].color;
    return colors;
}

// The material is left alone here; WriteColor changes both. The remembered colour matters as much
// as the swatch, since ToggleLink compares it and OpenColorEditor starts from it.
void Frame::ShowColor(ColorRole role, VYRColor color) {
    ColorRow& row = RowOf(role);
    row.swatch->SetBackgroundColor(ToSingle(color.r), ToSingle(color.g), ToSingle(color.b));
    row.color = color;
}

void Frame::WriteColor(ColorRole role, VYRColor color) {
    SetColor(*m_material, role, color);
    ShowColor(role, color);
}

// The modify callback must be added after EndColorEdition, which strips the manager of its colour
// callbacks and would take the new one away too.
void Frame::OpenColorEditor(ColorRole role) {
    kTrace.Print(5, "(VYRRmaRenderingLightingFrame::%sColorEditCB)\n", StemOf(role));
    VYRColorManager* manager = VYRColorManager::GetColorManager();
    if (!manager)
        return;
    // The manager holds one colour for all editors: the one open before keeps what it was given.
    EndColorEdition();

    struct Callbacks {
        Callback modify, ok, cancel;
    };
    // The rows follow the values of ColorRole: Diffuse has the value 1 and so finds its three
    // callbacks in the second row.
    static constexpr std::array<Callbacks, kColorRoles.size()> kCallbacks = {
        {{&Self::AmbientColorEditModifyCB, &Self::AmbientColorEditOKCB, &Self::AmbientColorEditCancelCB},
         {&Self::DiffuseColorEditModifyCB, &Self::DiffuseColorEditOKCB, &Self::DiffuseColorEditCancelCB},
         {&Self::SpecularColorEditModifyCB, &Self::SpecularColorEditOKCB, &Self::SpecularColorEditCancelCB},
         {&Self::TransparencyColorEditModifyCB, &Self::TransparencyColorEditOKCB,
          &Self::TransparencyColorEditCancelCB}}};
    const Callbacks& callbacks = kCallbacks[static_cast<int>(role)];

    const VYRColor color = RowOf(role).color;
    const float r = ToSingle(color.r), g = ToSingle(color.g), b = ToSingle(color.b);
    // The manager is given its colours before the modify callback is added, so that this does not
    // count as a pick by the user.
    manager->SetCurrentColor(r, g, b);
    manager->SetReferenceColor(r, g, b);

    auto* panel = new VYRVisColorEditorPanel(this, "colorEditor", kColorEditorStyle);
    AddAnalyseNotificationCB(panel, VYRDlgDialog::GetDiaOKNotification(), {this, callbacks.ok});
    AddAnalyseNotificationCB(panel, VYRDlgDialog::GetDiaCANCELNotification(), {this, callbacks.cancel});
    // Closing the window counts as Cancel and brings the earlier colours back.
    AddAnalyseNotificationCB(panel, VYRDlgWindow::GetWindCloseNotification(), {this, callbacks.cancel});
    AddCallback(manager, VYRColorManager::NEW_COLOR_CHANGED, {this, callbacks.modify});
    m_editorPanel = panel;
    // TakePickedColor ignores changes until an edition exists, so the snapshot holds the colours
    // from before the first pick.
    m_edition.emplace(role, Colors(), m_linkState);
    panel->SetVisibility(kDlgShow);
    // The colour chooser takes a moment to come up the first time.
    if (auto* application = dynamic_cast<VYRInteractiveApplication*>(VYRApplication::MainApplication()))
        application->SetBusyCursor();
    if (UpdatesVisuOnEdit(role))
        UpdateVisu();
}

void Frame::TakePickedColor(ColorRole role) {
    kTrace.Print(5, "(VYRRmaRenderingLightingFrame::%sColorEditModifyCB)\n", StemOf(role));
    const VYRColorManager* manager = VYRColorManager::GetColorManager();
    // A callback that arrives after its edition has ended, or while another role is edited, must
    // not write its colour.
    if (!manager || !m_edition || m_edition->Edited() != role)
        return;
    const VYRColor color = Picked(*manager);
    // The link state is passed anew at each pick, so a link toggled while the editor is open
    // counts from the next pick on.
    for (const ColorRole picked : m_edition->Picked(m_linkState))
        WriteColor(picked, color);
    if (role != ColorRole::Transparency)
        UpdateVisu();
}

// OK and Cancel differ only in what they write. The callback is removed first, so the writes below
// cannot come back as new picks.
void Frame::CloseColorEditor(ColorRole role, bool keep) {
    if (keep)
        kTrace.Print(5, "(VYRRmaRenderingLightingFrame::%sColorEditOKCB) Color editor closed\n",
                     StemOf(role));
    else
        kTrace.Print(5, "(VYRRmaRenderingLightingFrame::%sColorEditCancelCB) Color editor closed\n",
                     StemOf(role));
    VYRColorManager* manager = VYRColorManager::GetColorManager();
    if (!manager)
        return;
    RemoveCallbacksOn(manager, VYRColorManager::NEW_COLOR_CHANGED);
    if (m_edition && m_edition->Edited() == role) {
        if (keep) {
            // The colour is read once more on OK, so the final one is written even if no modify
            // callback came for it.
            const VYRColor color = Picked(*manager);
            for (const ColorRole picked : m_edition->Picked(m_linkState))
                WriteColor(picked, color);
        } else {
            // Each role comes back with a colour of its own, whereas a pick gives one colour to
            // all the roles it reaches.
            for (const auto& [restored, color] : m_edition->Restored(m_linkState))
                WriteColor(restored, color);
        }
        m_edition.reset();
        m_editorPanel = nullptr;
    }
    RowOf(role).swatch->SetState(kDlgUnchecked, kDlgSilent);
    if (role != ColorRole::Transparency)
        UpdateVisu();
}

// Ends the edition without writing any colour: what was picked so far stays in the material. Does
// nothing when no edition is open, so it can be called before each opening.
void Frame::EndColorEdition() {
    if (!m_edition)
        return;
    if (VYRColorManager* manager = VYRColorManager::GetColorManager())
        RemoveCallbacksOn(manager, VYRColorManager::NEW_COLOR_CHANGED);
    // The edited role is known only to the edition, so the swatch is released before the reset
    // below.
    RowOf(m_edition->Edited()).swatch->SetState(kDlgUnchecked, kDlgSilent);
    if (VYRVisColorEditorPanel* panel = m_editorPanel)
        panel->RequestDelayedDestruction();
    m_editorPanel = nullptr;
    m_edition.reset();
}

// Changes the look of the button only, not the link state. If the image needed is null, the button
// keeps the look it had.
void Frame::ShowLink(ColorLink link, bool linked) {
    if (const VYRPixelImage_var& image = linked ? m_linkImage : m_unlinkImage)
        LinkButton(link)->SetBackgroundRep(VYRMake<VYR2DImagePixelRep>(image.Get(), 0, 0, 0, 0, 0, 0).Get(),
                                           1);
}

void Frame::AmbientLinkModifiedCB() {
    kTrace.Print(4, "(VYRRmaRenderingLightingFrame::AmbientLinkModifiedCB) Locking ambient color\n");
    ToggleLink(ColorLink::AmbientDiffuse);
}

void Frame::DiffuseLinkModifiedCB() {
    kTrace.Print(4, "(VYRRmaRenderingLightingFrame::DiffuseLinkModifiedCB) Locking diffuse color\n");
    ToggleLink(ColorLink::DiffuseSpecular);
    UpdateVisu();
}

void Frame::ToggleLink(ColorLink link) {
    const bool equal = RowOf(FirstOf(link)).color == RowOf(SecondOf(link)).color;
    // Toggle answers false when the two colours differ in a way that needs the user's choice.
    // Nothing is linked on that path until OnLockColorDiaOKNotification runs, which finds the link
    // in m_pendingLink.
    if (m_linkState.Toggle(link, equal)) {
        if (m_linkState.IsKnown())
            ShowLink(link, m_linkState.Has(link));
    } else {
        // The user chooses which of the two colours to keep; the link holds once the dialog says so.
        m_pendingLink = link;
        auto* dialog = new VYRRbaLockColorDlg(this, static_cast<int>(link), kLockDialogStyle);
        dialog->Build();
        AddAnalyseNotificationCB(dialog, VYRDlgDialog::GetDiaOKNotification(),
                                 {this, &Self::OnLockColorDiaOKNotification});
        AddAnalyseNotificationCB(dialog, VYRDlgDialog::GetDiaCANCELNotification(),
                                 {this, &Self::OnLockColorDiaCloseNotification});
        AddAnalyseNotificationCB(dialog, VYRDlgWindow::GetWindCloseNotification(),
                                 {this, &Self::OnLockColorDiaCloseNotification});
        dialog->SetVisibility(kDlgShow);
    }
    m_material->SetColorLinkState(m_linkState.value);
}

void Frame::OnLockColorDiaOKNotification(const VYRNotification& notification) {
    kTrace.Print(5, "(VYRRmaRenderingLightingFrame::OnLockColorDiaOKNotification)\n");
    auto* dialog = dynamic_cast<VYRRbaLockColorDlg*>(notification.GetSender());
    const ColorLink link = m_pendingLink;
    // The dialog answers with the role's value plus 1, so a first role of value 0 is kept on
    // answer 1. Any other answer, or a sender that is not this dialog, keeps the second role.
    const bool firstKept = dialog && dialog->GetChoosenColor() == AnswerOf(FirstOf(link));
    const ColorRole kept = firstKept ? FirstOf(link) : SecondOf(link);
    const VYRColor color = RowOf(kept).color;
    // The roles to overwrite are asked for before the new link is set, so the answer rests on the
    // links that held until now.
    for (const ColorRole role : m_linkState.OverwrittenBy(link, kept))
        WriteColor(role, color);
    m_linkState.Set(link, true);
    ShowLink(link, true);
    m_material->SetColorLinkState(m_linkState.value);
    if (dialog)
        dialog->RequestDelayedDestruction();
    UpdateVisu();
}

// Cancelling needs no undo of colours, since they are written only on OK.
void Frame::OnLockColorDiaCloseNotification(const VYRNotification& notification) {
    kTrace.Print(5, "(VYRRmaRenderingLightingFrame::OnLockColorDiaCloseNotification)\n");
    if (auto* dialog = dynamic_cast<VYRCommand*>(notification.GetSender()))
        dialog->RequestDelayedDestruction();
}
