#pragma once

#include "host/frame/Frame.h"
#include "mapchooser/Slots.h"

/// The two ways in which a file becomes a document. Each gives null when it cannot.
VYRIPLMDmtDocument_var CreatePLMDmtDocument(const VYRUnicodeString& path);
VYRIPLMDmtDocument_var CreateVaultedDocument(const VYRUnicodeString& path);

struct DocumentRules {
    VYRIPLMDmtDocument_var (*create)(const VYRUnicodeString& path);
    /// Whether a listed file gets its document even when no slot has it.
    bool forEveryFile;
};

/// Writes the resolution and what the slots show into the material, file by file, and commits each slot
/// that was written. A slot whose file gives no document or no picture any more stays as it is, and so
/// does its parameter. Nothing is written unless `window` still edits that material, with that shader.
void AssignMaps(MaterialMaps& maps, const VYRListValVYRUnicodeString& files, DocumentRules documents,
                const VYRFrmWindow* window);
