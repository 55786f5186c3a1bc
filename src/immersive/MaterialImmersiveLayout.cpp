/*
 * Builds and drives the panel that edits one material, through its shader or through its basic
 * values. `Build` creates the type combo, the options and both editors, and `UpdateFromMaterial`
 * then fills them, so it must come last. After that the combo leads: `TypeComboCB` calls
 * `ChangeMaterialType`, which lets `DefineBy` change the material and `AcceptLine` record the new
 * line or put the old one back. A reset goes through `DefineBy` too, with the line already
 * accepted. `m_editable` decides whether the type or the shader may change at all.
 */
#include "immersive/MaterialImmersiveLayout.h"

#include "common/Materials.h"
#include "common/Shaders.h"
#include "common/Texts.h"
#include "host/core/Dictionary.h"
#include "host/widgets/immersive/ShaderEditor.h"
#include "mapchooser/MaterialMapChooserDlg.h"

namespace {

using Layout = VYRRmaMaterialImmersiveLayout;

/// The release of the host that this module was built for.
constexpr int kBuiltForRelease = 1;
/// The record level at which the panel has all its options.
constexpr int kCurrentLevel = 2;
// Shared by all layouts: whatever `RecordOrReplayLevel` leaves here for one layout is where the
// next one starts.
int g_visibleItemsLevel = 1;

// The values are row numbers of the grid and match the row weights in `Build`: the fourth weight,
// 1, gives `kEditorLine`, row 3, the spare height.
enum Line { kNameLine, kTypeLine, kOptionLine, kEditorLine };
constexpr int kOptionTextHeight = 14;

bool IsAppearanceStateEnabled() {
    // Worked out at the first call and kept for the process, so a later change of the environment
    // has no effect. Without the variable the host's level is not even asked for, and the answer
    // is false.
    static const bool enabled = [] {
        const auto host = VYRGetEnv("RND_APPEARANCE_CONSISTENCY") ? VYRGetZEPLALevelInfo() : std::nullopt;
        return host && host->release == kBuiltForRelease;
    }();
    return enabled;
}

/// The two live workbenches show an "MPM" material in their own view.
bool WantsPreviewPanel(const VYRBaseUnknown* material) {
    const auto shader = FirstShaderOf(material);
    return shader && IsMpm(shader->GetName()) && !IsInWorkbench(kLiveRenderingWorkbench) &&
           !IsInWorkbench(kMrcWorkbench);
}

/// A replay that knows no such level was captured before the option existed.
bool HasOption(const char* levelName, int& level) {
    if (VYRRecord::GetMain()->IsReplay())
        level = 0;
    RecordOrReplayLevel(levelName, level);
    return level == kCurrentLevel;
}

} // namespace

Layout::VYRRmaMaterialImmersiveLayout(VYRCommand* father, const VYRString& name,
                                      VYRIPlasticMaterial* material)
    : VYRVidLayGrid(father, name), m_material(material) {
    if (IsAppearanceStateEnabled())
        m_appearanceState = VYRInstantiateComponent<VYRIRmaAppearanceState>("VYRRmaAppearanceState");
    // Comes before `Build`, because `BuildTypeRow` reads this level when it creates the combo: 16
    // for level 1, 15 for any other.
    RecordOrReplayLevel("RNDODTVisibleMaterialItems", g_visibleItemsLevel);
    Build();
}

VYRUnicodeString Layout::Text(std::string_view key) { return VYRMsgCatalog::BuildMessage(ClassName(), key); }

void Layout::Build() {
    SetCellSpacing(2);
    SetColor({255, 255, 255, 50});
    SetRowWeights({0, 0, 0, 1});
    SetColumnWeights({0, 1});
    auto* nameText = new VYRVidGPLabel(this, "NameText", Text("NameText.Title"));
    nameText->SetMinimumSize({56, 22});
    SetConstraints(nameText, {0, kNameLine});
    SetConstraints(new VYRVidGPLabel(this, "NameId", MaterialNameOf(m_material).value_or("")),
                   {1, kNameLine});

    // One level runs through the options in turn. It starts at `kCurrentLevel`, so outside a
    // replay an option counts as present unless `RecordOrReplayLevel` changes the level.
    int level = kCurrentLevel;
    BuildTypeRow(level);
    BuildOptions(level);
    BuildEditors();
    if (IsInWorkbench(kMrcWorkbench))
        m_dropSubscription.emplace();
    UpdateFromMaterial();
}

void Layout::BuildTypeRow(int& level) {
    SetConstraints(new VYRVidGPLabel(this, "TypeText", Text("TypeText.Title")), {0, kTypeLine});
    m_typeCombo = new VYRVidCtlImageAndLabelCombo(this, "TypeCombo", g_visibleItemsLevel == 1 ? 16 : 15);
    const bool listsMpm = HasOption("MaterialComboListLevel", level);
    // The filter drops the MPM families when the option is absent, so the number of a line can
    // differ between panels and has to be asked of `m_families`.
    m_families.emplace(
        [&](const ShaderFamilies::Family& family) { return listsMpm || !IsMpm(family.identifier); });
    // The combo takes the labels in order, and its line numbers go straight to and from
    // `m_families`; a line added here alone would shift them.
    for (const auto& label : m_families->Labels(MessageOr(ClassName(), "GenericFamily.Title", "Generic"),
                                                Text("BasicMaterial.Title")))
        m_typeCombo->AppendLine(label);
    m_typeCombo->SetMinimumSize({250, 15});
    SetConstraints(m_typeCombo, {1, kTypeLine}, kAttachWidthAndTop);
    AddAnalyseNotificationCB(m_typeCombo, VYRVidCtlImageAndLabelCombo::ComboSelect,
                             {this, &Self::TypeComboCB});
}

void Layout::BuildOptions(int& level) {
    auto* stack = new VYRVidLayStack(this, "OptionStack", VYRVidOrientation::Horizontal);
    SetConstraints(stack, {0, kOptionLine, 2}, kAttachWidthAndTop);
    // Two lists with different uses: `options` gathers all the widgets, to disable them below,
    // while `m_shaderOptions` keeps those that `ShowEditor` hides for a basic material.
    std::vector<VYRVidWidget*> options;
    const auto add = [&]<class Widget>(Widget* widget) {
        stack->Add(widget);
        options.push_back(widget);
        return widget;
    };
    const auto addLabel = [&](const char* name, const VYRUnicodeString& text) {
        return add(new VYRVidGPLabel(stack, name, text, kOptionTextHeight));
    };

    if (HasOption("MaterialModificationBufferization", level)) {
        m_bufferizeModif = add(new VYRVidCtlCheckBox(stack, "BufferizeModif", Text("BufferizeModif.Title")));
        m_bufferizeModif->SetTooltip(Text("BufferizeModif.ShortHelp"));
        m_bufferizeModif->SetChecked(true);
        AddAnalyseNotificationCB(m_bufferizeModif, VYRVidCtlButton::Click, {this, &Self::BufferizeModifCB});
        m_shaderOptions.push_back(m_bufferizeModif);
    }
    const bool hasReset = HasOption("MaterialReloadButton", level);
    VYRVidCtlButton* reload = nullptr;
    if (VYRGetEnv("RND_FORCE_MAT_RELOAD_KEEP")) {
        reload = add(OptionButton(stack, "ForceReload", "VYRRbaOpen.png", &Self::ForceReloadCB));
        reload->SetTooltip(Text("ForceReload.ShortHelp"));
        m_shaderOptions.push_back(reload);
    }
    if (hasReset) {
        auto* blank = addLabel("blankText", "    ");
        auto* reset = add(OptionButton(stack, "ResetReload", "VYRRbaReset.png", &Self::ResetReloadCB));
        reset->SetTooltip(Text("ResetReload.ShortHelp"));
        // The text label is created within this list, when the spacer and the button are already
        // in the stack, so the row reads spacer, button, text.
        m_shaderOptions.insert(m_shaderOptions.end(),
                               {blank, reset, addLabel("resetText", Text("ResetReload.Title"))});
    }
    // The level is asked for before the workbench, so that it is recorded or replayed in whichever
    // one is open.
    if (HasOption("MaterialMapChooserButton", level) &&
        (IsInWorkbench(kLiveRenderingWorkbench) || IsInWorkbench(kSceneWorkbench))) {
        // Only the spacer belongs to the shader's options; the button and its text stay visible
        // for a basic material as well.
        m_shaderOptions.push_back(addLabel("blankText2", "    "));
        add(OptionButton(stack, "MapChooserButton", "VYRRbaImageChooser_20x20.png", &Self::MapChooserCB));
        addLabel("mapChooserText", Text("MapChooser.Title"));
    }
    // Redrawing the material from its shader changes nothing of it, so that button alone stays live on a
    // material that the user may not change.
    if (!m_editable)
        for (VYRVidWidget* option : options)
            if (option != reload)
                option->SetEnabled(false);
}

VYRVidCtlButton* Layout::OptionButton(VYRVidLayStack* stack, const char* name, const char* icon,
                                      void (Self::*onClick)()) {
    auto* button = VYRVidCtlButton::CreateThumbnail(stack, name, icon, {20, 20});
    AddAnalyseNotificationCB(button, VYRVidCtlButton::Click, {this, onClick});
    return button;
}

// The two editors share a cell, and one of them shows.
void Layout::BuildEditors() {
    m_shaderScrollable = new VYRVidLayScrollable(this, "ShaderScrollable");
    m_shaderBox = new VYRVidCtlGroupBox(this, "ShaderBox");
    m_shaderScrollable->SetContent(m_shaderBox);
    SetConstraints(m_shaderScrollable, {0, kEditorLine, 2}, kAttachAll);
    m_basicLayout = new VYRRmaRenderingBasicMaterialImmLayout(this, "BasicMaterialLayout", m_material);
    SetConstraints(m_basicLayout, {0, kEditorLine, 2}, kAttachAll);
}

void Layout::UpdateFromMaterial() {
    const auto shader = FirstShaderOf(m_material);
    // Placed before the null check, so that one of the two editors is hidden even without a
    // material.
    ShowEditor(shader);
    if (!m_material)
        return;
    if (!m_editable) {
        m_typeCombo->SetEnabled(false);
        m_basicLayout->SetEnabled(false);
        m_shaderScrollable->SetEnabled(false);
    }
    // Whatever defines the material now, a change of type alters its basic values, so they are saved.
    m_basicLayout->InitFromMaterial();
    m_openedWithShader = shader;
    if (shader) {
        AcceptLine(m_families->LineOf(shader->GetName()));
        RebuildShaderLayout();
        // Cancel gives a read-only material nothing back, so it needs no copy in its container.
        if (m_editable)
            m_backup = BackUpShader(shader);
        OpenPreviewPanel();
    } else if (m_material->GetMaterialType() < VYRMaterialType::Marble) {
        // Without a shader, only a type below `Marble` selects the basic line; for the others the
        // combo is left as it was.
        AcceptLine(m_families->BasicLine());
    }
}

// Has to follow a change of shader, since the preview is shown or hidden by the first shader that
// the material has at this moment.
void Layout::ShowEditor(bool ofShader) {
    m_basicLayout->SetVisible(!ofShader);
    m_shaderScrollable->SetVisible(ofShader);
    for (VYRVidWidget* option : m_shaderOptions)
        option->SetVisible(ofShader);
    ShowPreviewPanel();
}

void Layout::OpenPreviewPanel() {
    if (!WantsPreviewPanel(m_material))
        return;
    m_previewPanel.Reset(new VYRRmaRenderingFeatureMPMpreviewImmPanel(this, "PreviewPanel", m_material));
    AddCallback(m_previewPanel->GetPanel(), VYRVidFraPanel::BoxDestructionRequest,
                {this, &Self::PreviewClosedCB});
}

void Layout::ShowPreviewPanel() {
    // Shows or hides a preview that exists already, and makes none.
    if (m_previewPanel && m_previewPanel->GetPanel())
        m_previewPanel->GetPanel()->SetVisible(WantsPreviewPanel(m_material));
}

// Called with the old line to put the combo back after a refused choice, and with a new one once
// the material has changed.
void Layout::AcceptLine(int line) {
    m_acceptedLine = line;
    m_typeCombo->SetSelect(line);
}

void Layout::RebuildShaderLayout() {
    const auto shader = FirstShaderOf(m_material);
    if (!shader)
        return;
    m_documents.Note();
    // The new grid takes the place of the former shader's. If the shader has no editor layout, or
    // that builds no widget, the grid stays empty.
    m_shaderGrid.Reset(new VYRVidLayGrid(this, "tmpLayout"));
    m_shaderBox->SetContent(m_shaderGrid);
    if (const auto editor = VYRQuery<VYRIRshShaderEditorImmLayout>(shader))
        if (VYRVidWidget* widget = editor->BuildLayout(m_shaderGrid)) {
            m_shaderGrid->SetConstraints(widget, {0, 1, 2}, kAttachWidthAndTop);
            // Its maps change while their notifications may be held back.
            AddAnalyseNotificationCB(widget, VYRIRshShaderEditorImmLayout::ValueModified,
                                     [this] { m_documents.Note(); });
        }
}

void Layout::ChangeTexture(VYRIPLMDmtDocument* document) {
    // The combo tells which editor is in use: a texture is passed on for the basic line and
    // ignored for any other.
    if (m_editable && m_typeCombo->GetSelect() == m_families->BasicLine())
        m_basicLayout->TextureUpdate(document);
}

// The dialogs close whether the new line was accepted or refused, and after the render lock in
// `ChangeMaterialType` has gone out of scope.
void Layout::TypeComboCB() {
    ChangeMaterialType();
    CloseMapDialogs();
}

// `DefineBy` needs both, a container to create the shader in and a support to attach it to, so its
// callers ask this first.
bool Layout::HasShaderSupport() const {
    return ContainerOf(m_material) && VYRQuery<VYRIRshShaderSupport>(m_material);
}

bool Layout::CanChangeShader() const { return m_editable && HasShaderSupport(); }

void Layout::ChangeMaterialType() {
    // Declared first and so released last, after the modification below has ended and the combo
    // has its final line.
    const VYRRdgRenderLock lock;
    const int line = m_typeCombo->GetSelect();
    if (line == m_acceptedLine || line == m_families->SeparatorLine() || !CanChangeShader())
        return AcceptLine(m_acceptedLine);

    const ShaderModification modification(m_material);
    const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material);
    // Told before `DefineBy`, while the former shader or basic type is still in place.
    if (m_appearanceState && rendering)
        m_appearanceState->NotifyTypeChange(rendering);
    // No shader could be made and the material is as before, so the combo has to go back as well.
    if (!DefineBy(line))
        return AcceptLine(m_acceptedLine);
    const VYRString identifier = m_families->IdentifierAt(line);
    if (m_appearanceState && (identifier == kComplexShader || identifier == kMpmShader))
        m_appearanceState->NotifyComplexMaterial(rendering);
    AcceptLine(line);
}

/// Makes the material basic, or gives it a fresh shader. False, with nothing changed, when none can be made.
bool Layout::DefineBy(int line) {
    const auto support = VYRQuery<VYRIRshShaderSupport>(m_material);
    const bool isBasic = line == m_families->BasicLine();
    if (isBasic) {
        support->RemoveShaders();
        m_material->SetMaterialType(VYRMaterialType::Basic, Notify::Yes);
        // The editor still holds the values from before the change of type, so it reads them
        // again.
        m_basicLayout->InitFromMaterial();
    } else {
        // Created before the old one is replaced, so that a failure can return with the material
        // untouched.
        const auto shader = VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(m_material),
                                                                            m_families->IdentifierAt(line));
        if (!shader)
            return false;
        support->SetShader(shader);
        m_material->SetTextureImage(nullptr);
        // Only after `SetShader`, because the rebuild takes the shader from the material and not
        // from here.
        RebuildShaderLayout();
    }
    ShowEditor(!isBasic);
    return true;
}

void Layout::BufferizeModifCB() {
    if (!m_editable)
        return;
    // Clearing the box sends the begin, and ticking it again sends the end; `BuildOptions` ticks
    // it at first, so the begin comes before the end.
    if (m_bufferizeModif->IsChecked())
        SendEndShaderModify(m_material);
    else
        SendBeginShaderModify(m_material);
}

// Also on a material that the user may not change: the redraw writes nothing.
void Layout::ForceReloadCB() {
    if (HasShaderSupport())
        SendEndShaderModify(m_material);
}

void Layout::ResetReloadCB() {
    // The answer arrives through a callback: nothing is reset until `ResetAcceptedCB` runs, and no
    // other answer has a handler here.
    m_resetWarning.Reset(new VYRVidFraMessageBox(nullptr, "ResetValuesWarningPanel",
                                                 Text("ResetWarningBoxTitle"), Text("ResetWarningBoxMessage"),
                                                 Text("ResetWarningBoxInfo")));
    AddAnalyseNotificationCB(m_resetWarning, VYRVidFraMessageBox::Accept, {this, &Self::ResetAcceptedCB});
    m_resetWarning->SetVisible(true);
}

void Layout::ResetAcceptedCB() {
    if (!CanChangeShader())
        return;
    const ShaderModification modification(m_material);
    // Defining the material by its present line swaps its shader for a fresh one of the same kind,
    // which is what resets the values. If that fails the old shader remains, and so do the dialogs
    // that show its slots.
    if (DefineBy(m_acceptedLine))
        CloseMapDialogs();
}

void Layout::MapChooserCB() {
    VYRRbaPanelManager* panels = VYRRbaPanelManager::GetPanelManager();
    // The same button opens and closes the chooser, depending on whether one is open in this
    // window.
    if (panels->IsPanelOpen(kMapChooserPanel, m_window))
        panels->ClosePanel(kMapChooserPanel, m_window);
    else
        panels->AddPanel(kMapChooserPanel,
                         new VYRRmaMaterialMapChooserDlg(this, "chooserDialog", m_material, m_window),
                         m_window);
}

/// Their slots belong to one shader of one edition.
void Layout::CloseMapDialogs() {
    for (const int panel : {kChangeMapPanel, kMapChooserPanel})
        VYRRbaPanelManager::GetPanelManager()->ClosePanel(panel, m_window);
}
