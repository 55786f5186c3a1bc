/*
 * Shows and edits a car-paint or real-time shader material: mapping widgets, a parameter editor
 * and, for the real-time kind, the shader file and scale. The constructor saves the material's
 * state and settles the kind, then Build creates the widgets and has UpdateDialog fill them.
 * Choosing another shader file runs UpdateDialog again, which replaces the parameter editor.
 * Callbacks write to the material at once, so CancelDialog has to undo: first the editor's edits,
 * then what m_saved finds different.
 */
#include "classic/ShaderExtFrm.h"

#include "classic/FrameStyles.h"
#include "classic/ShaderExtEditFrm.h"
#include "classic/ShaderScale.h"
#include "common/Module.h"
#include "common/Texts.h"
#include "host/frame/Frame.h"

namespace {

constexpr const char* kCatalog = "VYRRmaShaderExtFrm";

// Styles of the frame's widgets, as the host's toolkit takes them.
constexpr unsigned kFileSelectorStyle = 0x8c0000, kScaleSpinnerStyle = 0x60000;
constexpr unsigned kWarningStyle = 0x8000200;
constexpr unsigned kHoldContainer = 30;
/// Shader files, as opposed to images.
constexpr int kShaderFileMode = 2;
constexpr int kFileCharacters = 21, kScaleCharacters = 4;

struct Extent {
    int width, height;
};
/// The car-paint parameters need more room than those of most shader files.
constexpr Extent kCarPaintContainer{520, 400}, kRealTimeContainer{300, 380};

struct ScaleRange {
    double minimum, maximum, step;
};
constexpr ScaleRange kScaleRange{0.0001, 10000, 0.1};

} // namespace

VYRRmaShaderExtFrm::VYRRmaShaderExtFrm(VYRDialog* father, VYRIPlasticMaterial* material, unsigned style)
    : VYRDlgFrame(father, "VYRRmaShaderExtFrm", style) {
    kTrace.Print(2, "(VYRRmaShaderExtFrm::VYRRmaShaderExtFrm) Constructor of feature dialog\n");
    // Without a material nothing is built, and neither m_material nor m_saved is filled.
    // CancelDialog relies on the two being set together when it uses m_saved untested.
    if (!material)
        return;
    m_material = material;
    // Taken before Build, since the widgets made there write to the material as soon as they are
    // used. A later copy could already hold edits, and cancelling would bring those back.
    m_saved.emplace(material);
    switch (material->GetMaterialType()) {
    case VYRMaterialType::CarPaint:
        SetTitle(MessageOr(kCatalog, "CarPaintTitle", "Car Paint Definition"));
        m_kind = Kind::CarPaint;
        break;
    case VYRMaterialType::RealTimeShader:
        SetTitle(MessageOr(kCatalog, "FrameTitle", "RealTime Definition"));
        m_kind = Kind::RealTime;
        break;
    // Another type gets an empty title and leaves m_kind alone; for Kind::None, Build makes the
    // container but no file, mapping or parameter widgets.
    default: SetTitle({}); break;
    }
    Build();
}

VYRRmaShaderExtFrm::~VYRRmaShaderExtFrm() {
    kTrace.Print(2, "(VYRRmaShaderExtFrm::~VYRRmaShaderExtFrm) Destructor\n");
}

VYRString VYRRmaShaderExtFrm::GetResourceFilename(int level) const {
    return level <= 0 ? kCatalog : VYRDlgFrame::GetResourceFilename(level - 1);
}

void VYRRmaShaderExtFrm::Build() {
    kTrace.Print(2, "(VYRRmaShaderExtFrm::Build) Building dialog\n");
    m_parameterFrame = new VYRDlgFrame(this, "ParameterFrame", kStyleFill);
    m_container = new VYRDlgContainer(m_parameterFrame, "Container", kStyleFill);
    const Extent extent = m_kind == Kind::CarPaint ? kCarPaintContainer : kRealTimeContainer;
    m_container->SetRectDimensions(1, 1, extent.width, extent.height);
    m_parameterFrame->SetGridConstraints(m_container, {0, 0, 1, 1, kHoldContainer});

    switch (m_kind) {
    case Kind::RealTime:
        BuildFileChoice();
        BuildMappingFrame();
        SetHorizontalAttachment(0, kDlgTabStart, {m_fileFrame});
        SetHorizontalAttachment(1, kDlgTabStart, {m_mappingFrame});
        SetHorizontalAttachment(2, kDlgTabStart, {m_parameterFrame});
        SetVerticalAttachment(0, kDlgTabStart, {m_fileFrame, m_mappingFrame, m_parameterFrame});
        SetVerticalAttachment(1, kDlgTabEnd, {m_fileFrame, m_mappingFrame, m_parameterFrame});
        break;
    case Kind::CarPaint:
        BuildMappingFrame();
        SetHorizontalAttachment(0, kDlgTabStart, {m_mappingFrame});
        SetHorizontalAttachment(1, kDlgTabStart, {m_parameterFrame});
        SetVerticalAttachment(0, kDlgTabStart, {m_mappingFrame, m_parameterFrame});
        SetVerticalAttachment(1, kDlgTabEnd, {m_mappingFrame, m_parameterFrame});
        break;
    case Kind::None: break;
    }
    // Comes last because it fills widgets made above: ShowFile and ShowFileChoice use the scale
    // spinner, file selector and mapping frame without testing them for null.
    UpdateDialog();
}

void VYRRmaShaderExtFrm::BuildFileChoice() {
    m_fileFrame = new VYRDlgFrame(this, "ShaderSelectorFrame", kStyleFill);
    auto* label = new VYRDlgLabel(m_fileFrame, "fileLabel");
    m_fileSelector =
        new VYRRbaImageDocSelector(m_fileFrame, "fileSelector", kShaderFileMode, kFileSelectorStyle);
    m_fileSelector->SetVisibleTextWidth(kFileCharacters);
    AddAnalyseNotificationCB(m_fileSelector, VYRRbaImageDocSelector::GetEditModifyNotification(),
                             {this, &VYRRmaShaderExtFrm::EditFileNameCB});
    m_fileFrame->SetHorizontalAttachment(0, kDlgTabAcross, {label, m_fileSelector});
    m_fileFrame->SetVerticalAttachment(0, kDlgTabStart, {label});
    m_fileFrame->SetVerticalAttachment(1, kDlgTabStart, {m_fileSelector});
    m_fileFrame->SetVerticalAttachment(2, kDlgTabEnd, {m_fileSelector});
}

void VYRRmaShaderExtFrm::BuildMappingFrame() {
    m_mappingFrame = new VYRDlgFrame(this, "mappingFrame", kStyleFill);
    VYRDlgLabel* scaleLabel = nullptr;
    if (m_kind == Kind::RealTime) {
        scaleLabel = new VYRDlgLabel(m_mappingFrame, "scaleLabel");
        m_scaleSpinner = new VYRDlgSpinner(m_mappingFrame, "scaleEditor", kScaleSpinnerStyle);
        m_scaleSpinner->SetVisibleTextWidth(kScaleCharacters);
        m_scaleSpinner->SetMinMaxStep(kScaleRange.minimum, kScaleRange.maximum, kScaleRange.step, 1);
        // Two significant digits, padded to at least five characters: 0.25 shows as 0.25 and 10000
        // as 1e+04.
        m_scaleSpinner->SetFormat("%5.2g");
        m_scaleSpinner->SetValue(1.0, kDlgSilent);
        AddAnalyseNotificationCB(m_scaleSpinner, VYRDlgSpinner::GetSpinnerModifyNotification(),
                                 {this, &VYRRmaShaderExtFrm::ScaleModifiedCB});
    }
    // Has to precede the lines below, which fetch the label, icon box and slider from m_mapping to
    // attach callbacks and lay them out.
    m_mapping.emplace(m_mappingFrame);
    AddAnalyseNotificationCB(m_mapping->IconBox(), VYRDlgIconBox::GetIconBoxSelectNotification(),
                             {this, &VYRRmaShaderExtFrm::MappingTypeModifiedCB});
    AddAnalyseNotificationCB(m_mapping->Slider(), VYRDlgSlider::GetSliderDragNotification(),
                             {this, &VYRRmaShaderExtFrm::AdaptiveSliderCB});

    VYRDlgLabel* typeLabel = m_mapping->Label();
    VYRDlgIconBox* iconBox = m_mapping->IconBox();
    VYRDlgSlider* slider = m_mapping->Slider();
    if (m_kind == Kind::RealTime) {
        m_mappingFrame->SetHorizontalAttachment(0, kDlgTabStart,
                                                {scaleLabel, m_scaleSpinner, typeLabel, iconBox, slider});
        // The five widgets share one horizontal line, each on its own vertical tab, from the scale
        // label on 0 to the slider on 4. The list spells out its element type because the pointers
        // differ in type and none could be deduced.
        int tabLine = 0;
        for (VYRWidget* widget :
             std::initializer_list<VYRWidget*>{scaleLabel, m_scaleSpinner, typeLabel, iconBox, slider})
            m_mappingFrame->SetVerticalAttachment(tabLine++, kDlgTabStart, {widget});
        return;
    }
    m_mappingFrame->SetHorizontalAttachment(0, kDlgTabAcross, {typeLabel, iconBox, slider});
    m_mappingFrame->SetVerticalAttachment(0, kDlgTabStart, {typeLabel});
    m_mappingFrame->SetVerticalAttachment(1, kDlgTabStart, {iconBox});
    m_mappingFrame->SetVerticalAttachment(2, kDlgTabStart, {slider});
}

void VYRRmaShaderExtFrm::UpdateDialog() {
    kTrace.Print(4, "(VYRRmaShaderExtFrm::UpdateDialog) Starting update...\n");
    const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(m_material);
    if (!file)
        return;
    // The old editor goes first: Reset receives an editor that is already constructed, so
    // otherwise two would share the container for a moment. This also leaves none behind when a
    // real-time material has no shader file name. A new editor takes the material's present values
    // as its initial ones, so edits made before a rebuild are undone through m_saved, not by its
    // ResetShader.
    DropParameterEditor();
    switch (m_kind) {
    case Kind::RealTime: ShowFile(*file); break;
    case Kind::CarPaint:
        if (m_container)
            m_parameterEditor.Reset(new VYRRmaShaderExtEditFrm(m_container, m_material));
        m_mappingFrame->SetSensitivity(kDlgSensitive);
        break;
    case Kind::None: break;
    }
    ShowMapping();
    ShowResetWarning(*file);
    kTrace.Print(4, "(VYRRmaShaderExtFrm::UpdateDialog) Done\n");
}

void VYRRmaShaderExtFrm::ShowFile(const VYRIOpenGLShaderMaterial& file) {
    m_scaleSpinner->SetValue(ShownShaderScale(*m_material), kDlgSilent);
    // The editor depends on the file name, while ShowFileChoice goes by the document. A named file
    // without a document therefore gets an editor but a disabled mapping frame.
    if (!file.GetShaderFileName().empty() && m_container)
        m_parameterEditor.Reset(new VYRRmaShaderExtEditFrm(m_container, m_material));
    ShowFileChoice(file);
}

void VYRRmaShaderExtFrm::ShowFileChoice(const VYRIOpenGLShaderMaterial& file) {
    if (const auto document = file.GetShaderFileDocument()) {
        m_fileSelector->SetImage(document, kDlgSilent);
        m_mappingFrame->SetSensitivity(kDlgSensitive);
        return;
    }
    // Without a document, either no file is linked or the link does not resolve, and the selector
    // shows which. In both cases the mapping frame is disabled, and with it the scale spinner it
    // contains.
    if (file.GetShaderFileStatus() == VYRLinkStatus::Undefined)
        m_fileSelector->SetUndefinedImage();
    else
        m_fileSelector->SetUnresolvedImage();
    m_mappingFrame->SetSensitivity(kDlgInsensitive);
}

void VYRRmaShaderExtFrm::ShowMapping() {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material); rendering && m_mapping)
        m_mapping->Show(*rendering);
}

void VYRRmaShaderExtFrm::ShowResetWarning(const VYRIOpenGLShaderMaterial& file) const {
    const VYRApplicationFrame* application = VYRApplicationFrame::GetFrame();
    // The flag is only read here, so the message comes with each UpdateDialog that finds it set.
    // Without an application frame there is no main window to show it on.
    if (!file.GetParametersResetFlag() || !application)
        return;
    VYRShowNotification(
        application->GetMainWindow(), "errorNotify", kWarningStyle,
        MessageOr(
            kCatalog, "IntegrityWarningMsg",
            "The material OpenGL shaders parameters have been resetted because the shader file has been "
            "modified"),
        MessageOr(kCatalog, "IntegrityWarningTitle", "Warning"));
}

void VYRRmaShaderExtFrm::DropParameterEditor() { m_parameterEditor.Reset(); }

void VYRRmaShaderExtFrm::EditFileNameCB() {
    kTrace.Print(5, "(VYRRmaShaderExtFrm::EditFileNameCB)\n");
    if (const auto document = m_fileSelector ? m_fileSelector->GetImage() : nullptr) {
        EditFileName(document);
        return;
    }
    // A real-time material keeps its shader file; the selector shows it again.
    if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(m_material))
        ShowFileChoice(*file);
}

void VYRRmaShaderExtFrm::EditFileName(VYRIPLMDmtDocument* document) {
    kTrace.Print(5, "(VYRRmaShaderExtFrm::EditFileName)\n");
    const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(m_material);
    if (!file)
        return;
    file->SetShaderFileDocument(document);
    // The editor plans its rows once, at construction, so the parameters of another file appear
    // only when UpdateDialog makes a new editor.
    UpdateDialog();
}

void VYRRmaShaderExtFrm::ScaleModifiedCB() {
    kTrace.Print(5, "(VYRRmaShaderExtFrm::ScaleModifiedCB)\n");
    if (m_material && m_scaleSpinner)
        WriteShaderScale(*m_material, m_scaleSpinner->GetValue());
}

void VYRRmaShaderExtFrm::MappingTypeModifiedCB() {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material); rendering && m_mapping)
        m_mapping->WriteType(*rendering);
}

void VYRRmaShaderExtFrm::AdaptiveSliderCB() {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material); rendering && m_mapping)
        m_mapping->WriteDensity(*rendering);
}

void VYRRmaShaderExtFrm::CancelDialog() {
    kTrace.Print(4, "(VYRRmaShaderExtFrm::CancelDialog) Canceling dialog...\n");
    if (!VYRQuery<VYRIOpenGLShaderMaterial>(m_material))
        return;
    // The order matters. The editor's initial values belong to the shader file the material has
    // now, so they go back before WriteBack may return to the saved file. Say the dialog opened on
    // file A, and the user chose B and edited it: ResetDialog gives B its values again and drops
    // the editor, then WriteBack sets A and writes the saved values that still differ.
    ResetDialog();
    m_saved->WriteBack(*m_material);
}

void VYRRmaShaderExtFrm::ResetDialog() {
    // A real-time material without a shader file name has no editor. Where there is one, it must
    // reset before it is dropped, because it holds the initial values itself.
    if (m_parameterEditor)
        m_parameterEditor->ResetShader();
    DropParameterEditor();
}
