#include "common/Shaders.h"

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
    const auto lifeCycle = VYRQuery<LifeCycleObject>(std::exchange(backup, nullptr));
    if (lifeCycle && !lifeCycle->IsEqual(FirstShaderOf(material)))
        lifeCycle->remove();
}

void SendBeginShaderModify(const VYRBaseUnknown* material) {
    const auto support = VYRQuery<VYRIRshShaderSupport>(material);
    DispatchOn(support, VYRRbaBeginShaderModifyNotification(support));
}

void SendEndShaderModify(const VYRBaseUnknown* material) {
    const auto support = VYRQuery<VYRIRshShaderSupport>(material);
    DispatchOn(support, VYRRbaEndShaderModifyNotification(support));
}
