#pragma once

#include "host/model/Materials.h"

// An edition removes from the store the documents that it put into its material or took out of it and
// that no material uses any more. Another edition that is still open may give one of them back to its
// own material on Cancel, so the removal waits until none is open, and each document is looked at again
// then.

/// Held by an edition for as long as its Cancel may write back documents that it saved.
class OpenEdition {
public:
    OpenEdition();
    OpenEdition(const OpenEdition&);
    OpenEdition& operator=(const OpenEdition&) = default;
    ~OpenEdition();
};

/// Removes those of the documents that no material uses: now when no edition is open, else when the last
/// one ends. A document of which the host cannot tell is kept.
void RemoveUnusedDocuments(const VYRList<VYRIPLMDmtDocument_var>& documents);

/// The documents that a material holds: its texture and reflection images, its shader file with the files
/// of its parameters while that file defines it, and those of its shader.
VYRList<VYRIPLMDmtDocument_var> DocumentsOf(const VYRIPlasticMaterial* material);
/// The shader's own file, and the documents that its parameters and the shaders connected to them hold.
VYRList<VYRIPLMDmtDocument_var> DocumentsOf(const VYRIRshShader* shader);

/// Every document that an edition's material held from the edition's beginning to its end, whichever
/// control, dialog or shader editor put it there: what the material holds is noted at the beginning and
/// at each of the material's notifications. When the record goes, at the edition's end, the noted
/// documents that nothing uses then are removed.
class EditionDocuments {
public:
    /// A null material notes nothing.
    explicit EditionDocuments(VYRIPlasticMaterial* material);
    EditionDocuments(const EditionDocuments&) = delete;
    EditionDocuments& operator=(const EditionDocuments&) = delete;
    ~EditionDocuments();

    /// Notes what the material holds now: a change that holds back its notifications, as a shader's
    /// changes are while they are buffered, shows only here.
    void Note();

private:
    VYRIPlasticMaterial_var m_material;
    VYRList<VYRIPLMDmtDocument_var> m_documents;
    OpenEdition m_edition;
    VYREventSubscriber m_subscription;
};
