#include "classic/MaterialEditorDialog.h"

#include "classic/FrameStyles.h"
#include "classic/RenderingBasicMaterialFrame.h"
#include "classic/RenderingCustomMaterialFrame.h"
#include "classic/RenderingProceduralMaterialFrame.h"
#include "common/SameBits.h"
#include "common/Shaders.h"

namespace {

using Editor = VYRRmaMaterialEditorDialog;

/// Every frame that this class builds, in any edition, has a name of its own.
int g_frameCounter = 0;

/// Whether two shaders are of one type, with values of the same bits and the same shaders connected.
bool SameShader(const VYRIRshShader* a, const VYRIRshShader* b) {
    if (!a || !b)
        return a == b;
    if (a->GetName() != b->GetName())
        return false;
    const auto as = a->GetParameterList(), bs = b->GetParameterList();
    if (as.Size() != bs.Size())
        return false;
    for (int i = 1; i <= as.Size(); ++i) {
        const auto p = VYRQuery<VYRIRshParameter>(as[i]), q = VYRQuery<VYRIRshParameter>(bs[i]);
        if (!p || !q) {
            if (p || q)
                return false;
            continue;
        }
        if (p->GetName() != q->GetName() || p->GetType() != q->GetType() ||
            !SameBits(p->GetValue(), q->GetValue()) ||
            !SameShader(p->GetConnectedShader(), q->GetConnectedShader()))
            return false;
    }
    return true;
}

} // namespace

Editor::VYRRmaMaterialEditorDialog() {
    kTrace.Print(
        2, "(VYRRmaMaterialEditorDialog::VYRRmaMaterialEditorDialog) Constructor of feature extension\n");
}

Editor::~VYRRmaMaterialEditorDialog() {
    kTrace.Print(2, "(VYRRmaMaterialEditorDialog::~VYRRmaMaterialEditorDialog) Destructor\n");
    // A backup that became the feature's shader was forgotten then; one still held is of no use.
    if (const auto lifeCycle = VYRQuery<LifeCycleObject>(std::exchange(m_backup, nullptr)))
        lifeCycle->remove();
    kTrace.Print(2, "(VYRRmaMaterialEditorDialog::~VYRRmaMaterialEditorDialog) Done\n");
}

VYRDlgFrame* Editor::BuildDialog(VYRDialog* father) {
    kTrace.Print(3, "(VYRRmaMaterialEditorDialog::BuildDialog) \n");
    VYRBaseUnknown* feature = GetImpl();
    if (!VYRQuery<VYRIRshShaderSupport>(feature))
        return nullptr;
    const auto shader = FirstShaderOf(feature);
    SaveAtFirstBuild(shader);

    if (shader && !m_basicFrame && !m_customFrame && !m_proceduralFrame && !m_delegate && !m_backup)
        m_backup = BackUpShader(shader);

    if (shader) {
        if (m_delegate && !m_delegate->IsEqual(shader))
            m_delegate = nullptr;
        if (!m_delegate)
            m_delegate = VYRQuery<VYRIRshShaderEditorDialog>(shader);
        ForgetFrames();
        return m_delegate ? m_delegate->BuildDialog(father) : nullptr;
    }

    m_delegate = nullptr;
    const auto material = VYRQuery<VYRIPlasticMaterial>(feature);
    if (!material)
        return nullptr;
    const VYRString name = "dialogFrame" + std::to_string(g_frameCounter++);
    const VYRMaterialType type = material->GetMaterialType();
    ForgetFrames();
    if (type <= VYRMaterialType::Textured) {
        auto* frame = new VYRRmaRenderingBasicMaterialFrame(father, name, material, kStyleFill);
        m_basicFrame = frame;
        return frame;
    }
    if (type <= VYRMaterialType::Chessboard) {
        auto* frame =
            new VYRRmaRenderingProceduralMaterialFrame(father, material, static_cast<int>(type), kStyleFill);
        m_proceduralFrame = frame;
        return frame;
    }
    auto* frame = new VYRRmaRenderingCustomMaterialFrame(father, name, material, kStyleFill);
    m_customFrame = frame;
    return frame;
}

/// Whether the edition began with a shader is found out once per edition, and so are the values saved;
/// a feature that is no material yet saves nothing and is asked again.
void Editor::SaveAtFirstBuild(bool hasShader) {
    if (!m_openedWithShader)
        m_openedWithShader = hasShader;
    if (const auto material = VYRQuery<VYRIPlasticMaterial>(GetImpl()); material && !m_saved) {
        m_saved.emplace(*material);
        m_documents.emplace(material);
    }
}

void Editor::UpdateDialog() {
    kTrace.Print(3, "(VYRRmaMaterialEditorDialog::UpdateDialog) \n");
    if (m_delegate) {
        if (VYRQuery<VYRIRshShaderSupport>(GetImpl())) {
            const auto shader = FirstShaderOf(GetImpl());
            DeleteBackup(m_backup, GetImpl());
            if (shader)
                m_backup = BackUpShader(shader);
        }
        m_delegate->UpdateDialog();
    }
    if (m_basicFrame)
        m_basicFrame->UpdateDialog();
    if (m_customFrame)
        m_customFrame->UpdateDialog();
}

void Editor::CancelDialog() {
    kTrace.Print(3, "(VYRRmaMaterialEditorDialog::CancelDialog) \n");
    if (const auto delegate = std::exchange(m_delegate, nullptr))
        delegate->CancelDialog();
    const auto support = VYRQuery<VYRIRshShaderSupport>(GetImpl());
    // A shader that the edition added goes, whether or not an editor of it was shown.
    if (support && m_openedWithShader == false && FirstShaderOf(GetImpl()))
        support->RemoveShaders();
    // A shader that holds what its backup holds stays: replacing it by the copy would write the material.
    if (m_backup && m_openedWithShader == true && support && !SameShader(m_backup, FirstShaderOf(GetImpl())))
        support->SetShader(std::exchange(m_backup, nullptr));
    DeleteBackup(m_backup, GetImpl());
    CancelFrames();
    if (const auto material = VYRQuery<VYRIPlasticMaterial>(GetImpl()); material && m_saved) {
        m_saved->WriteBackLighting(*material);
        m_saved->WriteBackDefinition(*material);
    }
}

void Editor::ResetDialog() {
    kTrace.Print(3, "(VYRRmaMaterialEditorDialog::ResetDialog) \n");
    if (const auto delegate = std::exchange(m_delegate, nullptr))
        delegate->CancelDialog();
    // The definition changes and may change back: a shader file picked in this edition stays, and Cancel
    // gives back the one that the edition found.
    if (m_customFrame) {
        m_customFrame->ResetDialog();
        m_customFrame = nullptr;
    }
    CancelFrames();
    if (const auto material = VYRQuery<VYRIPlasticMaterial>(GetImpl()); material && m_saved)
        m_saved->WriteBackLighting(*material);
}

void Editor::CancelFrames() {
    if (m_basicFrame)
        m_basicFrame->CancelDialog();
    if (m_customFrame)
        m_customFrame->CancelDialog();
    if (m_proceduralFrame)
        m_proceduralFrame->CancelDialog();
    ForgetFrames();
}

void Editor::CloseDialog() {
    kTrace.Print(3, "(VYRRmaMaterialEditorDialog::CloseDialog) \n");
    m_delegate = nullptr;
    DeleteBackup(m_backup, GetImpl());
    m_documents.reset();
    m_saved.reset();
    m_openedWithShader.reset();
    // The next edition may be built in another father.
    ForgetFrames();
}

void Editor::ForgetFrames() {
    m_basicFrame = nullptr;
    m_customFrame = nullptr;
    m_proceduralFrame = nullptr;
}
