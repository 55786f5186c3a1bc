#include "classic/SavedShaderFile.h"

#include "common/DocumentRemoval.h"
#include "common/Materials.h"
#include "common/Module.h"
#include "common/SameBits.h"

namespace {

using M = VYRIOpenGLShaderMaterial;

/// The saved values that still stand at their place, by their material index from 1.
template <class Saved, class NameOf>
auto MatchingNames(const std::vector<Saved>& saved, int count, NameOf nameOf) {
    std::vector<std::pair<int, const Saved*>> matching;
    for (int i = 1; i <= std::min(count, static_cast<int>(saved.size())); ++i)
        if (nameOf(i) == saved[i - 1].name)
            matching.emplace_back(i, &saved[i - 1]);
    return matching;
}

} // namespace

SavedShaderFile::SavedShaderFile(const VYRIPlasticMaterial* material) {
    const auto file = VYRQuery<M>(material);
    if (!file)
        return;
    m_saved = true;
    m_type = material->GetMaterialType();
    m_fileStatus = file->GetShaderFileStatus();
    m_file = file->GetShaderFileDocument();
    for (int i = 1; i <= file->GetFloatCount(); ++i)
        m_floats.push_back(
            {file->GetFloatName(i), file->GetFloatValue(i), IsModified(file->GetFloatState(i))});
    for (int i = 1; i <= file->GetColorCount(); ++i)
        m_colors.push_back(
            {file->GetColorName(i), file->GetColorValue(i), IsModified(file->GetColorState(i))});
    for (auto& [strings, saved] : m_strings)
        for (int i = 1; i <= (*file.*strings->count)(); ++i)
            saved.push_back({(*file.*strings->name)(i),
                             {(*file.*strings->value)(i), (*file.*strings->document)(i)},
                             strings->isModified(*file, i)});
}

void SavedShaderFile::WriteBack(VYRIPlasticMaterial& material) const {
    const auto file = VYRQuery<M>(&material);
    if (!m_saved || !file)
        return;
    // The changes of a shader file may be held back from notifying, and what it and its parameters hold is
    // then noted by nobody: it goes once the edition ends, unless they hold it again.
    RemoveUnusedDocuments(DocumentsOf(&material));
    WriteBackFile(*file);
    bool written = material.GetMaterialType() == m_type && WriteBackNumbers(*file);
    for (const auto& [strings, saved] : m_strings)
        written = WriteBackStrings(*file, *strings, saved) || written;
    if (written)
        DispatchOn(&material, VYRModifyAttribut(&material));
}

void SavedShaderFile::WriteBackFile(M& file) const {
    const bool wasReset = file.GetParametersResetFlag();
    switch (m_fileStatus) {
    case VYRLinkStatus::Resolved:
        if (VYRIsSame(file.GetShaderFileDocument(), m_file))
            return;
        file.SetShaderFileDocument(m_file);
        break;
    case VYRLinkStatus::Undefined:
        if (file.GetShaderFileStatus() == VYRLinkStatus::Undefined)
            return;
        file.RemoveShaderFile();
        break;
    case VYRLinkStatus::Unresolved:
        if (file.GetShaderFileStatus() != VYRLinkStatus::Unresolved)
            kTrace.Print(
                2, "(VYRRmaShaderExtFrm::CancelDialog) The unresolved shader file cannot be restored\n");
        return;
    }
    // The file's own values come back with it, and the saved ones over them: nothing was lost that
    // a warning would have to tell.
    if (!wasReset)
        file.SetParametersResetFlag(false);
}

auto SavedShaderFile::NamesOf(const M& file, VYRString (M::*get)(int) const) {
    return [&file, get](int i) { return (file.*get)(i); };
}

bool SavedShaderFile::WriteBackNumbers(M& file) const {
    bool written = false;
    for (const auto& [i, saved] :
         MatchingNames(m_floats, file.GetFloatCount(), NamesOf(file, &M::GetFloatName))) {
        const bool stateDiffers = saved->modified && !IsModified(file.GetFloatState(i));
        if (SameBits(file.GetFloatValue(i), saved->value) && !stateDiffers)
            continue;
        if (saved->modified)
            file.UpdateFloatValue(i, saved->value, Notify::No);
        else
            file.SetFloatValue(i, saved->value);
        written = true;
    }
    for (const auto& [i, saved] :
         MatchingNames(m_colors, file.GetColorCount(), NamesOf(file, &M::GetColorName))) {
        const bool stateDiffers = saved->modified && !IsModified(file.GetColorState(i));
        if (SameBits(file.GetColorValue(i), saved->value) && !stateDiffers)
            continue;
        if (saved->modified)
            file.UpdateColorValue(i, saved->value, Notify::No);
        else
            file.SetColorValue(i, saved->value);
        written = true;
    }
    return written;
}

bool SavedShaderFile::WriteBackStrings(M& file, const ShaderStringAccess& strings,
                                       const std::vector<Saved<Image>>& saveds) const {
    bool written = false;
    for (const auto& [i, saved] :
         MatchingNames(saveds, (file.*strings.count)(), NamesOf(file, strings.name))) {
        const Image& image = saved->value;
        const auto current = (file.*strings.document)(i);
        if (VYRIsSame(current, image.document) && (file.*strings.value)(i) == image.path)
            continue;
        // Read from a file given back above, it may have come in since the material last notified.
        RemoveUnusedDocuments({current});
        // The document keeps the link as it was, also one whose file is gone; the path alone would make
        // a new document.
        if (image.document && saved->modified)
            strings.updateDocument(file, i, image.document);
        else if (image.document)
            (file.*strings.setDocument)(i, image.document);
        else
            strings.setValue(file, i, image.path);
        written = true;
    }
    return written;
}
