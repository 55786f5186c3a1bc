/*
 * Runs the page where the user picks a material's type and edits its shader, with a preview unless
 * the page is in the live rendering workbench. SetObject starts everything: the frames are laid
 * out, then the combo line that matches the material is selected and the material's own editor is
 * built below it. A newly chosen line redefines the material at once, so OK has nothing left to
 * write while Cancel has to restore. Each way of ending the page gives up m_material as it closes
 * the editor, so the editor is closed only once.
 */
#include "classic/RenderingMaterialDefinitionFrame.h"

#include "classic/FrameStyles.h"
#include "classic/Restore.h"
#include "common/Materials.h"
#include "common/Session.h"
#include "common/Shaders.h"
#include "common/Texts.h"
#include "host/core/System.h"
#include "host/model/ShaderFiles.h"
#include "host/visu/Reps.h"
#include "host/widgets/Notify.h"

namespace {

using Page = VYRRmaRenderingMaterialDefinitionFrame;

constexpr const char* kCatalog = "VYRRmaRenderingMaterialDefinitionFrame";
constexpr unsigned kLabelStyle = 0x100000;
/// The width that a first page gives its window, which then keeps the size that the user gives it.
constexpr int kFirstWindowWidth = 520;
constexpr VYRSize kViewerSize{300, 200};
constexpr VYR3DCamera kPreviewCamera{{116.8, -89.37, -13.86}, {13.56, -9.141, 1.167}, {0, 0, 1}, 16.5};
constexpr double kReframeRadiusFactor = 0.55;

/// Where the user last left the window of a page; empty until the window of a first page has shown.
VYRDlgRect g_windowRect;

VYRVisInfiniteEnvironment PreviewEnvironment() {
    const VYRRgba white{255, 255, 255, 255};
    return {
        .name = "MaterialDefinitionPreview",
        .globalIllumination = {153, 153, 153, 255},
        .lights = {{{0, 0, -1}, 1, 0.6f, 0.8f, white}},
        .minerLamps = {{{0.775178, -0.626325, 0.0825521}, 0.56f, 0.92f, 0.99f, white},
                       {{-0.480311, -0.265325, -0.836005}, 0.56f, 0.92f, 0.99f, white},
                       {{-0.623192, 0.599566, 0.502147}, 0.54f, 0.92f, 0.99f, white},
                       // The viewer's headlight.
                       {{-0.34038, 0.489377, 0.802902}, 0.9f, 1, 1, white}},
        .skyTop = white,
        .skyBottom = {190, 190, 190, 255},
        .groundPlane =
            VYRVisInfiniteEnvironment::GroundPlane{
                -30, {210, 210, 210, 255}, {190, 190, 190, 255}, {0, 0, 0, 75}},
    };
}

/// Only extended materials offer procedural and custom definitions, but a material that one of them
/// defines keeps its own.
bool OffersProceduralAndCustom(const VYRIPlasticMaterial* material, bool hasShader) {
    // With the environment variable set, the lines are offered for any material. Without it, the
    // type must lie above Textured and the material must have no shader.
    return VYRGetEnv("VYRRndExtendedMaterials") ||
           (material && material->GetMaterialType() > VYRMaterialType::Textured && !hasShader);
}

void ResetShaderFileParameters(const VYRBaseUnknown* material) {
    if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(material)) {
        file->ResetParametersExternalShader(Notify::Yes);
        file->SetParametersResetFlag(false);
        file->RequestReload();
    }
}

/// Marks the shader's parameters as given anew.
void RaiseResetFlagOf(const VYRIRshShader* shader) {
    if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(shader))
        file->SetParametersResetFlag(true);
}

} // namespace

// Only places the window; the widgets wait for SetObject. The level is 1 unless a replay gives
// another, and below 1 the window is left alone. A remembered rectangle is applied at once, while
// an empty one means a first page, which waits for the window's first resize to learn its
// dimensions.
Page::VYRRmaRenderingMaterialDefinitionFrame(VYRDialog* parent)
    : VYRMatFeaturePropEditFrameAdaptor(parent, ClassName(), kStyleFill) {
    int level = 1;
    RecordOrReplayLevel("MaterialDialog", level);
    VYRDlgWindow* window = level >= 1 ? GetFatherWindow() : nullptr;
    if (!window)
        return;
    if (g_windowRect.width != 0 && g_windowRect.height != 0)
        window->SetRectDimensions(g_windowRect.x, g_windowRect.y, g_windowRect.width, g_windowRect.height);
    else
        m_resizeSubscription = AddAnalyseNotificationCB(window, VYRDlgWindow::GetResizeNotification(),
                                                        {this, &Self::WindowResizedCB});
}

Page::~VYRRmaRenderingMaterialDefinitionFrame() { CleanUp(); }

// Level 0 is this class, and deeper levels are passed to the base class one lower: level 2 here is
// level 1 there.
VYRString Page::GetResourceFilename(int level) const {
    return level == 0 ? ClassName() : VYRMatFeaturePropEditFrameAdaptor::GetResourceFilename(level - 1);
}

// Runs once per page: the subscription is removed before the window is resized below, so that this
// resize cannot call it again.
void Page::WindowResizedCB() {
    RemoveCallback(std::exchange(m_resizeSubscription, 0));
    VYRDlgWindow* window = GetFatherWindow();
    if (!window)
        return;
    g_windowRect = window->GetRectDimensions();
    // Only the width is replaced: a window that shows at 700 by 600 becomes 520 by 600 in the same
    // place. Later pages then find a rectangle that is not empty and reuse it.
    g_windowRect.width = kFirstWindowWidth;
    window->SetRectDimensions(g_windowRect.x, g_windowRect.y, g_windowRect.width, g_windowRect.height);
}

void Page::SetObject(const VYRBaseUnknown_var& object) {
    kTrace.Print(2, "VYRRmaRenderingMaterialDefinitionFrame::SetObject()\n");
    // The combo is tested as well because EndEdition drops the material but leaves the widgets; a
    // further call must not build a second set over them.
    if (m_material || m_typeCombo)
        return;
    m_material = VYRQuery<VYRIRenderingMaterial>(object);
    if (m_material)
        Build();
}

void Page::Build() {
    kTrace.Print(2, "(VYRRmaRenderingMaterialDefinitionFrame::Build()\n");
    // Must be known first, since both the preview and the type row depend on it.
    m_liveRendering = IsInWorkbench(kLiveRenderingWorkbench);
    if (!m_liveRendering)
        BuildPreview();
    // Comes after BuildPreview, because the row looks for the preview manager in the viewer.
    VYRDlgFrame* typeFrame = BuildTypeRow();
    m_containerFrame = new VYRDlgFrame(this, "containerFrame", kStyleFill);

    // With a preview there are three rows, so tabs 0 to 2 hold their tops and tab 3 the bottom of
    // the container. Without one, the two remaining rows move up by one tab.
    if (m_renderingFrame) {
        SetVerticalAttachment(0, kDlgTabStart, {m_renderingFrame, typeFrame, m_containerFrame});
        SetVerticalAttachment(1, kDlgTabEnd, {m_renderingFrame, typeFrame, m_containerFrame});
        SetHorizontalAttachment(0, kDlgTabStart, {m_renderingFrame});
        SetHorizontalAttachment(1, kDlgTabStart, {typeFrame});
        SetHorizontalAttachment(2, kDlgTabStart, {m_containerFrame});
        SetHorizontalAttachment(3, kDlgTabEnd, {m_containerFrame});
    } else {
        SetVerticalAttachment(0, kDlgTabStart, {typeFrame, m_containerFrame});
        SetVerticalAttachment(1, kDlgTabEnd, {typeFrame, m_containerFrame});
        SetHorizontalAttachment(0, kDlgTabStart, {typeFrame});
        SetHorizontalAttachment(1, kDlgTabStart, {m_containerFrame});
        SetHorizontalAttachment(2, kDlgTabEnd, {m_containerFrame});
    }
    Init();
}

void Page::BuildPreview() {
    m_renderingFrame = new VYRDlgFrame(this, "renderingFrame", kStyleFill);
    m_previewFrame = new VYRDlgFrame(m_renderingFrame, "previewFrame", kStyleFill);
    m_renderingFrame->AttachOnFourSides(m_previewFrame);
    auto* viewer = new VYRNavigation3DViewer(m_previewFrame, "viewer", kViewerSize);
    m_previewFrame->AttachOnFourSides(viewer);
    m_viewer = viewer;
    viewer->SetInfiniteEnvironment(PreviewEnvironment());

    m_preview.emplace(viewer->GetMain3DViewpoint(), VYRDisplayMode::Complete);
    VYR3DViewpoint* viewpoint = viewer->GetMain3DViewpoint();
    viewpoint->SetCamera(kPreviewCamera);
    VYR3DBoundingSphere sphere = viewpoint->GetBoundingSphere();
    // The sphere is shrunk so that the camera comes closer: a radius of 100 is framed as 55.
    sphere.radius *= kReframeRadiusFactor;
    viewpoint->Reframe(sphere);
    // The viewer can be destroyed before the page, and the preview must then be given up with it.
    AddAnalyseNotificationCB(viewer, VYRViewer::VIEWER_DESTROYED, {this, &Self::ViewerDeletedCB});
}

VYRDlgFrame* Page::BuildTypeRow() {
    auto* typeFrame = new VYRDlgFrame(this, "typeFrame", kStyleFramed);
    auto* label = new VYRDlgLabel(typeFrame, "typeLabel", kLabelStyle);
    m_typeCombo = new VYRDlgCombo(typeFrame, "typeCombo", kStyleStretch);
    m_typeCombo->SetVisibleTextWidth(12);
    m_typeCombo->SetVisibleTextHeight(16);
    AddAnalyseNotificationCB(m_typeCombo, VYRDlgCombo::GetComboSelectNotification(),
                             {this, &Self::TypeModifiedCB});
    label->SetGridConstraints(0, 0, 1, 1, kJustifyLabel);
    m_typeCombo->SetGridConstraints(0, 1, 1, 1, kJustifyLabel);

    const auto material = VYRQuery<VYRIPlasticMaterial>(m_material);
    // The set of lines is settled here for the life of the page. A type change made later on the
    // page neither adds nor removes the procedural and custom lines.
    m_lines.emplace(kCatalog, OffersProceduralAndCustom(material, FirstShaderOf(m_material)));
    for (const VYRUnicodeString& text : m_lines->Labels())
        m_typeCombo->SetLine(text);

    if (!m_liveRendering && m_viewer)
        m_previewManager = VYRQuery<VYRIPreviewManager>(m_viewer.Get());
    // The check button exists only where a preview manager was found. As m_previewMode is set only
    // through that button, a true value implies a manager, and other methods use the manager on
    // that ground.
    if (m_previewManager) {
        m_previewModeCheck = new VYRDlgCheckButton(typeFrame, "previewModeCheck", 0);
        AddAnalyseNotificationCB(m_previewModeCheck, VYRDlgCheckButton::GetChkBModifyNotification(),
                                 {this, &Self::PreviewModeModifiedCB});
        constexpr unsigned kJustifyCheck = 18;
        m_previewModeCheck->SetGridConstraints(0, 2, 1, 1, kJustifyCheck);
    }
    return typeFrame;
}

// Needs the combo lines and the container frame, so Build calls it last. A material that cannot be
// edited is still shown, with its controls disabled.
void Page::Init() {
    if (!m_material)
        return;
    if (!IsEditable(m_material)) {
        m_typeCombo->SetSensitivity(kDlgInsensitive);
        m_containerFrame->SetSensitivity(kDlgInsensitive);
    }
    const auto material = VYRQuery<VYRIPlasticMaterial>(m_material);
    // Kept for DiscardChanges, which returns the material to this type.
    if (material)
        m_savedType = material->GetMaterialType();
    // Tested only as the page opens: a material that becomes a real-time shader through the custom
    // line leaves the combo usable.
    if (material && m_savedType == VYRMaterialType::RealTimeShader)
        m_typeCombo->SetSensitivity(kDlgInsensitive);

    // A shader takes precedence over the type: the line follows the shader's name, and the type
    // decides only when there is no shader.
    if (const auto shader = FirstShaderOf(m_material)) {
        SelectCurrentLine(m_lines->LineOfShader(shader->GetName()));
        RaiseResetFlagOf(shader);
    } else {
        SelectCurrentLine(m_lines->LineOfType(m_savedType));
    }
    RebuildEditorFrame();

    if (m_preview) {
        kTrace.Print(4, "(VYRRmaRenderingMaterialDefinitionFrame::Init) Updating visu of preview\n");
        m_preview->Show(MaterialReferenceOf(m_material));
    }
}

// The line is recorded before the combo moves, so if the selection is notified, TypeModifiedCB
// finds the line unchanged and returns.
void Page::SelectCurrentLine(int line) {
    m_currentLine = line;
    m_typeCombo->SetSelect(line);
}

// The material supplies its own editor, so this must run again after each redefinition. The old
// frame is destroyed with a delay and may outlive the building of the new one. If the material
// builds no frame, the container has nothing attached.
void Page::RebuildEditorFrame() {
    const auto editor = VYRQuery<VYRIRshShaderEditorDialog>(m_material);
    if (!editor)
        return;
    if (VYRDlgFrame* old = m_editorFrame)
        old->RequestDelayedDestruction();
    m_editorFrame = editor->BuildDialog(m_containerFrame);
    if (m_editorFrame)
        m_containerFrame->AttachOnFourSides(m_editorFrame);
}

void Page::TypeModifiedCB() {
    kTrace.Print(4, "(VYRRmaRenderingMaterialDefinitionFrame::TypeModifiedCB) Shader type modified\n");
    const int line = m_typeCombo->GetSelect();
    if (line == m_currentLine)
        return;
    // A separator is no choice, so the combo goes back to the line that is in force.
    if (m_lines->IsSeparator(line))
        return m_typeCombo->SetSelect(m_currentLine);
    if (!ContainerOf(m_material) || !VYRQuery<VYRIRshShaderSupport>(m_material) ||
        !VYRQuery<VYRIRshShaderEditorDialog>(m_material))
        return;

    if (m_previewMode)
        m_previewManager->PausePreview();
    bool defined;
    {
        // The inner block ends the modification and then the lock, in reverse order of their
        // creation, before the editor is rebuilt or an error is shown.
        const VYRRdgRenderLock lock;
        const ShaderModification modification(m_material);
        defined = Redefine(line);
    }
    if (defined) {
        RebuildEditorFrame();
        // Moves only after success, because FallBackToBasic has to know which line was in force
        // before the failed choice.
        m_currentLine = line;
    } else {
        FallBackToBasic();
    }
    if (m_previewMode) {
        m_previewManager->ResumePreview();
        if (defined)
            m_previewManager->UpdatePreview(0);
    }
}

// Answers false only when the shader could not be created. A material without the plastic
// interface has nothing to redefine and counts as done. The type is changed only where newType is
// set; a line that stands for a shader leaves it as it was.
bool Page::Redefine(int line) {
    const auto material = VYRQuery<VYRIPlasticMaterial>(m_material);
    if (!material)
        return true;
    const auto support = VYRQuery<VYRIRshShaderSupport>(m_material);
    const auto editor = VYRQuery<VYRIRshShaderEditorDialog>(m_material);
    const VYRMaterialType oldType = material->GetMaterialType();
    editor->ResetDialog();

    std::optional<VYRMaterialType> newType;
    if (line == m_lines->DefaultLine()) {
        support->RemoveShaders();
        ResetShaderFileParameters(m_material);
        newType = VYRMaterialType::Basic;
    } else if (line == m_lines->ProceduralLine()) {
        support->RemoveShaders();
        ResetShaderFileParameters(m_material);
        material->SetTextureImage(nullptr);
        // A type from Marble to CarPaint is already procedural and is kept, so a car paint does
        // not turn into marble when this line is chosen.
        if (oldType < VYRMaterialType::Marble || oldType > VYRMaterialType::CarPaint)
            newType = VYRMaterialType::Marble;
    } else if (line == m_lines->CustomLine()) {
        support->RemoveShaders();
        // Unlike the default and procedural lines, this one asks for a reload without resetting
        // the parameters of the shader file.
        if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(m_material))
            file->RequestReload();
        material->SetTextureImage(nullptr);
        if (oldType != VYRMaterialType::RealTimeShader)
            newType = VYRMaterialType::RealTimeShader;
    } else {
        const VYRString identifier = m_lines->IdentifierAt(line);
        kTrace.Print(4, "(VYRRmaRenderingMaterialDefinitionFrame::TypeModifiedCB) New shader type='%s'\n",
                     identifier);
        const auto shader =
            VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(m_material), identifier);
        // Only once the shader exists: a material that stays as it was keeps its texture and values.
        if (!shader)
            return false;
        ResetShaderFileParameters(m_material);
        material->SetTextureImage(nullptr);
        support->SetShader(shader);
        // Comes after the reset above, which lowers the flag on the material, and marks the new
        // shader itself.
        RaiseResetFlagOf(shader);
    }
    // The type is set last, so whoever is notified finds the old shaders already removed.
    if (newType)
        material->SetMaterialType(*newType, Notify::Yes);
    return true;
}

/// The editor was reset for a change that could not be made: the material becomes basic, through the
/// default line, and the editor is built again even when the default line was the current one.
void Page::FallBackToBasic() {
    VYRShowNotification(this, "errNotify", kNotifyError,
                        VYRMsgCatalog::BuildMessage(kCatalog, "CreateShaderError"),
                        VYRMsgCatalog::BuildMessage(kCatalog, "CreateShaderTitle"));
    if (m_currentLine != m_lines->DefaultLine()) {
        // The notifying selection runs TypeModifiedCB again from inside this call. The default
        // line creates no shader, so Redefine cannot fail there and the fallback does not repeat
        // itself.
        m_typeCombo->SetSelect(m_lines->DefaultLine(), kDlgNotify);
        // The nested call has already rebuilt the editor if the default line is now the current
        // one.
        if (m_currentLine == m_lines->DefaultLine())
            return;
    }
    // Reached when the default line was in force already, or when the nested call stopped early.
    // The combo still has to leave the failed line, and the editor that was reset has to be built
    // again.
    SelectCurrentLine(m_currentLine);
    RebuildEditorFrame();
}

void Page::PreviewModeModifiedCB() {
    kTrace.Print(
        4, "(VYRRmaRenderingMaterialDefinitionFrame::PreviewModeModifiedCB) Preview mode modification\n");
    if (!m_previewManager || !m_preview)
        return;
    // The state is kept in a member because the preview added here has to be removed by whichever
    // method ends the page.
    m_previewMode = m_previewModeCheck->GetState() == kDlgChecked;
    if (m_previewMode)
        m_previewManager->AddPreview(m_preview->Support()->GetImpl());
    else
        m_previewManager->RemovePreview(m_preview->Support()->GetImpl());
}

VYRStatus Page::OnApply() {
    RememberWindowRect();
    EndEdition();
    return kOk;
}

// The preview leaves the manager before anything is restored, so it does not follow the steps
// back. The editor then undoes its own edits, the type from the opening returns, and EndEdition
// closes the editor after the modification has ended.
void Page::DiscardChanges() {
    RememberWindowRect();
    if (m_previewMode && m_preview)
        m_previewManager->RemovePreview(m_preview->Support()->GetImpl());
    m_previewMode = false;
    if (m_material) {
        const ShaderModification modification(m_material);
        if (const auto editor = VYRQuery<VYRIRshShaderEditorDialog>(m_material))
            editor->CancelDialog();
        if (const auto material = VYRQuery<VYRIPlasticMaterial>(m_material))
            Restore(*material, &VYRIPlasticMaterial::GetMaterialType, &VYRIPlasticMaterial::SetMaterialType,
                    m_savedType, Notify::Yes);
        RaiseResetFlagOf(m_material->GetShader());
    }
    EndEdition();
}

void Page::EndEdition() {
    if (m_previewMode && m_preview)
        m_previewManager->RemovePreview(m_preview->Support()->GetImpl());
    m_previewMode = false;
    // Taking the material out of the member leaves CleanUp, which runs later from the destructor,
    // no editor to close a second time.
    if (const auto editor = VYRQuery<VYRIRshShaderEditorDialog>(std::exchange(m_material, nullptr)))
        editor->CloseDialog();
    VYRRbaRepLifeCycle::Purge();
}

// Called on OK and Cancel only; an interrupted page leaves the remembered rectangle as it was.
void Page::RememberWindowRect() const {
    if (const VYRDlgWindow* window = GetFatherWindow())
        g_windowRect = window->GetRectDimensions();
}

void Page::GetTitle(VYRUnicodeString& title) {
    title = MessageOr("VYRRmaMaterial", "RenderingPageTitle", "Rendering");
}

void Page::ViewerDeletedCB() {
    kTrace.Print(5, "(VYRRmaRenderingMaterialDefinitionFrame::ViewerDeletedCB)\n");
    CleanUp();
}

// Can run twice, first when the viewer is destroyed and again from the destructor. Each member is
// therefore left null, empty or false, and the second run finds nothing to do. The widgets are
// forgotten here, not destroyed.
void Page::CleanUp() {
    m_renderingFrame = m_previewFrame = m_containerFrame = nullptr;
    m_typeCombo = nullptr;
    m_previewModeCheck = nullptr;
    // A page that ends without OK or Cancel, as when its command is interrupted, keeps the edits.
    if (const auto editor = VYRQuery<VYRIRshShaderEditorDialog>(std::exchange(m_material, nullptr)))
        editor->CloseDialog();
    // The preview has to be removed while both the manager and m_preview still exist, so this
    // comes before they are released below.
    if (m_previewMode && m_preview)
        m_previewManager->RemovePreview(m_preview->Support()->GetImpl());
    m_previewMode = false;
    m_previewManager = nullptr;
    m_preview.reset();
    m_viewer = nullptr;
    kTrace.Print(2,
                 "(VYRRmaRenderingMaterialDefinitionFrame::~VYRRmaRenderingMaterialDefinitionFrame) Done\n");
}
