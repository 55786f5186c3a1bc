/*
 * Builds a grid of labels and editing widgets from the parameter records in m_edits and passes the
 * user's changes back through those records to the material. The record index ties the parts
 * together: it names a widget, finds it in the vector of its kind and is captured by its callback.
 * A change first goes into its record, then UpdateShader pushes the records. They also hold the
 * initial values, so ResetShader works without reading a widget.
 */
#include "classic/ShaderExtEditFrm.h"

#include "classic/FrameStyles.h"
#include "classic/ShaderParameterRows.h"
#include "common/Module.h"

#include <cstdio>

namespace {

// Styles and justifications of the editor's widgets, as the host's toolkit takes them.
constexpr unsigned kSpinnerStyle = 0x40000, kSelectorStyle = 0x8c0000;
constexpr unsigned kColorSliderStyle = 0x10c0000;
constexpr unsigned kHoldTop = 0x2, kHoldRow = 0x5a;
/// Image documents, as opposed to shader files.
constexpr int kImageMode = 1;
constexpr int kColorSliderWidth = 100, kColorSliderHeight = 16;
constexpr int kSelectorCharacters = 20, kColorCharacters = 3;
// Two decimals, for spinners and colour sliders alike. Bounds of 0 to 1 in 20 steps move by 0.05,
// which shows in full; bounds of 0 to 0.1 move by 0.005, so the shown text is then rounded.
constexpr const char* kValueFormat = "%.2f";

/// Annotated bounds are split in 20 steps; without them the range is 0 to 30 in halves.
constexpr int kAnnotatedSteps = 20;
constexpr double kDefaultMinimum = 0, kDefaultMaximum = 30;
constexpr int kDefaultSteps = 60;

// Joins prefix and record index into a widget name: shaderFloatSpinner with index 3 gives
// shaderFloatSpinner3. Indexes are counted per kind, so each kind needs a prefix of its own to
// keep names distinct.
VYRString Numbered(const char* prefix, int index) { return prefix + std::to_string(index); }

} // namespace

VYRRmaShaderExtEditFrm::VYRRmaShaderExtEditFrm(VYRDialog* father, VYRIPlasticMaterial* material)
    : VYRDlgFrame(father, "OpenGL_Shaders_Edition_Frame", kStyleFramed), m_edits(material) {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::VYRRmaShaderExtEditFrm) Constructor of feature dialog\n");
    // Sized to the records before Build, which stores each widget by record index. Entries start
    // null and stay so for a parameter that gets no row.
    m_spinners.resize(m_edits.floats.size());
    m_selectors.resize(m_edits.strings.size());
    m_colorSliders.resize(m_edits.colors.size());
    if (!m_edits.floats.empty() || !m_edits.strings.empty() || !m_edits.colors.empty())
        Build();
}

// Does not call ResetShader: an owner that wants the initial values back must ask for them before
// dropping the frame, as VYRRmaShaderExtFrm::ResetDialog does.
VYRRmaShaderExtEditFrm::~VYRRmaShaderExtEditFrm() {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::~VYRRmaShaderExtEditFrm) Destructor\n");
}

// Level 0 names this class's own catalog; higher levels go to the base counted down by one, so
// level 2 here is level 1 there.
VYRString VYRRmaShaderExtEditFrm::GetResourceFilename(int level) const {
    return level <= 0 ? "VYRRmaShaderExtEditFrm" : VYRDlgFrame::GetResourceFilename(level - 1);
}

void VYRRmaShaderExtEditFrm::Build() {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::Build)\n");
    m_parameterFrame = new VYRDlgFrame(this, "FrameExtEditFrm", kStyleFramed);
    SetGridConstraints(m_parameterFrame, {0, 0, 1, 1, kHoldTop});
    auto* blank = new VYRDlgLabel(this, "blanckLabel");
    blank->SetTitle("   ");
    blank->SetGridConstraints(1, 0, 1, 1, kHoldTop);

    // Names go in record order, because the index of a planned row is used below to look up the
    // record of that kind. The row number is only the place in the grid.
    ShaderParameterNames names;
    for (const auto& record : m_edits.floats)
        names.floats.push_back(record.name);
    for (const auto& record : m_edits.strings)
        names.strings.push_back(record.name);
    for (const auto& record : m_edits.colors)
        names.colors.push_back(record.name);
    const auto rows = PlanParameterRows(m_edits.Type(), names);
    for (const ShaderParameterRow& row : rows) {
        switch (row.kind) {
        case ShaderParameterKind::Float:
            AddLabel("shaderFloatLbl", row.index, row.row, TitleOf(row));
            BuildFloat(row.index, row.row);
            break;
        case ShaderParameterKind::String:
            AddLabel("shaderStringLbl", row.index, row.row, TitleOf(row));
            BuildString(row.index, row.row);
            break;
        case ShaderParameterKind::Color:
            AddLabel("shaderColorLbl", row.index, row.row, TitleOf(row));
            BuildColor(row.index, row.row);
            break;
        }
    }
    // Takes the grid row numbered by the count of planned rows: with five of them, row 5.
    auto* warning = new VYRDlgLabel(m_parameterFrame, "WarningLabel");
    warning->SetGridConstraints(static_cast<int>(rows.size()), 0, 2, 1, kHoldRow);
}

VYRDlgLabel* VYRRmaShaderExtEditFrm::AddLabel(const char* prefix, int index, int row,
                                              const VYRUnicodeString& title) {
    auto* label = new VYRDlgLabel(m_parameterFrame, Numbered(prefix, index));
    label->SetTitle(title);
    label->SetGridConstraints(row, 0, 1, 1, kHoldRow);
    return label;
}

void VYRRmaShaderExtEditFrm::BuildFloat(int index, int row) {
    const auto& record = m_edits.floats[index];
    auto* spinner = new VYRDlgSpinner(m_parameterFrame, Numbered("shaderFloatSpinner", index), kSpinnerStyle);
    if (record.bounds)
        spinner->SetRange(record.bounds->minimum, record.bounds->maximum, kAnnotatedSteps, 0);
    else
        spinner->SetRange(kDefaultMinimum, kDefaultMaximum, kDefaultSteps, 0);
    spinner->SetFormat(kValueFormat);
    spinner->SetCurrentValue(record.initial, kDlgSilent);
    spinner->SetGridConstraints(row, 1, 1, 1, kHoldTop);
    AddAnalyseNotificationCB(
        spinner, VYRDlgSpinner::GetSpinnerModifyNotification(),
        [this, index](const VYRNotification& n) { VYRRmaShaderExtEditFrm_Float(n, index); });
    m_spinners[index] = spinner;
}

void VYRRmaShaderExtEditFrm::BuildString(int index, int row) {
    const auto& record = m_edits.strings[index];
    auto* selector = new VYRRbaImageDocSelector(m_parameterFrame, Numbered("shaderStringEdt", index),
                                                kImageMode, kSelectorStyle);
    if (record.document) {
        selector->SetVisibleTextWidth(kSelectorCharacters);
        // A document that was removed is a link that no longer finds its file, not an image to show.
        if (record.document->IsRemoved())
            selector->SetUnresolvedImage();
        else
            selector->SetImage(record.document, kDlgSilent);
    }
    selector->SetGridConstraints(row, 1, 1, 1, kHoldRow);
    AddAnalyseNotificationCB(selector, VYRRbaImageDocSelector::GetEditModifyNotification(),
                             [this, index] { VYRRmaShaderExtEditFrm_String(index); });
    m_selectors[index] = selector;
}

void VYRRmaShaderExtEditFrm::BuildColor(int index, int row) {
    auto* slider = new VYRRbaColorSlider(m_parameterFrame, Numbered("shaderColorSlider", index),
                                         kColorSliderWidth, kColorSliderHeight, kColorSliderStyle);
    slider->SetFormat(kValueFormat);
    slider->SetVisibleTextWidth(kColorCharacters);
    slider->SetGridConstraints(row, 1, 2, 1, kHoldRow);
    // Stored before InitializeColor, which finds the slider through this vector; the other way
    // round the slider would stay without its initial colour and help text.
    m_colorSliders[index] = slider;
    InitializeColor(index);
    // Both events lead to the same handler, so the material follows the slider during a drag too.
    for (const VYREvent event :
         {VYRRbaColorSlider::GetModifyNotification(), VYRRbaColorSlider::GetDragNotification()})
        AddAnalyseNotificationCB(slider, event, [this, index](const VYRNotification& n) {
            VYRRmaShaderExtEditFrm_Color(n, index);
        });
}

void VYRRmaShaderExtEditFrm::VYRRmaShaderExtEditFrm_Float(const VYRNotification& notification, int index) {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::VYRRmaShaderExtEditFrm_Float)\n");
    if (const auto* spinner = dynamic_cast<const VYRDlgSpinner*>(notification.GetSender()))
        m_edits.EditFloat(index, spinner->GetCurrentValue());
    UpdateShader();
}

void VYRRmaShaderExtEditFrm::VYRRmaShaderExtEditFrm_String(int index) {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::VYRRmaShaderExtEditFrm_String)\n");
    auto* selector = index < static_cast<int>(m_selectors.size()) ? m_selectors[index] : nullptr;
    if (!selector)
        return;
    // When EditString returns false nothing is pushed, and the selector goes back to the record's
    // document. For a record without one the selector is left as it is.
    if (m_edits.EditString(index, selector->GetImage())) {
        UpdateShader();
        return;
    }
    // A texture parameter keeps a file; the selector shows again the one that it keeps.
    const auto& record = m_edits.strings[index];
    if (record.document && !record.document->IsRemoved())
        selector->SetImage(record.document, kDlgSilent);
    else if (record.document)
        selector->SetUnresolvedImage();
}

void VYRRmaShaderExtEditFrm::VYRRmaShaderExtEditFrm_Color(const VYRNotification& notification, int index) {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::VYRRmaShaderExtEditFrm_Color)\n");
    const auto* slider = dynamic_cast<const VYRRbaColorSlider*>(notification.GetSender());
    if (!slider || index >= static_cast<int>(m_edits.colors.size()))
        return;
    ShaderParameterEdits::Rgb color = m_edits.colors[index].current;
    slider->GetCurrentColor(color[0], color[1], color[2]);
    UpdateColor2(index, color[0], color[1], color[2]);
}

// An index outside the records changes no colour, but the push still runs.
void VYRRmaShaderExtEditFrm::UpdateColor2(int index, float r, float g, float b) {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::UpdateColor2)\n");
    if (index >= 0 && index < static_cast<int>(m_edits.colors.size())) {
        m_edits.EditColor(index, {r, g, b});
        ShowColorHelp(index);
    }
    UpdateShader();
}

void VYRRmaShaderExtEditFrm::InitializeColor(int index) {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::InitializeColor)\n");
    if (index < 0 || index >= static_cast<int>(m_edits.colors.size()))
        return;
    // The record is put back first, since slider and help text are both filled from its current
    // colour. UpdateShader is not called here.
    m_edits.InitializeColor(index);
    const auto& color = m_edits.colors[index].current;
    if (auto* slider = m_colorSliders[index])
        slider->SetCurrentColor(color[0], color[1], color[2], kDlgSilent);
    ShowColorHelp(index);
}

void VYRRmaShaderExtEditFrm::ShowColorHelp(int index) {
    auto* slider = m_colorSliders[index];
    if (!slider)
        return;
    const auto& color = m_edits.colors[index].current;
    // Components 0.25, 0.5 and 1 give Red=0.25 / Green=0.50 / Blue=1.00, which is 33 characters.
    // For very large values snprintf cuts the text to the buffer and still terminates it.
    char help[96];
    std::snprintf(help, sizeof help, "Red=%.2f / Green=%.2f / Blue=%.2f", color[0], color[1], color[2]);
    slider->SetHelp(help);
    slider->SetShortHelp(help);
    slider->SetLongHelp(help);
}

void VYRRmaShaderExtEditFrm::UpdateShader() {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::UpdateShader)\n");
    m_edits.Push();
}

// Leaves the widgets showing the edited values, so a caller that keeps the frame has to refill
// them; VYRRmaShaderExtFrm drops the frame right afterwards.
void VYRRmaShaderExtEditFrm::ResetShader() {
    kTrace.Print(2, "(VYRRmaShaderExtEditFrm::ResetShader)\n");
    m_edits.Reset();
}
