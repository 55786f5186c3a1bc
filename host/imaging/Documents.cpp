/*
 * Keeps the session's documents in one list and offers two ways into it: directly from a readable
 * file, or by checking files into the vault and opening the resulting component later. Both ways
 * end in CreatePLMDmtDocumentFromFile, which alone adds to the list. Removal marks a document and
 * takes it off the list, while whoever still holds a reference can go on asking it.
 */
#include "host/imaging/Documents.h"

#include <QFileInfo>

namespace {

class Document : public VYRIPLMDmtDocument {
    VYR_CLASS(Document, VYRBaseUnknown)
    Document(VYRUnicodeString path, Attributes attributes)
        : m_path(std::move(path)), m_attributes(std::move(attributes)) {}

    const VYRUnicodeString& GetPath() const override { return m_path; }
    VYRUnicodeString GetAttribute(const VYRString& name) const override {
        return m_attributes.contains(name) ? m_attributes.at(name) : VYRUnicodeString();
    }
    bool IsRemoved() const override { return m_removed; }
    void Remove() { m_removed = true; }

private:
    VYRUnicodeString m_path;
    Attributes m_attributes;
    bool m_removed = false;
};

// Holds what is needed to make the document later; it is not in the store and does not answer as a
// document.
struct VaultedComponent : VYRBaseUnknown {
    VaultedComponent(VYRUnicodeString file, VYRIPLMDmtDocument::Attributes values)
        : path(std::move(file)), attributes(std::move(values)) {}
    VYRUnicodeString path;
    VYRIPLMDmtDocument::Attributes attributes;
};

/// The one kind of document that the store keeps, and where.
constexpr std::string_view kDocumentType = "PLMDmtDocument", kDocumentPolicy = "PLMDmtDocument_Policy",
                           kVault = "Vaulted Documents Rev2";

/// Never destroyed: a document may be made or removed after the other statics are gone.
VYRList<VYRIPLMDmtDocument_var>& Store() {
    static auto* documents = new VYRList<VYRIPLMDmtDocument_var>;
    return *documents;
}

bool IsReadableFile(const VYRUnicodeString& path) {
    const QFileInfo file(QString::fromStdString(path));
    return file.isFile() && file.isReadable();
}

} // namespace

VYRStatus VYRPLMDocManager::CreatePLMDmtDocumentFromFile(const VYRIPLMDmtDocument::Attributes& attributes,
                                                         VYRIPLMDmtDocument_var& document,
                                                         const VYRUnicodeString& path) {
    // The file is checked only at this moment. On failure the caller's variable is set to null,
    // whatever it held before, and the store is unchanged.
    document = IsReadableFile(path) ? VYRMake<Document>(path, attributes) : nullptr;
    if (document)
        Store().Append(document);
    return document ? kOk : kFailed;
}

// Returned by value, so a caller can walk the list while documents are made or removed.
VYRList<VYRIPLMDmtDocument_var> VYRPLMDocManager::ListDocuments() { return Store(); }

VYRBaseUnknown_var VYRPLMDocManager::CreateCBPDocumentFromFiles(
    const VYRString& type, const VYRIPLMDmtDocument::Attributes& attributes,
    const VYRListValVYRUnicodeString& files, const VYRListValVYRUnicodeString& comments,
    const VYRUnicodeString& policy, const VYRUnicodeString& vault) {
    // Lists count from 1, so files[1] is the first file, and IsEmpty must be tested before it is
    // read. Two files with one comment, for example, give null.
    if (type != kDocumentType || policy != kDocumentPolicy || vault != kVault || files.IsEmpty() ||
        comments.Size() != files.Size() || !IsReadableFile(files[1]))
        return nullptr;
    // Only the first file's path is kept; the comments and further files are not stored.
    return VYRMake<VaultedComponent>(files[1], attributes);
}

VYRString VYRWzoPLMNavPublicServices::RetrieveKnowledgeType(std::string_view kind) {
    return kind == "Document" ? VYRString(kDocumentType) : VYRString();
}

VYRUnicodeString VYRImmDocServices::GetCBPDocumentInformation(const VYRString& type,
                                                              std::string_view setting) {
    // For "PLMDmtDocument" and ".Policy" this gives "PLMDmtDocument_Policy", the policy that
    // CreateCBPDocumentFromFiles demands for that type.
    return type == kDocumentType && setting == ".Policy" ? VYRUnicodeString(kDocumentPolicy)
                                                         : VYRUnicodeString();
}

VYRStatus VYRAdpProtectedOpener::AddElement(const VYRBaseUnknown* component) {
    // The opener holds one component: a later call replaces the earlier one, and a failing call
    // leaves none.
    m_component = VYRQuery<VaultedComponent>(component);
    return m_component ? kOk : kFailed;
}

VYRIPLMDmtDocument_var VYRAdpProtectedOpener::CompleteAndOpen() const {
    VYRIPLMDmtDocument_var document;
    // The component is kept, so calling this twice puts two separate documents in the store.
    if (const auto component = VYRQuery<VaultedComponent>(m_component))
        VYRPLMDocManager::CreatePLMDmtDocumentFromFile(component->attributes, document, component->path);
    return document;
}

VYRIPLMDmtDocument_var VYRCreateDocument(const VYRUnicodeString& path) {
    VYRIPLMDmtDocument_var document;
    VYRPLMDocManager::CreatePLMDmtDocumentFromFile({}, document, path);
    return document;
}

void VYROmbLifeCycleRootsBag::RemoveAll() {
    // The bag is emptied before the loop, so a second call finds nothing to do. A document
    // inserted twice is removed once, because its second turn finds it already marked.
    for (const auto& root : std::exchange(m_roots, {}))
        if (const auto document = VYRQuery<Document>(root); document && !document->IsRemoved()) {
            document->Remove();
            // Locate gives a position from 1, or 0 when the document is not in the store.
            if (const int position = Store().Locate(VYRIPLMDmtDocument_var(document)))
                Store().RemovePosition(position);
        }
}
