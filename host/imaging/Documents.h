#pragma once

#include "host/core/Object.h"

#include <map>

/// A file that the model refers to.
class VYRIPLMDmtDocument : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPLMDmtDocument)
    using Attributes = std::map<VYRString, VYRUnicodeString>;

    virtual const VYRUnicodeString& GetPath() const = 0;
    /// Empty when the document has no such attribute.
    virtual VYRUnicodeString GetAttribute(const VYRString& name) const = 0;
    /// Whether it was removed from the store. Links to it are then unresolved.
    virtual bool IsRemoved() const = 0;
};
using VYRIPLMDmtDocument_var = VYRVar<VYRIPLMDmtDocument>;

/// The store holds every document from its making until it is removed, whether or not anything refers to
/// it, as a product's documents are saved with it.
class VYRPLMDocManager {
public:
    /// Each call makes a new document in the store. It fails, and gives null, unless the path is a
    /// readable file.
    static VYRStatus CreatePLMDmtDocumentFromFile(const VYRIPLMDmtDocument::Attributes& attributes,
                                                  VYRIPLMDmtDocument_var& document,
                                                  const VYRUnicodeString& path);
    /// Checks files into a vault of the store as one document of a type, each file with a comment. The
    /// component that stands for it is no document until it is opened. Null unless the type is known,
    /// the policy is that of the type, the vault exists, every file has its comment and the first is a
    /// readable file.
    static VYRBaseUnknown_var CreateCBPDocumentFromFiles(const VYRString& type,
                                                         const VYRIPLMDmtDocument::Attributes& attributes,
                                                         const VYRListValVYRUnicodeString& files,
                                                         const VYRListValVYRUnicodeString& comments,
                                                         const VYRUnicodeString& policy,
                                                         const VYRUnicodeString& vault);
    /// The documents of the store, in the order in which they were made.
    static VYRList<VYRIPLMDmtDocument_var> ListDocuments();
};

/// The store's names for kinds of knowledge.
class VYRWzoPLMNavPublicServices {
public:
    /// The type under which the store keeps a kind, such as "Document"; empty for an unknown kind.
    static VYRString RetrieveKnowledgeType(std::string_view kind);
};

class VYRImmDocServices {
public:
    /// A setting of the store for the documents of a type, such as its ".Policy"; empty when it has none.
    static VYRUnicodeString GetCBPDocumentInformation(const VYRString& type, std::string_view setting);
};

/// Brings a vaulted component into the session.
class VYRAdpProtectedOpener {
public:
    /// Fails for null, and for what is no such component.
    VYRStatus AddElement(const VYRBaseUnknown* component);
    /// The component's document; null when there is none, or its file cannot be read any more.
    VYRIPLMDmtDocument_var CompleteAndOpen() const;

private:
    VYRBaseUnknown_var m_component;
};

/// The same without attributes, for the host's own selectors and samples.
VYRIPLMDmtDocument_var VYRCreateDocument(const VYRUnicodeString& path);

/// Collects documents to remove them from the store together. Links to them are then unresolved.
class VYROmbLifeCycleRootsBag {
public:
    void InsertRoot(VYRBaseUnknown* document) { m_roots.Append(document); }
    void RemoveAll();

private:
    VYRListPtrVYRBaseUnknown m_roots;
};
