/*
 * Edits a material's reflection image and type in place. The constructor keeps what it finds in
 * the material, fills the controls from it and only then registers the callbacks that write each
 * choice back. OK therefore needs no work here, while Cancel and the close control run GiveBack,
 * which writes the kept image and type again.
 */
#include "host/widgets/dialog/Reflectivity.h"

#include "host/core/Catalogs.h"

namespace {

constexpr const char* kCatalog = "VYRRmaReflectivityDlg";

/// The kinds of reflection in the order of the combo's lines.
constexpr std::pair<VYRReflectionType, const char*> kTypes[] = {{VYRReflectionType::Linear, "Linear"},
                                                                {VYRReflectionType::Chrome, "Chrome"},
                                                                {VYRReflectionType::Paint, "Paint"},
                                                                {VYRReflectionType::Matte, "Matte"},
                                                                {VYRReflectionType::Custom, "Custom"}};

} // namespace

// Both standard buttons are added to whatever style the caller passes, since Cancel is one of the
// ways back to the opening state.
VYRRmaReflectivityDlg::VYRRmaReflectivityDlg(VYRCommand* father, VYRIPlasticMaterial* material,
                                             unsigned style, int)
    : VYRDlgDialog(father, "VYRRmaReflectivityDlg", style | kDlgOkButton | kDlgCancelButton),
      m_material(material) {
    SetTitle(VYRMsgCatalog::BuildMessage(kCatalog, "Title"));
    // Registered before the test for a null material, so GiveBack can run without one and tests
    // for it itself.
    AddAnalyseNotificationCB(this, DiaCANCEL, [this] { GiveBack(); });
    AddAnalyseNotificationCB(this, WindClose, [this] { GiveBack(); });
    if (!m_material)
        return;
    // Read before a control can write to the material; GiveBack depends on these two being the
    // state at opening.
    m_openingImage = m_material->GetReflectionImage();
    m_openingType = m_material->GetReflectionType();

    (new VYRDlgLabel(this, "imageLabel"))->SetGridConstraints(0, 0, 1, 1, kDlgLeft);
    m_image = new VYRRbaImageDocSelector(this, "reflectionImage");
    // Set before the callback is registered, so filling the selector writes nothing into the
    // material.
    m_image->SetImage(m_openingImage);
    m_image->SetGridConstraints(0, 1, 1, 1, kDlgLeft | kDlgRight);
    AddAnalyseNotificationCB(m_image, VYRRbaImageDocSelector::GetEditModifyNotification(),
                             [this] { m_material->SetReflectionImage(m_image->GetImage()); });

    (new VYRDlgLabel(this, "typeLabel"))->SetGridConstraints(1, 0, 1, 1, kDlgLeft);
    m_type = new VYRDlgCombo(this, "reflectionType");
    for (const auto& [type, key] : kTypes) {
        m_type->SetLine(VYRMsgCatalog::BuildMessage(kCatalog, key));
        if (type == m_openingType)
            m_type->SetSelect(m_type->GetLineCount() - 1);
    }
    m_type->SetGridConstraints(1, 1, 1, 1, kDlgLeft);
    AddAnalyseNotificationCB(m_type, VYRDlgCombo::GetComboSelectNotification(), [this] {
        // The bounds are tested because the line indexes the table; a selection outside it leaves
        // the material alone.
        if (const int line = m_type->GetSelect(); line >= 0 && line < static_cast<int>(std::size(kTypes)))
            m_material->SetReflectionType(kTypes[line].first, Notify::Yes);
    });
    SetDefaultButton(kDlgOkButton);
}

// Puts this dialog's catalog before those of its bases: level 0 is its own, and level 2 asks
// VYRDlgDialog for its level 1.
VYRString VYRRmaReflectivityDlg::GetResourceFilename(int level) const {
    return level <= 0 ? kCatalog : VYRDlgDialog::GetResourceFilename(level - 1);
}

// Writes only what differs, so cancelling without a change neither touches the material nor
// notifies its listeners, and a second call finds nothing left to do.
void VYRRmaReflectivityDlg::GiveBack() {
    if (!m_material)
        return;
    if (!VYRIsSame(m_material->GetReflectionImage(), m_openingImage))
        m_material->SetReflectionImage(m_openingImage);
    if (m_material->GetReflectionType() != m_openingType)
        m_material->SetReflectionType(m_openingType, Notify::Yes);
}
