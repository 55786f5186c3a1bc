/*
 * Builds the texture frame, fills it from the material and restores the material on Cancel. The
 * constructor runs Build, which creates the widgets, connects their callbacks and ends with Init;
 * Init reads the material, keeps the values in m_saved and shows them. What is saved is the
 * material's own value, while the wheels get a converted one, so CancelDialog restores from
 * m_saved and does not read the widgets. The check buttons and the placement wheels are filled
 * silently, so that showing a value does not count as a change by the user.
 */
#include "classic/RenderingTextureFrame.h"

#include "classic/FrameStyles.h"
#include "classic/Restore.h"
#include "classic/SinglePrecision.h"
#include "classic/TexturePlacement.h"
#include "classic/UnitSettings.h"
#include "classic/UpdateVisu.h"
#include "common/SavedValues.h"
#include "common/Texts.h"
#include "host/visu/VisuSettings.h"

#include <numbers>

namespace {

using Frame = VYRRmaRenderingTextureFrame;

constexpr const char* kClassName = "VYRRmaRenderingTextureFrame";

constexpr int kSelectorTextWidth = 20, kWheelWidth = 120, kWheelTextWidth = 11;

/// The toolkit's justifications of the cells.
constexpr unsigned kJustifyMapping = 126, kJustifyCheck = 16;
/// Attachment to a tab line by the widget's start.
constexpr int kTabStart = 1;

/// The rows of the inner frame's grid.
enum Row { kFileRow, kMappingRow, kRepeatRow, kFirstWheelRow };

constexpr double kPi = std::numbers::pi;

/// Lengths and angles that the wheels show in no unit.
constexpr int kNoUnit = VYRDlgControl::None;

} // namespace

Frame::VYRRmaRenderingTextureFrame(VYRDialog* father, const VYRString&, unsigned style,
                                   VYRIPlasticMaterial* material)
    : VYRDlgFrame(father, kClassName, style) {
    // Leaving here keeps m_material null, which is what Init and CancelDialog test before they
    // touch anything.
    if (!material)
        return;
    // The material must be set before Build, because the Init at its end does nothing without one.
    m_material = material;
    Build();
    SetTitle(MessageOr(kClassName, "textureFrame", "Texture"));
}

Frame::~VYRRmaRenderingTextureFrame() = default;

// Level 0 is this class, and each level above is passed to the base with one taken off: level 2
// here is level 1 of VYRDlgFrame.
VYRString Frame::GetResourceFilename(int level) const {
    return level == 0 ? VYRString(kClassName) : VYRDlgFrame::GetResourceFilename(level - 1);
}

void Frame::UpdateVisu() { UpdateMappingManipulators(); }

void Frame::Build() {
    const int angleUnit = CurrentAngleUnit(), lengthUnit = CurrentLengthUnit();

    m_textureFrame = new VYRDlgFrame(this, "textureFrame", kStyleFramed);
    VYRDlgLabel* fileLabel = AddLabel(m_textureFrame, "fileLabel");
    m_fileSelector = new VYRRbaImageDocSelector(m_textureFrame, "fileSelector", 0, kStyleFill);
    m_fileSelector->SetVisibleTextWidth(kSelectorTextWidth);
    AddAnalyseNotificationCB(m_fileSelector, VYRRbaImageDocSelector::GetEditModifyNotification(),
                             {this, &Self::FileSelectorModifiedCB});

    m_mappingFrame = new VYRDlgFrame(m_textureFrame, "mappingFrame", kStyleFramed);
    // The box needs its parent frame, so it can be made only now, and it must exist before its
    // icon box and slider are connected below.
    m_mapping.emplace(m_mappingFrame, VYRVisBaseEnv::IsUnwrapSHM());
    AddAnalyseNotificationCB(m_mapping->IconBox(), VYRDlgIconBox::GetIconBoxSelectNotification(),
                             {this, &Self::MappingTypeModifiedCB});
    AddAnalyseNotificationCB(m_mapping->Slider(), VYRDlgSlider::GetSliderDragNotification(),
                             {this, &Self::AdaptiveSliderCB});
    m_mapping->PlaceInRow(kJustifyMapping);

    VYRDlgLabel* repeatLabel = AddLabel(m_textureFrame, "repeatLabel");
    auto* repeatFrame = new VYRDlgFrame(m_textureFrame, "repeatFrame", kStyleFramed);
    // All of this sits in one grid row: the repeat checks in columns 0 and 1, the flip label in 3
    // and the flip checks in 5 and 6. The blank labels in columns 2 and 4 keep the groups apart.
    AddCheck(repeatFrame, m_repeatU, "repeatUCheck", &Self::RepeatUModifiedCB, 0);
    AddCheck(repeatFrame, m_repeatV, "repeatVCheck", &Self::RepeatVModifiedCB, 1);
    AddLabel(repeatFrame, "blankLabel1", "          ")->SetGridConstraints(0, 2, 1, 1, kJustifyLabel);
    AddLabel(repeatFrame, "flipLabel")->SetGridConstraints(0, 3, 1, 1, kJustifyLabel);
    AddLabel(repeatFrame, "blankLabel2", "   ")->SetGridConstraints(0, 4, 1, 1, kJustifyLabel);
    AddCheck(repeatFrame, m_flipU, "flipUCheck", &Self::FlipUModifiedCB, 5);
    AddCheck(repeatFrame, m_flipV, "flipVCheck", &Self::FlipVModifiedCB, 6);

    // Only the translations and the rotation carry a unit. The rotation's limits are in radians: a
    // full turn either way, in steps of pi / 18, which is 10 degrees. The ratio runs from 0.01 to
    // 100, so either direction can be up to a hundred times the other.
    const WheelSpec wheels[] = {
        {"scaleLabel", "scaleWheel", 0x30a0000, 0.001, 1e13, 0.1, 3, kNoUnit,
         &Self::ScalingModifyNotificationCB},
        {"ratioLabel", "ratioWheel", 0x10a0000, 0.01, 100, 0.1, 2, kNoUnit, &Self::RatioModifyNotificationCB},
        {"translateULabel", "translateUWheel", 0xa0000, -10000, 10000, 0.01, 4, lengthUnit,
         &Self::TranslationUModifyNotificationCB},
        {"translateVLabel", "translateVWheel", 0xa0000, -10000, 10000, 0.01, 4, lengthUnit,
         &Self::TranslationVModifyNotificationCB},
        {"rotateLabel", "rotateWheel", 0xa0000, -2 * kPi, 2 * kPi, kPi / 18, 4, angleUnit,
         &Self::RotationModifyNotificationCB},
        {"bumpLab", "bumpWheel", 0xa0000, -1, 1, 0.1, 4, kNoUnit, &Self::BumpModifyNotificationCB}};
    // The members must stand in the same order as the specs above and be as many, since one index
    // pairs them. Index 2 makes the wheel for the translation along U, stores it in
    // m_translateUWheel and puts it in row 3 + 2 = 5.
    VYRRbaScalarWheel** made[] = {&m_scaleWheel,      &m_ratioWheel,  &m_translateUWheel,
                                  &m_translateVWheel, &m_rotateWheel, &m_bumpWheel};
    for (int index = 0; index < static_cast<int>(std::size(wheels)); ++index)
        *made[index] = AddWheel(wheels[index], kFirstWheelRow + index);

    fileLabel->SetGridConstraints(kFileRow, 0, 1, 1, kJustifyLabel);
    m_fileSelector->SetGridConstraints(kFileRow, 1, 2, 1, kJustifyControl);
    m_textureFrame->SetGridConstraints(m_mappingFrame, {kMappingRow, 0, 2, 1, kJustifyControl});
    repeatLabel->SetGridConstraints(kRepeatRow, 0, 1, 1, kJustifyLabel);
    m_textureFrame->SetGridConstraints(repeatFrame, {kRepeatRow, 1, 1, 1, kJustifyControl});

    for (const int column : {0, 1})
        SetGridColumnResizable(column, false);
    for (int row = 0; row < 8; ++row)
        SetGridRowResizable(row, false);
    SetHorizontalAttachment(0, kTabStart, {m_textureFrame});
    SetVerticalAttachment(0, kTabStart, {m_textureFrame});
    // This has to be the last step, because Init uses the selector, the mapping box, the checks
    // and the wheels without testing for null.
    Init();
}

VYRDlgLabel* Frame::AddLabel(VYRDlgFrame* frame, const VYRString& name, const char* title) {
    auto* label = new VYRDlgLabel(frame, name);
    // The spacers pass their blanks as a title; for the other labels no title is set here.
    if (title)
        label->SetTitle(title);
    return label;
}

VYRRbaScalarWheel* Frame::AddWheel(const WheelSpec& spec, int line) {
    AddLabel(m_textureFrame, spec.label)->SetGridConstraints(line, 0, 1, 1, kJustifyLabel);
    auto* wheel = new VYRRbaScalarWheel(m_textureFrame, spec.name, kWheelWidth, kWheelTextWidth, spec.style);
    wheel->SetMinMaxStep(spec.minimum, spec.maximum, spec.step);
    wheel->SetPrecision(spec.precision);
    if (spec.unit != kNoUnit)
        wheel->SetUnit(spec.unit);
    // The starting value is set silently and before the callbacks are connected, so building a
    // wheel does not write 0 into the material. The bump wheel keeps this 0 when the material has
    // no 3D texture interface.
    wheel->SetValue(0, kDlgSilent);
    // Drag and modify share one callback, so the material follows the wheel while it turns as well
    // as when a value is entered.
    AddAnalyseNotificationCB(wheel, VYRRbaScalarWheel::GetDragNotification(), {this, spec.callback});
    AddAnalyseNotificationCB(wheel, VYRRbaScalarWheel::GetModifyNotification(), {this, spec.callback});
    wheel->SetGridConstraints(line, 1, 1, 1, kJustifyControl);
    return wheel;
}

// The row already holds its getter and setter from the member's initialiser; the widget added here
// completes it. Init and WriteFromCheck rely on that.
void Frame::AddCheck(VYRDlgFrame* frame, CheckRow& row, const VYRString& name, Callback callback,
                     int column) {
    row.check = new VYRDlgCheckButton(frame, name);
    AddAnalyseNotificationCB(row.check, VYRDlgCheckButton::GetChkBModifyNotification(), {this, callback});
    row.check->SetGridConstraints(0, column, 1, 1, kJustifyCheck);
}

// The file selector is left out on purpose of this list: with no image the other widgets are
// disabled, but one can still be chosen.
void Frame::SetTextureWidgetsSensitivity(int sensitivity) const {
    m_mapping->SetSensitivity(sensitivity);
    for (VYRDialog* widget : std::initializer_list<VYRDialog*>{
             m_scaleWheel, m_ratioWheel, m_translateUWheel, m_translateVWheel, m_rotateWheel, m_repeatU.check,
             m_repeatV.check, m_flipU.check, m_flipV.check, m_bumpWheel})
        widget->SetSensitivity(sensitivity);
}

void Frame::Init() {
    if (!m_material)
        return;

    m_saved.document = m_material->GetTextureImage();
    if (m_saved.document) {
        m_fileSelector->SetImage(m_saved.document, kDlgSilent);
        m_shownDocument = m_saved.document;
        SetTextureWidgetsSensitivity(kDlgSensitive);
    } else {
        // There is no document in either case, so the link status decides whether the selector
        // shows that no image is defined or that the link could not be resolved. m_shownDocument
        // stays null for both.
        if (m_material->GetTextureImageStatus() == VYRLinkStatus::Undefined)
            m_fileSelector->SetUndefinedImage();
        else
            m_fileSelector->SetUnresolvedImage();
        SetTextureWidgetsSensitivity(kDlgInsensitive);
    }

    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material))
        m_mapping->Show(*rendering);

    // Each row brings its own getter as a member pointer, so one loop serves the four checks.
    for (CheckRow* row : {&m_repeatU, &m_repeatV, &m_flipU, &m_flipV})
        row->check->SetState((m_material->*row->get)() ? kDlgChecked : kDlgUnchecked, kDlgSilent);
    m_saved.repeatU = m_material->GetRepeatU();
    m_saved.repeatV = m_material->GetRepeatV();
    m_saved.flipU = m_material->GetFlipU();
    m_saved.flipV = m_material->GetFlipV();

    m_saved.scaleU = m_material->GetScaleU();
    m_saved.scaleV = m_material->GetScaleV();
    // Only materials below this version have a size coefficient to read; for the others the factor
    // keeps its initial 1. It must be known before ShowPlacement, which passes it to the
    // conversion.
    if (m_material->GetVersion() < kVersionWithoutSizeCoefficient)
        if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material))
            m_sizeFactor = rendering->GetSizeCoefficient();
    m_saved.translationU = m_material->GetTranslationU();
    m_saved.translationV = m_material->GetTranslationV();
    m_saved.rotation = m_material->GetRotation();
    ShowPlacement();

    if (const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material)) {
        // The bump is saved in full before the wheel gets its single precision form. The order
        // matters, as this wheel is set with notification and its callback is already connected.
        // Without the interface the saved bump stays empty, and Cancel leaves the bump alone.
        m_saved.bump = texture->GetBump();
        m_bumpWheel->SetValue(ToSingle(*m_saved.bump), kDlgNotify);
    }

    // Any other type leaves m_saved.type empty, so Cancel does not write a type at all.
    if (const VYRMaterialType type = m_material->GetMaterialType();
        type == VYRMaterialType::Basic || type == VYRMaterialType::Textured)
        m_saved.type = type;
    UpdateVisu();
}

// Reads the material afresh, not m_saved, so it shows the placement of the moment. Nothing here
// writes to the material.
void Frame::ShowPlacement() const {
    const ShownPlacement shown = ShownPlacementOf(*m_material, m_sizeFactor);
    m_scaleWheel->SetValue(shown.scale, kDlgSilent);
    m_ratioWheel->SetValue(shown.ratio, kDlgSilent);
    m_translateUWheel->SetValue(shown.translationU, kDlgSilent);
    m_translateVWheel->SetValue(shown.translationV, kDlgSilent);
    // A rotation for which Finite gives no value is shown as 0; the material keeps what it had,
    // because the wheel is set silently.
    m_rotateWheel->SetValue(Finite(m_material->GetRotation()).value_or(0), kDlgSilent);
}

// The values go from m_saved straight into the material, and the wheels and checks are not
// refilled here.
void Frame::CancelDialog() {
    if (!m_material)
        return;
    using M = VYRIPlasticMaterial;
    M& material = *m_material;
    RestoreTextureImage(material, m_saved.document);
    if (m_saved.type)
        Restore(material, &M::GetMaterialType, &M::SetMaterialType, *m_saved.type, Notify::Yes);
    Restore(material, &M::GetRepeatU, &M::SetRepeatU, m_saved.repeatU, Notify::Yes);
    Restore(material, &M::GetRepeatV, &M::SetRepeatV, m_saved.repeatV, Notify::Yes);
    Restore(material, &M::GetFlipU, &M::SetFlipU, m_saved.flipU, Notify::Yes);
    Restore(material, &M::GetFlipV, &M::SetFlipV, m_saved.flipV, Notify::Yes);
    Restore(material, &M::GetScaleU, &M::SetScaleU, m_saved.scaleU, Notify::Yes);
    Restore(material, &M::GetScaleV, &M::SetScaleV, m_saved.scaleV, Notify::Yes);
    Restore(material, &M::GetTranslationU, &M::SetTranslationU, m_saved.translationU, Notify::Yes);
    Restore(material, &M::GetTranslationV, &M::SetTranslationV, m_saved.translationV, Notify::Yes);
    Restore(material, &M::GetRotation, &M::SetRotation, m_saved.rotation, Notify::Yes);
    // Both conditions are needed: the interface is queried anew, and the bump was saved only if it
    // was there when the frame was filled.
    if (const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material); texture && m_saved.bump)
        Restore(*texture, &VYRI3DTextureMaterial::GetBump, &VYRI3DTextureMaterial::SetBump, *m_saved.bump,
                Notify::Yes);
    // Keeps the remembered document in step with the image just restored.
    m_shownDocument = m_saved.document;
}
