#pragma once

#include "host/model/Materials.h"

/// A link from the model to a document, which may be removed behind it.
struct VYRDocumentLink {
    VYRIPLMDmtDocument_var target;

    VYRLinkStatus Status() const {
        return !target               ? VYRLinkStatus::Undefined
               : target->IsRemoved() ? VYRLinkStatus::Unresolved
                                     : VYRLinkStatus::Resolved;
    }
    VYRIPLMDmtDocument_var Document() const { return Status() == VYRLinkStatus::Resolved ? target : nullptr; }
    VYRUnicodeString Path() const { return Document() ? target->GetPath() : VYRUnicodeString(); }
};
