// The advanced reflection settings. The dialog holds no value of its own: the material is its only store.

#include "immersive/RenderingBasicMaterialImmLayout.h"

#include "common/Texts.h"
#include "immersive/ReflectionEnvironment.h"
#include "immersive/SliderCurves.h"

namespace {

using Layout = VYRRmaRenderingBasicMaterialImmLayout;

constexpr VYRSize kPreviewSize{256, 256};
constexpr int kTypeCount = 5;
enum Line { kPreview, kImage, kType, kWidth, kHeight, kWarning };

} // namespace

void Layout::OpenReflectionSettingsDialog() {
    if (m_reflection.dialog)
        return;
    auto* dialog = new VYRVidFraDialog(
        this, "ReflectivityImagePanel",
        MessageOr(ClassName(), "ReflectivityImagePanel.Title", "Advanced Reflection Settings"), kButtonOk,
        {.autoClose = true, .resizable = true});
    m_reflection.dialog.Reset(dialog);
    dialog->SetApplicativeWidget(BuildReflectionGrid(dialog));
    Wire(dialog, VYRVidFraDialog::Accept, &Self::ReflectivityImagePanelCloseCB);
    Wire(dialog, VYRVidFraDialog::CloseNotification, &Self::ReflectivityImagePanelCloseCB);

    m_reflection.mapEditor->SetImage(m_material->GetReflectionImage());
    m_reflection.typeCombo->SetSelect(static_cast<int>(m_material->GetReflectionType()));
    ShowReflectionRows(m_material->GetReflectionType());
    UpdateReflectivityPreview(m_material->GetReflectionWidth(), m_material->GetReflectionHeight());
    dialog->SetVisible(true);
}

VYRVidWidget* Layout::BuildReflectionGrid(VYRCommand* dialog) {
    auto* grid = new VYRVidLayGrid(dialog, "ReflectivityImageLayout");
    grid->SetCellSpacing(2);
    grid->SetColumnWeights({0, 1, 0});
    const auto addLabel = [&](int line, const char* name, const char* key) {
        grid->SetConstraints(new VYRVidGPLabel(grid, name, Text(key)), {0, line}, kAttachLeft);
    };
    const auto addRow = [&](int line, Row& row, const VYRString& stem, Callback onSlider, Callback onEditor) {
        row.slider = new VYRVidCtlSlider(grid, stem + "Slider", {0, 100, 1, 10});
        row.editor = new VYRVidCtlEditor(grid, stem + "Editor", 4);
        grid->SetConstraints(row.slider, {1, line});
        grid->SetConstraints(row.editor, {2, line}, kAttachLeft);
        Wire(row.slider, VYRVidCtlSlider::ValueChanged, onSlider);
        Wire(row.editor, VYRVidCtlEditor::EditModify, onEditor);
    };

    auto* box = new VYRVidCtlGroupBox(grid, "PreviewBox");
    box->SetContent(m_reflection.preview =
                        new VYRVidGPSquare(grid, "ReflectivityImagePreview", kPreviewSize));
    grid->SetConstraints(box, {0, kPreview, 3}, kAttachTop);

    addLabel(kImage, "EnvImageLabel", "ReflectivityImageLabel.Title");
    m_reflection.mapEditor = new VYRRbaImageDocImmSelector(grid, "ReflectionMapEditor");
    grid->SetConstraints(m_reflection.mapEditor, {1, kImage, 2});
    Wire(m_reflection.mapEditor, VYRRbaImageDocImmSelector::EditModify, &Self::ReflectionMapEditorCB);

    addLabel(kType, "RefTypeLabel", "ReflectivityTypeLabel.Title");
    m_reflection.typeCombo = new VYRVidCtlImageAndLabelCombo(grid, "ReflectionTypeCombo", kTypeCount);
    for (int type = 1; type <= kTypeCount; ++type)
        m_reflection.typeCombo->AppendLine(Text("ReflectivityType" + std::to_string(type) + ".Title"));
    grid->SetConstraints(m_reflection.typeCombo, {1, kType}, kAttachLeft);
    Wire(m_reflection.typeCombo, VYRVidCtlImageAndLabelCombo::ComboSelect, &Self::ReflectionTypeComboCB);

    addLabel(kWidth, "WidthLabel", "ReflectivityWidthLabel.Title");
    addRow(kWidth, m_reflection.width, "Width", &Self::WidthSliderCB, &Self::WidthEditorCB);
    addLabel(kHeight, "HeightLabel", "ReflectivityHeightLabel.Title");
    addRow(kHeight, m_reflection.height, "Height", &Self::HeightSliderCB, &Self::HeightEditorCB);

    auto* warning = new VYRVidLayStack(grid, "WarningBox", VYRVidOrientation::Horizontal);
    auto* icon = new VYRVidGPSquare(grid, "WarningIcon", {20, 20});
    icon->SetTexture("VYRRbaWarning_20x20.png");
    warning->Add(icon);
    warning->Add(Label(grid, "WarningLabel"));
    grid->SetConstraints(warning, {0, kWarning, 3}, kAttachLeft);
    return grid;
}

void Layout::ShowReflectionRows(VYRReflectionType type) {
    for (const CoefficientRow* row : {&m_reflection.width, &m_reflection.height}) {
        const double value = (m_material->*row->get)();
        row->Show(value, Hundredths(value));
        row->slider->SetEnabled(type == VYRReflectionType::Custom);
        row->editor->SetEnabled(type == VYRReflectionType::Custom);
    }
}

void Layout::ReflectionMapEditorCB() {
    const auto document = m_reflection.mapEditor->GetImage();
    m_material->SetReflectionImage(document);
    if (document)
        UpdateReflectivityPreview(m_reflection.width.editor->GetValue(),
                                  m_reflection.height.editor->GetValue());
    else
        UpdateReflectivityPreview(0, 0);
}

void Layout::ReflectionTypeComboCB() {
    const auto type = static_cast<VYRReflectionType>(m_reflection.typeCombo->GetSelect());
    ShowReflectionRows(type);
    m_material->SetReflectionType(type, Notify::Yes);
    UpdateReflectivityPreview(m_material->GetReflectionWidth(), m_material->GetReflectionHeight());
}

void Layout::WriteReflection(const CoefficientRow& row, double value) {
    if (!Differs(value, (m_material->*row.get)()))
        return;
    row.Show(value, Hundredths(value));
    (m_material->*row.set)(value, Notify::Yes);
    UpdateReflectivityPreview(m_material->GetReflectionWidth(), m_material->GetReflectionHeight());
}

void Layout::UpdateReflectivityPreview(double width, double height) {
    VYRPixelImage_var image = FindReflectionEnvironment(*m_material);
    if (image && m_reflection.typeCombo->GetSelect() > 0)
        if (const auto curved = ComputeNonLinearImage(*image, height, width))
            image = curved;
    if (!image)
        m_reflection.preview->SetPixelImage(nullptr);
    else if (const auto zoomed = image->CreateZoomedImage(kPreviewSize, VYRZoomMode::Smooth))
        m_reflection.preview->SetPixelImage(zoomed);
}
