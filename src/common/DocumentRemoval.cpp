#include "common/DocumentRemoval.h"

namespace {

int g_openEditions = 0;

/// Those asked for while an edition was open. Never destroyed, since an edition may end after the other
/// statics.
VYRList<VYRIPLMDmtDocument_var>& Waiting() {
    static auto* documents = new VYRList<VYRIPLMDmtDocument_var>;
    return *documents;
}

void RemoveThoseUnused() {
    VYROmbLifeCycleRootsBag bag;
    for (const auto& document : std::exchange(Waiting(), {}))
        if (!VYRMaterialTools::IsDocumentUsed(document).value_or(true))
            bag.InsertRoot(document);
    bag.RemoveAll();
}

void AddDocumentsOf(const VYRIRshShader* shader, VYRList<VYRIPLMDmtDocument_var>& documents) {
    for (const auto& element : shader ? shader->GetParameterList() : VYRListPtrVYRBaseUnknown()) {
        const auto parameter = VYRQuery<VYRIRshParameter>(element);
        if (!parameter)
            continue;
        const VYRRshValue value = parameter->GetValue();
        if (const auto* object = std::get_if<VYRBaseUnknown_var>(&value))
            if (const auto document = VYRQuery<VYRIPLMDmtDocument>(*object);
                document && !documents.Locate(document))
                documents.Append(document);
        AddDocumentsOf(parameter->GetConnectedShader(), documents);
    }
}

} // namespace

OpenEdition::OpenEdition() { ++g_openEditions; }

OpenEdition::OpenEdition(const OpenEdition&) { ++g_openEditions; }

OpenEdition::~OpenEdition() {
    if (--g_openEditions == 0)
        RemoveThoseUnused();
}

void RemoveUnusedDocuments(const VYRList<VYRIPLMDmtDocument_var>& documents) {
    for (const auto& document : documents)
        if (document && !Waiting().Locate(document))
            Waiting().Append(document);
    if (g_openEditions == 0)
        RemoveThoseUnused();
}

VYRList<VYRIPLMDmtDocument_var> DocumentsOf(const VYRIRshShader* shader) {
    VYRList<VYRIPLMDmtDocument_var> documents;
    AddDocumentsOf(shader, documents);
    return documents;
}
