/*
 * Gathers the documents that materials and shaders hold, and removes those that nothing uses once
 * no edition is open. Requests collect in one waiting list, and a counter of open editions decides
 * when that list is worked off. EditionDocuments ties the two together: it counts as an open
 * edition itself, notes its material's documents as they change, and hands them over when it is
 * destroyed. The counter and the list are plain globals without locking, so the calls must not run
 * concurrently.
 */
#include "common/DocumentRemoval.h"

#include "common/Shaders.h"
#include "host/model/ShaderFiles.h"

namespace {

int g_openEditions = 0;

/// Those asked for while an edition was open. Never destroyed, since an edition may end after the other
/// statics.
VYRList<VYRIPLMDmtDocument_var>& Waiting() {
    static auto* documents = new VYRList<VYRIPLMDmtDocument_var>;
    return *documents;
}

// The exchange empties the waiting list before the documents are looked at. One that turns out to
// be in use is therefore forgotten, and comes up again only if it is requested anew. When the host
// gives no answer, value_or(true) counts the document as used and keeps it. The roots are first
// collected and then removed in one go.
void RemoveThoseUnused() {
    VYROmbLifeCycleRootsBag bag;
    for (const auto& document : std::exchange(Waiting(), {}))
        if (!VYRMaterialTools::IsDocumentUsed(document).value_or(true))
            bag.InsertRoot(document);
    bag.RemoveAll();
}

// Skips null and repeated documents, so callers can pass on whatever a getter returns and a
// document shared by several parameters is listed once.
void Add(const VYRIPLMDmtDocument_var& document, VYRList<VYRIPLMDmtDocument_var>& documents) {
    if (document && !documents.Locate(document))
        documents.Append(document);
}

void AddDocumentsOf(const VYRIRshShader* shader, VYRList<VYRIPLMDmtDocument_var>& documents) {
    if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(shader))
        Add(file->GetShaderFileDocument(), documents);
    for (const auto& element : shader ? shader->GetParameterList() : VYRListPtrVYRBaseUnknown()) {
        const auto parameter = VYRQuery<VYRIRshParameter>(element);
        if (!parameter)
            continue;
        const VYRRshValue value = parameter->GetValue();
        if (const auto* object = std::get_if<VYRBaseUnknown_var>(&value))
            Add(VYRQuery<VYRIPLMDmtDocument>(*object), documents);
        // Descends into the connected shader, depth first. A parameter without one passes null,
        // for which the loop above runs over an empty list, and the recursion ends.
        AddDocumentsOf(parameter->GetConnectedShader(), documents);
    }
}

/// The files of a shader file's parameters, read only for the type that shows them: reading the others
/// would read their file.
void AddParameterFilesOf(const VYRIPlasticMaterial& material, const VYRIOpenGLShaderMaterial& file,
                         VYRList<VYRIPLMDmtDocument_var>& documents) {
    using M = VYRIOpenGLShaderMaterial;
    const VYRMaterialType type = material.GetMaterialType();
    const bool isCarPaint = type == VYRMaterialType::CarPaint;
    if (!isCarPaint && type != VYRMaterialType::RealTimeShader)
        return;
    // Both types are read through the same loop; only the pair of member functions differs.
    const auto count = isCarPaint ? &M::GetCarPaintStringCount : &M::GetRealTimeStringCount;
    const auto document = isCarPaint ? &M::GetCarPaintStringDocument : &M::GetRealTimeStringDocument;
    // The host numbers these strings from 1, so the count itself is a valid index.
    for (int i = 1; i <= (file.*count)(); ++i)
        Add((file.*document)(i), documents);
}

} // namespace

OpenEdition::OpenEdition() { ++g_openEditions; }

// A copy is counted as an edition of its own, because its destructor will count down too.
// Assignment leaves the number of objects, and so the counter, as it is.
OpenEdition::OpenEdition(const OpenEdition&) { ++g_openEditions; }

OpenEdition::~OpenEdition() {
    // With two editions open, the end of the first takes the counter from 2 to 1 and the documents
    // go on waiting; the end of the second reaches 0 and works off the list for both.
    if (--g_openEditions == 0)
        RemoveThoseUnused();
}

void RemoveUnusedDocuments(const VYRList<VYRIPLMDmtDocument_var>& documents) {
    // The documents pass through the waiting list even when no edition is open, which drops nulls
    // and duplicates on the way.
    for (const auto& document : documents)
        Add(document, Waiting());
    if (g_openEditions == 0)
        RemoveThoseUnused();
}

VYRList<VYRIPLMDmtDocument_var> DocumentsOf(const VYRIPlasticMaterial* material) {
    VYRList<VYRIPLMDmtDocument_var> documents;
    if (!material)
        return documents;
    Add(material->GetTextureImage(), documents);
    Add(material->GetReflectionImage(), documents);
    if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(material)) {
        Add(file->GetShaderFileDocument(), documents);
        AddParameterFilesOf(*material, *file, documents);
    }
    AddDocumentsOf(FirstShaderOf(material), documents);
    return documents;
}

VYRList<VYRIPLMDmtDocument_var> DocumentsOf(const VYRIRshShader* shader) {
    VYRList<VYRIPLMDmtDocument_var> documents;
    AddDocumentsOf(shader, documents);
    return documents;
}

EditionDocuments::EditionDocuments(VYRIPlasticMaterial* material) : m_material(material) {
    // The member m_edition is constructed before this body runs, so the edition already counts as
    // open when the first documents are noted.
    Note();
    if (const auto events = VYRQuery<VYRIModelEvents>(material))
        m_subscription.AddCallback(events->GetDispatcher(), VYRNotificationDispatcher::GetConnexion(),
                                   [this] { Note(); });
}

// The edition is still open here, so the removal waits for this record's own end, and for any other
// edition's.
EditionDocuments::~EditionDocuments() { RemoveUnusedDocuments(m_documents); }

// Only adds, never takes out: when image A is replaced by B, both stay noted, and the use of each
// is checked at the end.
void EditionDocuments::Note() {
    for (const auto& document : DocumentsOf(m_material))
        Add(document, m_documents);
}
