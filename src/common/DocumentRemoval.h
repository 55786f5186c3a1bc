#pragma once

#include "host/model/Materials.h"

// An edition removes from the store the documents that it put into its material and that no material
// uses any more. Another edition that is still open may give one of them back to its own material on
// Cancel, so the removal waits until none is open, and each document is looked at again then.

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

/// The documents that the shader's parameters and those of the shaders connected to them hold.
VYRList<VYRIPLMDmtDocument_var> DocumentsOf(const VYRIRshShader* shader);
