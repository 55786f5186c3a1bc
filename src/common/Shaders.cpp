/*
 * Finds a material's shader, copies it as a backup, and deletes that backup with the documents
 * only it held. It also sends the notifications that bracket a shader change. DeleteBackup relies
 * on FirstShaderOf to tell whether the backup has become the material's own shader.
 */
#include "common/Shaders.h"

#include "common/DocumentRemoval.h"
#include "common/Materials.h"

VYRIRshShader_var FirstShaderOf(const VYRBaseUnknown* material) {
    if (const auto support = VYRQuery<VYRIRshShaderSupport>(material))
        for (const auto& entry : support->GetShaderList())
            if (entry)
                return VYRQuery<VYRIRshShader>(entry);
    return nullptr;
}

VYRIContainer_var ContainerOf(const VYRBaseUnknown* feature) {
    const auto specObject = VYRQuery<VYRISpecObject>(feature);
    return specObject ? specObject->GetContainer() : nullptr;
}

VYRIRshShader_var BackUpShader(const VYRIRshShader* shader) {
    return VYRRshShaderManager::GetManager()->CopyShader(ContainerOf(shader), shader);
}

void DeleteBackup(VYRIRshShader_var& backup, const VYRBaseUnknown* material) {
    // The caller's variable is cleared first, so it is null afterwards even when nothing is
    // deleted.
    const auto lifeCycle = VYRQuery<LifeCycleObject>(std::exchange(backup, nullptr));
    if (!lifeCycle || lifeCycle->IsEqual(FirstShaderOf(material)))
        return;
    // A copy has documents of its own, its shader file's among them, which go with it.
    const auto documents = DocumentsOf(VYRQuery<VYRIRshShader>(lifeCycle));
    // The documents had to be read before this call, while the shader still held them, and their
    // use is checked after it, when the copy is gone.
    lifeCycle->remove();
    RemoveUnusedDocuments(documents);
}

void SendBeginShaderModify(const VYRBaseUnknown* material) {
    const auto support = VYRQuery<VYRIRshShaderSupport>(material);
    DispatchOn(support, VYRRbaBeginShaderModifyNotification(support));
}

void SendEndShaderModify(const VYRBaseUnknown* material) {
    const auto support = VYRQuery<VYRIRshShaderSupport>(material);
    DispatchOn(support, VYRRbaEndShaderModifyNotification(support));
}
