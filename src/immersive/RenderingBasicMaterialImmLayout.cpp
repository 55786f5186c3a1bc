/*
 * Builds the frame that the lighting and texture sections share, and carries each widget event to
 * the material. The constructor only builds the widgets; `InitFromMaterial` fills them later and
 * keeps the snapshot that `CancelChanges` needs. Both hold `m_callbacksEnabled` at false
 * meanwhile, so that filling a widget does not write back into the material. Events pass through
 * `Wire`, which tests that flag and takes the rendering lock before the section's own callback
 * runs.
 */
#include "immersive/RenderingBasicMaterialImmLayout.h"

#include "common/Texts.h"
#include "host/core/System.h"

namespace {

/// Switches the callbacks off for a scope.
class CallbackGuard {
public:
    // The destructor sets the flag to true whatever it was before, so guards on one flag must not
    // be nested: the end of the inner one would switch the callbacks on for the rest of the outer
    // scope.
    explicit CallbackGuard(bool& enabled) : m_enabled(enabled) { m_enabled = false; }
    CallbackGuard(const CallbackGuard&) = delete;
    ~CallbackGuard() { m_enabled = true; }

private:
    bool& m_enabled;
};

} // namespace

VYRRmaRenderingBasicMaterialImmLayout::VYRRmaRenderingBasicMaterialImmLayout(VYRCommand* father,
                                                                             const VYRString& name,
                                                                             VYRIPlasticMaterial* material)
    : VYRVidLayStack(father, name, VYRVidOrientation::Vertical), m_material(material),
      m_version(material ? material->GetVersion() : kVersionWithoutSizeCoefficient) {
    const CallbackGuard guard(m_callbacksEnabled);
    BuildLighting();
    BuildTexture();
}

VYRRmaRenderingBasicMaterialImmLayout::~VYRRmaRenderingBasicMaterialImmLayout() = default;

void VYRRmaRenderingBasicMaterialImmLayout::InitFromMaterial() {
    if (!m_material)
        return;
    const CallbackGuard guard(m_callbacksEnabled);
    // Later calls refill the widgets after changes. Taking the snapshot again would replace the
    // opening values by the changed ones, and cancelling would no longer undo them.
    if (!m_snapshot)
        m_snapshot.emplace(*m_material);
    FillLighting();
    FillTexture();
    FillPlacement();
}

void VYRRmaRenderingBasicMaterialImmLayout::CancelChanges() {
    const VYRRdgRenderLock lock;
    // A snapshot exists only if `InitFromMaterial` ran with a material, so `m_material` needs no
    // test of its own here.
    if (m_snapshot) {
        m_snapshot->WriteBack(*m_material);
        m_currentTexture = m_material->GetTextureImage();
    }
    CloseReflectionDialog();
}

VYRUnicodeString VYRRmaRenderingBasicMaterialImmLayout::Text(const VYRString& key,
                                                             const VYRListValVYRUnicodeString& parameters) {
    return VYRMsgCatalog::BuildMessage(ClassName(), key, parameters);
}

VYRVidGPLabel* VYRRmaRenderingBasicMaterialImmLayout::Label(VYRCommand* father, const VYRString& name) {
    return new VYRVidGPLabel(father, name, Text(name + ".Title"));
}

VYRVidGPLabel* VYRRmaRenderingBasicMaterialImmLayout::RowLabel(VYRCommand* father, const VYRString& name) {
    VYRVidGPLabel* label = Label(father, name);
    label->SetMinimumSize({92, 0});
    return label;
}

// The flag and the material are tested when the event comes, not when it is wired. This lets the
// constructor wire everything while callbacks are off.
void VYRRmaRenderingBasicMaterialImmLayout::Wire(VYRCommand* widget, VYREvent event,
                                                 std::function<void()> action) {
    AddAnalyseNotificationCB(widget, event, [this, action = std::move(action)] {
        if (!m_callbacksEnabled || !m_material)
            return;
        const VYRRdgRenderLock lock;
        action();
    });
}

// Column 1, where `AddRow` puts the slider, alone has a weight, so it takes the spare width while
// labels and editors keep theirs. The expander is handed back through the reference, the grid as
// the result.
VYRVidLayGrid* VYRRmaRenderingBasicMaterialImmLayout::AddSection(const VYRString& stem,
                                                                 VYRVidCtlExpander*& expander) {
    auto* box = new VYRVidCtlGroupBox(this, stem + "Box");
    box->SetBackgroundColor({255, 255, 255, 100});
    expander = new VYRVidCtlExpander(this, stem + "Expander", Text(stem + "Box.Title"), box);
    Add(expander);
    auto* grid = new VYRVidLayGrid(this, stem + "Layout");
    grid->SetCellSpacing(2);
    grid->SetColumnWeights({0, 1, 0, 0});
    box->SetContent(grid);
    return grid;
}

// Names and catalog keys derive from the stem: "Ambient" gives the label "AmbientText", the slider
// "AmbientSlider" and the tooltip title "AmbientTooltip.Title". Changing a stem thus also changes
// the texts looked up.
void VYRRmaRenderingBasicMaterialImmLayout::AddRow(VYRVidLayGrid* grid, int line, Row& row,
                                                   const RowSpec& spec) {
    const VYRString stem = spec.stem;
    grid->SetConstraints(RowLabel(grid, stem + "Text"), {0, line});
    row.slider = new VYRVidCtlSlider(grid, stem + "Slider", spec.range);
    row.editor = new VYRVidCtlEditor(grid, spec.editorName, spec.editorWidth);
    grid->SetConstraints(row.slider, {1, line});
    grid->SetConstraints(row.editor, {2, line});
    Wire(row.slider, VYRVidCtlSlider::ValueChanged, spec.onSlider);
    Wire(row.editor, VYRVidCtlEditor::EditModify, spec.onEditor);

    // The unit is appended even when it is empty, so the short help finds it last in the list in
    // every case.
    VYRListValVYRUnicodeString parameters = spec.helpParameters;
    parameters.Append(spec.unit);
    const VYRTooltip tooltip{Text(stem + "Tooltip.Title") +
                                 (spec.unit.empty() ? "" : " (in " + spec.unit + ")"),
                             Text(stem + "Tooltip.ShortHelp", parameters), Text(stem + "Tooltip.LongHelp"),
                             spec.tooltipImage, spec.tooltipImageSize};
    row.slider->SetTooltip(tooltip);
    row.editor->SetTooltip(tooltip);
}

// The two are passed apart because the slider takes whole steps: a coefficient of 0.354 can stand
// in the editor while the slider is at 35.
void VYRRmaRenderingBasicMaterialImmLayout::Row::Show(double value, int position) const {
    editor->SetValue(value);
    slider->SetValue(position);
}
