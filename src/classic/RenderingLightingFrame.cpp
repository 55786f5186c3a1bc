/*
 * Builds a grid of sliders, colour swatches, link buttons and icons for one material, fills it,
 * and writes slider changes back. The constructor runs `Build`, which creates the widgets, has
 * `Layout` place them and ends with `InitDialog`, which loads the values; each step uses widgets
 * made by the one before, so the order must hold. The slider callbacks meet in `WriteFromSlider`,
 * which finds the setter in the slider's row. The advanced flag, read once in `Build`, decides
 * whether the small viewers and the two row icons exist.
 */
#include "classic/RenderingLightingFrame.h"

#include "classic/FrameStyles.h"
#include "classic/SinglePrecision.h"
#include "classic/UnitSettings.h"
#include "classic/UpdateVisu.h"
#include "common/Materials.h"
#include "common/Texts.h"
#include "host/core/System.h"
#include "host/imaging/ImageServices.h"
#include "host/widgets/Viewer.h"

namespace {

using Frame = VYRRmaRenderingLightingFrame;

constexpr const char* kClassName = "VYRRmaRenderingLightingFrame";
constexpr const char* kAdvancedVariable = "MAT_ADVANCED_UI";

constexpr unsigned kSliderStyle = 0x2C0000;
constexpr int kSliderWidth = 130, kSliderHeight = 16, kSliderTextWidth = 3;
constexpr int kSwatchSide = 24, kLinkButtonWidth = 20, kLinkButtonHeight = 30, kViewerSide = 30;
// Eight rows match the values of `Row`. A row added there needs this count raised, or `Layout`
// leaves its resizing unset.
constexpr int kColumns = 6, kRows = 8;

/// The toolkit's justifications of the frame's cells.
constexpr unsigned kJustifyLink = 0x7E;

/// The rows of the grid.
enum Row {
    // The order is the order on screen, and `Layout` also compares these values to choose the rows
    // that get a viewer. The diffuse link row has no slider of its own: it is the lower half of
    // the contrast row.
    kAmbientRow,
    kDiffuseRow,
    kDiffuseLinkRow,
    kSpecularRow,
    kExponentRow,
    kReflectivityRow,
    kTransparencyRow,
    kRefractionRow
};
/// The columns of the grid.
enum Column { kViewerColumn, kLabelColumn, kSliderColumn, kSwatchColumn, kLinkColumn };

// Gives null when the icon's path cannot be retrieved, so a user of the image tests it first.
VYRPixelImage_var IconImage(const VYRString& name) {
    VYRUnicodeString path;
    return Succeeded(VYRRbaImageServices::RetrieveIconPath(name, path)) ? VYRPixelImage::CreateFromFile(path)
                                                                        : nullptr;
}

} // namespace

// The grid flag is added to the caller's style because the widgets are placed by grid constraints.
Frame::VYRRmaRenderingLightingFrame(VYRDialog* father, const VYRString&, unsigned style,
                                    VYRIPlasticMaterial* material)
    : VYRDlgFrame(father, kClassName, style | kDlgGridLayout) {
    kTrace.Print(
        2, "(VYRRmaRenderingLightingFrame::VYRRmaRenderingLightingFrame) Constructor of feature dialog\n");
    if (!material)
        return;
    // The material has to be set before `Build`, whose last step returns without filling anything
    // when there is none.
    m_material = material;
    Build();
    SetTitle(MessageOr(kClassName, "lightingFrame", "Lighting"));
}

Frame::~VYRRmaRenderingLightingFrame() {
    // The previews let go of their viewers before the widgets go.
    m_aspectViewers.clear();
}

VYRString Frame::GetResourceFilename(int level) const {
    return level == 0 ? VYRString(kClassName) : VYRDlgFrame::GetResourceFilename(level - 1);
}

void Frame::UpdateVisu() { UpdateMappingManipulators(); }

void Frame::Build() {
    const VYRDlgControl::VYRDlgUnit angleUnit = CurrentAngleUnit();
    // The presence of the variable counts, not its value. It is read before the first call of
    // `AddAspectViewer` or `AddIcon`, which create nothing while the flag is false.
    m_advanced = VYRGetEnv(kAdvancedVariable).has_value();

    // Row by row, which is also the order in which the keyboard reaches them.
    AddSlider(m_luminosity, &Self::LuminosityModifiedCB);
    AddAspectViewer(1, "viewerAmbient");
    // Both images are loaded before the first link button, since `AddLinkButton` puts the unlink
    // image on the button at once.
    m_unlinkImage = IconImage("VYRRbaUnLink.png");
    m_linkImage = IconImage("VYRRbaLink.png");
    m_ambientLinkButton = AddLinkButton("ambientLinkButton", &Self::AmbientLinkModifiedCB);
    AddSwatch(ColorRole::Ambient, "ambientColor", &Self::AmbientColorEditCB);

    AddSlider(m_contrast, &Self::ContrastModifiedCB);
    AddAspectViewer(2, "viewerDiffuse");
    m_diffuseLinkButton = AddLinkButton("diffuseLinkButton", &Self::DiffuseLinkModifiedCB);
    AddSwatch(ColorRole::Diffuse, "diffuseColor", &Self::DiffuseColorEditCB);

    AddSlider(m_shininess, &Self::ShininessModifiedCB);
    AddAspectViewer(3, "viewerDiffuse");
    AddSwatch(ColorRole::Specular, "specularColor", &Self::SpecularColorEditCB);

    AddSlider(m_shininessExp, &Self::ShininessExpModifiedCB);
    AddAspectViewer(4, "viewerDiffuse");

    AddSlider(m_reflectivity, &Self::ReflectivityModifiedCB);
    AddAspectViewer(5, "viewerDiffuse");
    // This button stands for no colour role, so it is made here rather than by `AddSwatch`, with
    // the same size and label.
    m_reflectionButton = new VYRRbaCheckButton(this, "reflectionCustom", kSwatchSide, kSwatchSide);
    m_reflectionButton->SetLabel("...");
    AddAnalyseNotificationCB(m_reflectionButton, VYRRbaCheckButton::GetChkBModifyNotification(),
                             {this, &Self::ReflectionCustomEditCB});

    AddSlider(m_transparency, &Self::TransparencyModifiedCB);
    VYRDlgLabel* transparencyIcon = AddIcon("transparencyIcon", "I_MatTransparency3");
    auto* filterLabel = new VYRDlgLabel(this, "filterLabel");
    AddSwatch(ColorRole::Transparency, "transparencyColor", &Self::TransparencyColorEditCB);

    AddSlider(m_refraction, &Self::RefractionModifiedCB);
    // The host's slider shows the plain index; the unit is handed on as the host expects it.
    m_refraction.slider->SetUnit(angleUnit);
    VYRDlgLabel* refractionIcon = AddIcon("refractionIcon", "I_MatRefraction3");

    // `Layout` dereferences the labels, sliders and link buttons, so it runs after the last of
    // them is made. The filter label and the two icons are known only to this method, which places
    // them itself.
    Layout();
    filterLabel->SetGridConstraints(kTransparencyRow, kLinkColumn, 1, 1, kJustifyLabel);
    // Outside advanced mode `AddIcon` returned null and the cell stays empty.
    if (transparencyIcon)
        transparencyIcon->SetGridConstraints(kTransparencyRow, kViewerColumn, 1, 1, kJustifyLabel);
    if (refractionIcon)
        refractionIcon->SetGridConstraints(kRefractionRow, kViewerColumn, 1, 1, kJustifyLabel);
    InitDialog();
}

// Stores the label and the slider in the row, where `Layout`, `InitDialog` and `WriteFromSlider`
// find them later.
VYRRbaScalarSlider* Frame::AddSlider(SliderRow& row, Callback callback) {
    row.labelWidget = new VYRDlgLabel(this, row.label);
    auto* slider = row.slider =
        new VYRRbaScalarSlider(this, row.name, kSliderWidth, kSliderHeight, kSliderStyle);
    // The ranges and step counts give the same step throughout: 0 to 1 in 100 steps is 0.01, and
    // for the refraction (3 - 1) / 200 is 0.01 too, which fits the two decimals shown.
    slider->SetRange(row.minimum, row.maximum, row.steps);
    slider->SetFormat("%.2f");
    slider->SetVisibleTextWidth(kSliderTextWidth);
    slider->SetSliderBackgroundGradient(1, 1, 1, 0, 0, 0, 0, 0, 0);
    // One callback serves both notifications, so the material is written during a drag as well as
    // on a completed change.
    AddAnalyseNotificationCB(slider, VYRRbaScalarSlider::GetModifyNotification(), {this, callback});
    AddAnalyseNotificationCB(slider, VYRRbaScalarSlider::GetDragNotification(), {this, callback});
    return slider;
}

// The swatch is kept in the colour row of its role, from which `Layout` takes it.
void Frame::AddSwatch(ColorRole role, const VYRString& name, Callback onEdit) {
    auto* swatch = RowOf(role).swatch = new VYRRbaCheckButton(this, name, kSwatchSide, kSwatchSide);
    swatch->SetLabel("...");
    AddAnalyseNotificationCB(swatch, VYRRbaCheckButton::GetChkBModifyNotification(), {this, onEdit});
}

// A new button starts with the unlink image, or with no picture if that image could not be loaded.
VYRRbaPushButton* Frame::AddLinkButton(const VYRString& name, Callback onActivate) {
    auto* button = new VYRRbaPushButton(this, name, kLinkButtonWidth, kLinkButtonHeight);
    if (m_unlinkImage)
        button->SetBackgroundRep(VYRMake<VYR2DImagePixelRep>(m_unlinkImage.Get(), 0, 0, 0, 0, 0, 0).Get(), 1);
    AddAnalyseNotificationCB(button, VYRRbaPushButton::GetPushBActivateNotification(), {this, onActivate});
    return button;
}

// Viewers have to be added from the top row down, because `Layout` hands them to the rows by their
// index in the vector.
void Frame::AddAspectViewer(int aspect, const VYRString& name) {
    if (!m_advanced)
        return;
    // This reference holds only until the next viewer is added, since the vector may then move its
    // elements.
    AspectViewer& shown = m_aspectViewers.emplace_back();
    shown.viewer = new VYRViewer(this, name, {kViewerSide, kViewerSide});
    shown.viewer->SetBackgroundColor({255, 255, 255});
    shown.preview =
        std::make_unique<AttachedPreview>(shown.viewer->GetMain3DViewpoint(), VYRDisplayMode::Sphere);
    shown.aspect = aspect;
}

// Returns null outside advanced mode, which the caller has to test before placing the icon.
VYRDlgLabel* Frame::AddIcon(const VYRString& name, const VYRString& icon) {
    if (!m_advanced)
        return nullptr;
    auto* label = new VYRDlgLabel(this, name);
    label->SetIconName(icon, "", "", "", 0);
    return label;
}

void Frame::Layout() {
    for (int column = 0; column < kColumns; ++column)
        SetGridColumnResizable(column, false);
    for (int row = 0; row < kRows; ++row)
        SetGridRowResizable(row, false);

    // The contrast row is two rows high, so that each link button stands between the two swatches that
    // it ties.
    const struct {
        const SliderRow& row;
        // A height of 2 makes the contrast row cover grid rows 1 and 2, so the next slider, the
        // shininess, starts at row 3.
        int line, height;
        VYRRbaCheckButton* swatch;
    } sliderRows[] = {{m_luminosity, kAmbientRow, 1, RowOf(ColorRole::Ambient).swatch},
                      {m_contrast, kDiffuseRow, 2, RowOf(ColorRole::Diffuse).swatch},
                      {m_shininess, kSpecularRow, 1, RowOf(ColorRole::Specular).swatch},
                      {m_shininessExp, kExponentRow, 1, nullptr},
                      {m_reflectivity, kReflectivityRow, 1, m_reflectionButton},
                      {m_transparency, kTransparencyRow, 1, RowOf(ColorRole::Transparency).swatch},
                      {m_refraction, kRefractionRow, 1, nullptr}};
    std::size_t viewer = 0;
    for (const auto& [row, line, height, swatch] : sliderRows) {
        row.labelWidget->SetGridConstraints(line, kLabelColumn, 1, height, kJustifyLabel);
        row.slider->SetGridConstraints(line, kSliderColumn, 1, height, kJustifyControl);
        if (swatch)
            swatch->SetGridConstraints(line, kSwatchColumn, 1, height, kJustifyControl);
        if (viewer < m_aspectViewers.size() && line <= kReflectivityRow)
            SetGridConstraints(m_aspectViewers[viewer++].viewer,
                               {line, kViewerColumn, 1, height, kJustifyLabel});
    }
    // This button covers rows 0 and 1, from the ambient swatch to the upper half of the diffuse
    // one. The next covers rows 2 and 3, from the lower half of the diffuse swatch to the specular
    // one.
    m_ambientLinkButton->SetGridConstraints(kAmbientRow, kLinkColumn, 1, 2, kJustifyLink);
    m_diffuseLinkButton->SetGridConstraints(kDiffuseLinkRow, kLinkColumn, 1, 2, kJustifyLink);
}

void Frame::InitDialog() {
    kTrace.Print(4, "(VYRRmaRenderingLightingFrame::InitDialog) Starting update...\n");
    if (!m_material)
        return;
    // The value is rounded to single precision for the slider alone. Nothing is written to the
    // material here, so it keeps its full precision until the user moves that slider.
    const auto show = [](const SliderRow& row, double value) {
        row.slider->SetCurrentValue(ToSingle(value), kDlgSilent);
    };
    const auto showColor = [this](ColorRole role) { ShowColor(role, GetColor(*m_material, role)); };
    show(m_luminosity, m_material->GetAmbientCoefficient());
    showColor(ColorRole::Ambient);
    show(m_contrast, m_material->GetDiffuseCoefficient());
    showColor(ColorRole::Diffuse);
    show(m_shininess, m_material->GetSpecularCoefficient());
    showColor(ColorRole::Specular);
    show(m_shininessExp, m_material->GetRoughness());
    show(m_transparency, m_material->GetTransparencyCoefficient());
    showColor(ColorRole::Transparency);
    show(m_reflectivity, m_material->GetReflectivityCoefficient());
    show(m_refraction, m_material->GetRefractionIndex());

    // While the link state is unknown, `ShowLink` is not called and both buttons keep the look
    // that `AddLinkButton` gave them.
    m_linkState = {m_material->GetColorLinkState()};
    if (m_linkState.IsKnown())
        for (const ColorLink link : {ColorLink::AmbientDiffuse, ColorLink::DiffuseSpecular})
            ShowLink(link, m_linkState.Has(link));

    // Without a reflection image the document member stays empty and no thumbnail is asked for.
    if (VYRIPLMDmtDocument_var reflection = m_material->GetReflectionImage()) {
        m_reflectionDocument = reflection;
        ReflectivityButtonPreviewUpdate(m_material->GetReflectionImageName());
    }
    ShowPreviews();
    kTrace.Print(4, "(VYRRmaRenderingLightingFrame::InitDialog) Done\n");
}

// Gives each small viewer its aspect and the material. Without a material reference it returns
// early and the viewers are left without one.
void Frame::ShowPreviews() {
    if (!m_advanced)
        return;
    const VYRIMaterialReference_var reference = MaterialReferenceOf(m_material);
    if (!reference)
        return;
    for (const AspectViewer& shown : m_aspectViewers) {
        shown.preview->Support()->SetAspect(shown.aspect);
        shown.preview->Support()->SetMaterial(reference);
    }
    kTrace.Print(4, "(VYRRmaRenderingLightingFrame::InitDialog) Updating visu of preview 1\n");
    // Sent once, after the loop, when each preview already has its aspect and its material.
    DispatchOn(m_material, VYRModify(m_material->GetImpl()));
}

// Calls the setter that the row holds as a member pointer. Moving the luminosity to 0.25 calls
// `SetAmbientCoefficient` with 0.25 and then redraws the mapping manipulators; the transparency
// and refraction rows skip the redraw. The material is not tested for null, because the sliders
// that lead here are made only when there is one.
void Frame::WriteFromSlider(const SliderRow& row) {
    kTrace.Print(5, "(VYRRmaRenderingLightingFrame::%s)\n", row.callbackName);
    (m_material->*row.set)(static_cast<double>(row.slider->GetCurrentValue()), Notify::Yes);
    if (row.updatesVisu)
        UpdateVisu();
}
