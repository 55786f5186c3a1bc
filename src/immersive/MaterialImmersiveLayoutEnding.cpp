// How an edition ends: commit, cancel and clean-up.

#include "immersive/MaterialImmersiveLayout.h"

#include "common/Materials.h"
#include "common/Shaders.h"
#include "host/core/System.h"
#include "host/visu/Reps.h"

using Layout = VYRRmaMaterialImmersiveLayout;

void Layout::Commit() {
    CloseMapDialogs();
    m_documents.Note();
    VYRRbaRepLifeCycle::Purge();
    m_basicLayout->CloseReflectionDialog();
    EndBufferization();
    RefreshInSession(MaterialReferenceOf(m_material));
}

void Layout::Cancel() {
    CloseMapDialogs();
    const VYRRdgRenderLock lock;
    // The panel changed nothing in a material that the user may not change, and so writes nothing back.
    if (m_editable) {
        m_documents.Note();
        const auto feature = VYRQuery<VYRISpecObject>(m_material);
        if (feature)
            feature->Update();
        m_basicLayout->CancelChanges();
        RestoreShaderFromBackup();
        if (feature)
            feature->Update();
    }
    m_basicLayout->CloseReflectionDialog();
    EndBufferization();
    VYRRbaRepLifeCycle::Purge();
}

/// Left open, the bracket that the unchecked box began would hold back the material's changes for good.
void Layout::EndBufferization() {
    if (m_bufferizeModif && !m_bufferizeModif->IsChecked()) {
        m_bufferizeModif->SetChecked(true);
        SendEndShaderModify(m_material);
    }
}

void Layout::RestoreShaderFromBackup() {
    const auto support = VYRQuery<VYRIRshShaderSupport>(m_material);
    if (!support)
        return;
    if (!m_openedWithShader)
        support->RemoveShaders();
    else if (m_backup && Failed(CopyShaderParameterValues(m_backup, FirstShaderOf(m_material))))
        support->SetShader(m_backup);
}

/// Fails when the two differ in type, in parameters or in what is connected.
VYRStatus Layout::CopyShaderParameterValues(const VYRIRshShader* source, const VYRIRshShader* target) {
    if (!source || !target || source->GetName() != target->GetName())
        return kFailed;
    const auto sources = source->GetParameterList(), targets = target->GetParameterList();
    if (sources.Size() != targets.Size())
        return kFailed;
    for (int i = 1; i <= sources.Size(); ++i) {
        const auto from = VYRQuery<VYRIRshParameter>(sources[i]), to = VYRQuery<VYRIRshParameter>(targets[i]);
        if (!from || !to)
            continue;
        if (from->GetName() != to->GetName() || from->GetType() != to->GetType() ||
            to->SetValue(from->GetValue()) <= 0)
            return kFailed;
        const auto fromConnected = from->GetConnectedShader(), toConnected = to->GetConnectedShader();
        if ((fromConnected || toConnected) && Failed(CopyShaderParameterValues(fromConnected, toConnected)))
            return kFailed;
    }
    return kOk;
}

void Layout::CleanUp() {
    EndBufferization();
    // By now another edition may have begun in the window, with dialogs of its own.
    if (!EditionPanel::In(m_window))
        CloseMapDialogs();
    DeleteBackup(m_backup, m_material);
}
