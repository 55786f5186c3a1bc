// The advanced reflection settings. The dialog holds no value of its own: the material is its only store.

#include "immersive/RenderingBasicMaterialImmLayout.h"

#include "common/Texts.h"
#include "immersive/ReflectionEnvironment.h"
#include "immersive/SliderCurves.h"

namespace {

using Layout = VYRRmaRenderingBasicMaterialImmLayout;

// Used both as the size of the preview widget and as the size the image is zoomed to, so the two
// agree.
constexpr VYRSize kPreviewSize{256, 256};
constexpr int kTypeCount = 5;
// The values are the grid lines of the dialog from top to bottom, so a new entry in the middle
// moves all the rows after it.
enum Line { kPreview, kImage, kType, kWidth, kHeight, kWarning };

} // namespace

// Opening a second time while the dialog is up does nothing. Otherwise the widgets are built
// first, then filled from the material, and the dialog is shown last.
void Layout::OpenReflectionSettingsDialog() {
    if (ReflectionIfOpen())
        return;
    auto* dialog = new VYRVidFraDialog(
        this, "ReflectivityImagePanel",
        MessageOr(ClassName(), "ReflectivityImagePanel.Title", "Advanced Reflection Settings"), kButtonOk,
        {.autoClose = true, .resizable = true});
    // The record has to exist before the grid is built, because BuildReflectionGrid stores its
    // widgets in it and takes the dialog from it as the grid's parent.
    ReflectionWidgets& open = m_reflection.emplace();
    open.dialog.Reset(dialog);
    dialog->SetApplicativeWidget(BuildReflectionGrid(open));
    Wire(dialog, VYRVidFraDialog::Accept, &Self::ReflectivityImagePanelCloseCB);
    Wire(dialog, VYRVidFraDialog::CloseNotification, &Self::ReflectivityImagePanelCloseCB);

    open.mapEditor->SetImage(m_material->GetReflectionImage());
    // The enum value doubles as the line number in the combo, and ReflectionTypeComboCB casts it
    // back, so both must keep the same order. The selection also has to precede the preview, which
    // reads it.
    open.typeCombo->SetSelect(static_cast<int>(m_material->GetReflectionType()));
    ShowReflectionRows(open, m_material->GetReflectionType());
    UpdateReflectivityPreview(m_material->GetReflectionWidth(), m_material->GetReflectionHeight());
    dialog->SetVisible(true);
}

// Labels stand in column 0, sliders in column 1, which alone takes up extra width, and editors in
// column 2. The widgets that later calls need are stored in the record; the rest are left to the
// grid.
VYRVidWidget* Layout::BuildReflectionGrid(ReflectionWidgets& open) {
    auto* grid = new VYRVidLayGrid(open.dialog, "ReflectivityImageLayout");
    grid->SetCellSpacing(2);
    grid->SetColumnWeights({0, 1, 0});
    const auto addLabel = [&](int line, const char* name, const char* key) {
        grid->SetConstraints(new VYRVidGPLabel(grid, name, Text(key)), {0, line}, kAttachLeft);
    };
    // Width and height share this helper. Their sliders run from 0 to 100 and stand for
    // hundredths, so 37 means a coefficient of 0.37.
    const auto addRow = [&](int line, Row& row, const VYRString& stem, Callback onSlider, Callback onEditor) {
        row.slider = new VYRVidCtlSlider(grid, stem + "Slider", {0, 100, 1, 10});
        row.editor = new VYRVidCtlEditor(grid, stem + "Editor", 4);
        grid->SetConstraints(row.slider, {1, line});
        grid->SetConstraints(row.editor, {2, line}, kAttachLeft);
        Wire(row.slider, VYRVidCtlSlider::ValueChanged, onSlider);
        Wire(row.editor, VYRVidCtlEditor::EditModify, onEditor);
    };

    auto* box = new VYRVidCtlGroupBox(grid, "PreviewBox");
    box->SetContent(open.preview = new VYRVidGPSquare(grid, "ReflectivityImagePreview", kPreviewSize));
    grid->SetConstraints(box, {0, kPreview, 3}, kAttachTop);

    addLabel(kImage, "EnvImageLabel", "ReflectivityImageLabel.Title");
    open.mapEditor = new VYRRbaImageDocImmSelector(grid, "ReflectionMapEditor");
    grid->SetConstraints(open.mapEditor, {1, kImage, 2});
    Wire(open.mapEditor, VYRRbaImageDocImmSelector::EditModify, &Self::ReflectionMapEditorCB);

    addLabel(kType, "RefTypeLabel", "ReflectivityTypeLabel.Title");
    open.typeCombo = new VYRVidCtlImageAndLabelCombo(grid, "ReflectionTypeCombo", kTypeCount);
    for (int type = 1; type <= kTypeCount; ++type)
        open.typeCombo->AppendLine(Text("ReflectivityType" + std::to_string(type) + ".Title"));
    grid->SetConstraints(open.typeCombo, {1, kType}, kAttachLeft);
    Wire(open.typeCombo, VYRVidCtlImageAndLabelCombo::ComboSelect, &Self::ReflectionTypeComboCB);

    addLabel(kWidth, "WidthLabel", "ReflectivityWidthLabel.Title");
    addRow(kWidth, open.width, "Width", &Self::WidthSliderCB, &Self::WidthEditorCB);
    addLabel(kHeight, "HeightLabel", "ReflectivityHeightLabel.Title");
    addRow(kHeight, open.height, "Height", &Self::HeightSliderCB, &Self::HeightEditorCB);

    auto* warning = new VYRVidLayStack(grid, "WarningBox", VYRVidOrientation::Horizontal);
    auto* icon = new VYRVidGPSquare(grid, "WarningIcon", {20, 20});
    icon->SetTexture("VYRRbaWarning_20x20.png");
    warning->Add(icon);
    warning->Add(Label(grid, "WarningLabel"));
    grid->SetConstraints(warning, {0, kWarning, 3}, kAttachLeft);
    return grid;
}

// Both coefficients come from the material through each row's getter. They are shown for every
// type, but can be edited only when the type is the custom one.
void Layout::ShowReflectionRows(const ReflectionWidgets& open, VYRReflectionType type) {
    for (const CoefficientRow* row : {&open.width, &open.height}) {
        const double value = (m_material->*row->get)();
        row->Show(value, Hundredths(value));
        row->slider->SetEnabled(type == VYRReflectionType::Custom);
        row->editor->SetEnabled(type == VYRReflectionType::Custom);
    }
}

void Layout::ReflectionMapEditorCB() {
    const ReflectionWidgets* open = ReflectionIfOpen();
    if (!open)
        return;
    const auto document = open->mapEditor->GetImage();
    // The image goes into the material first, because the preview looks up its environment there
    // and not in the selector.
    m_material->SetReflectionImage(document);
    if (document)
        UpdateReflectivityPreview(open->width.editor->GetValue(), open->height.editor->GetValue());
    else
        UpdateReflectivityPreview(0, 0);
}

void Layout::ReflectionTypeComboCB() {
    const ReflectionWidgets* open = ReflectionIfOpen();
    if (!open)
        return;
    const auto type = static_cast<VYRReflectionType>(open->typeCombo->GetSelect());
    ShowReflectionRows(*open, type);
    m_material->SetReflectionType(type, Notify::Yes);
    UpdateReflectivityPreview(m_material->GetReflectionWidth(), m_material->GetReflectionHeight());
}

// The pointer to member picks the width or height row, so one path serves both coefficients and
// both kinds of widget. The flag tells which widget of the row holds the new value.
void Layout::WriteReflection(CoefficientRow ReflectionWidgets::*which, bool fromSlider) {
    const ReflectionWidgets* open = ReflectionIfOpen();
    if (!open)
        return;
    const CoefficientRow& row = open->*which;
    const double value = fromSlider ? row.slider->GetValue() / 100.0 : row.editor->GetValue();
    // A value equal to the material's sends no notification and does not recompute the preview.
    if (!Differs(value, (m_material->*row.get)()))
        return;
    // Both widgets are set from the one value, so the slider and the editor of the row agree
    // whichever was used.
    row.Show(value, Hundredths(value));
    (m_material->*row.set)(value, Notify::Yes);
    UpdateReflectivityPreview(m_material->GetReflectionWidth(), m_material->GetReflectionHeight());
}

void Layout::UpdateReflectivityPreview(double width, double height) {
    const ReflectionWidgets* open = ReflectionIfOpen();
    if (!open)
        return;
    VYRPixelImage_var image = FindReflectionEnvironment(*m_material);
    // The first line, number 0, and an empty selection show the environment as it is. On the other
    // lines it is curved by the two coefficients, and if that yields nothing the plain image
    // stays.
    if (image && open->typeCombo->GetSelect() > 0)
        if (const auto curved = ComputeNonLinearImage(*image, height, width))
            image = curved;
    // Without an environment the preview is cleared. If only the zoom fails, the previous picture
    // remains.
    if (!image)
        open->preview->SetPixelImage(nullptr);
    else if (const auto zoomed = image->CreateZoomedImage(kPreviewSize, VYRZoomMode::Smooth))
        open->preview->SetPixelImage(zoomed);
}
