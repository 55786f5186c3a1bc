/*
 * Copies a shader material's floats, strings and colours into tables, lets the editor change the
 * records, and writes them back on push or reset. The constructor fills the tables once. The edit
 * methods then set a value and its state, and `Push` and `Reset` choose by state what to write.
 * Strings go through a table of function pointers picked by material type, so one body serves both
 * families. Position p of a table is the material's parameter p + 1, so records must not be
 * removed or reordered.
 */
#include "classic/ShaderParameterRecords.h"

#include "classic/SinglePrecision.h"
#include "common/Module.h"
#include "host/imaging/ImageServices.h"

namespace {

using M = VYRIOpenGLShaderMaterial;

/// Each goes through the material's model events, with those as sender; without them, nothing is sent.
template <class N> void Announce(const VYRBaseUnknown* material) {
    if (const auto events = VYRQuery<VYRIModelEvents>(material ? material->GetImpl() : nullptr))
        events->Dispatch(N(events));
}

// Each channel is narrowed through `ToSingle`, so a large finite value is clamped instead of
// overflowing.
ShaderParameterEdits::Rgb RgbOf(VYRColor color) {
    return {ToSingle(color.r), ToSingle(color.g), ToSingle(color.b)};
}
VYRColor ColorOf(const ShaderParameterEdits::Rgb& rgb) { return {rgb[0], rgb[1], rgb[2]}; }

// Null for a negative or too large index, which is how the edit methods come to ignore it. The
// pointer holds only until the vector grows.
template <class Record> Record* At(std::vector<Record>& records, int index) {
    return index >= 0 && index < static_cast<int>(records.size()) ? &records[index] : nullptr;
}

} // namespace

// The entries are positional and must follow the field order of `ShaderStringAccess`. `setValue`
// and `updateValue` have the same type, so swapping them would still compile and silently change
// which one notifies.
const ShaderStringAccess kCarPaintStrings{
    &M::GetCarPaintStringCount,
    &M::GetCarPaintStringName,
    &M::GetCarPaintStringValue,
    &M::GetCarPaintStringDocument,
    &M::SetCarPaintStringDocument,
    [](M& material, int i, const VYRUnicodeString& path) { material.SetCarPaintStringValue(i, path); },
    [](M& material, int i, VYRIPLMDmtDocument* document) {
        material.UpdateCarPaintStringDocument(i, document);
    },
    [](M& material, int i, const VYRUnicodeString& path) { material.UpdateCarPaintStringValue(i, path); },
    [](const M& material, int i) { return IsModified(material.GetCarPaintStringState(i)); }};

const ShaderStringAccess kRealTimeStrings{&M::GetRealTimeStringCount,
                                          &M::GetRealTimeStringName,
                                          &M::GetRealTimeStringValue,
                                          &M::GetRealTimeStringDocument,
                                          &M::SetRealTimeStringDocument,
                                          [](M& material, int i, const VYRUnicodeString& path) {
                                              // The same call serves `setValue` here and
                                              // `updateValue` below; only the `Notify` argument
                                              // tells them apart.
                                              material.UpdateRealTimeStringValue(i, path, Notify::No);
                                          },
                                          [](M& material, int i, VYRIPLMDmtDocument* document) {
                                              material.UpdateRealTimeStringDocument(i, document, Notify::Yes);
                                          },
                                          [](M& material, int i, const VYRUnicodeString& path) {
                                              material.UpdateRealTimeStringValue(i, path, Notify::Yes);
                                          },
                                          [](const M&, int) { return true; }};

const ShaderStringAccess& StringsOf(VYRMaterialType type) {
    return type == VYRMaterialType::CarPaint ? kCarPaintStrings : kRealTimeStrings;
}

ShaderParameterEdits::ShaderParameterEdits(VYRIPlasticMaterial* material) {
    const auto file = VYRQuery<M>(material);
    if (!file)
        return;
    m_material = material;
    // Must be set before `Strings()` is used below. With the default type, a car-paint material
    // would be read through the real-time functions.
    m_type = material->GetMaterialType();
    const auto annotations = VYRQuery<VYRIRmaAnnotAndWidgetUI>(material->GetImpl());

    // The material counts from 1 and includes the last index: with three floats, i runs 1, 2, 3
    // and fills positions 0, 1, 2.
    for (int i = 1; i <= file->GetFloatCount(); ++i) {
        FloatRecord& record = floats.emplace_back();
        record.name = file->GetFloatName(i);
        VYRFloatRange range;
        // The range is taken over only on `kRangeFound`; with any other result, or without
        // annotations, `bounds` stays empty.
        if (annotations &&
            annotations->GetFloatRange(record.name, range) == VYRIRmaAnnotAndWidgetUI::kRangeFound)
            record.bounds = range;
        record.initial = record.current = file->GetFloatValue(i);
    }
    const ShaderStringAccess& access = Strings();
    for (int i = 1; i <= (*file.*access.count)(); ++i) {
        StringRecord& record = strings.emplace_back();
        record.name = (*file.*access.name)(i);
        record.initialPath = record.currentPath = (*file.*access.value)(i);
        record.initialDocument = record.document = (*file.*access.document)(i);
    }
    for (int i = 1; i <= file->GetColorCount(); ++i) {
        ColorRecord& record = colors.emplace_back();
        record.name = file->GetColorName(i);
        record.initial = record.current = RgbOf(file->GetColorValue(i));
    }
}

void ShaderParameterEdits::EditFloat(int index, float value) {
    if (FloatRecord* record = At(floats, index)) {
        // The value is not compared with the old one, so entering the same number again also
        // counts as an edit.
        record->state = EditState::Modified;
        record->current = value;
    }
}

bool ShaderParameterEdits::EditString(int index, VYRIPLMDmtDocument* document) {
    StringRecord* record = At(strings, index);
    const auto file = ShaderFile();
    if (!record || !document || !file)
        return false;
    (*file.*Strings().setDocument)(index + 1, document);
    // The record needs the document itself, because `Push` sends `document` and not `currentPath`.
    record->document = document;
    VYRRbaImageServices::GetProjectionPath(document, record->currentPath);
    record->state = EditState::Modified;
    return true;
}

void ShaderParameterEdits::EditColor(int index, Rgb color) {
    if (ColorRecord* record = At(colors, index)) {
        record->current = color;
        record->state = EditState::Modified;
    }
}

void ShaderParameterEdits::InitializeColor(int index) {
    if (ColorRecord* record = At(colors, index)) {
        record->current = record->initial;
        record->state = EditState::Unchanged;
    }
}

// Pushed strings and colours leave `Modified`, so the next push skips them until they are edited
// again. After one edit of a float and one of a colour, two pushes write the float twice and the
// colour once.
void ShaderParameterEdits::Push() {
    const auto file = ShaderFile();
    if (!file)
        return;
    for (int p = 0; p < static_cast<int>(floats.size()); ++p)
        if (floats[p].state == EditState::Modified) {
            file->UpdateFloatValue(p + 1, floats[p].current, Notify::Yes);
            Announce<VYRRbaFloatShaderModifyNotification>(m_material);
        }
    for (int p = 0; p < static_cast<int>(strings.size()); ++p)
        if (strings[p].state == EditState::Modified && strings[p].document) {
            Strings().updateDocument(*file, p + 1, strings[p].document);
            strings[p].state = EditState::Pushed;
            Announce<VYRRbaStringShaderModifyNotification>(m_material);
        }
    for (int p = 0; p < static_cast<int>(colors.size()); ++p)
        if (colors[p].state == EditState::Modified) {
            file->UpdateColorValue(p + 1, ColorOf(colors[p].current), Notify::Yes);
            Announce<VYRRbaColorShaderModifyNotification>(m_material);
            colors[p].state = EditState::Pushed;
        }
}

// Every state but `Unchanged` counts, so values already pushed are taken back too. A string that
// was edited but never pushed also needs this, since `EditString` has already given the material
// its document.
void ShaderParameterEdits::Reset() {
    const auto file = ShaderFile();
    if (!file)
        return;
    for (int p = 0; p < static_cast<int>(floats.size()); ++p)
        if (floats[p].state != EditState::Unchanged) {
            // Only the material changes, not the record. A float edited from 0.5 to 0.8 gets 0.5
            // back here, but its record keeps 0.8 and `Modified`, so a later `Push` would write
            // 0.8 again.
            file->UpdateFloatValue(p + 1, floats[p].initial, Notify::Yes);
            // This is a different notification from the one `Push` sends for a float. Strings and
            // colours get no extra one here and rely on what their update calls send.
            Announce<VYRModifyAttribut>(m_material);
        }
    // The path alone would give the parameter a new document of that file, or none where the file is
    // gone; the document itself keeps the link as it was.
    for (int p = 0; p < static_cast<int>(strings.size()); ++p)
        if (strings[p].state != EditState::Unchanged) {
            if (strings[p].initialDocument)
                Strings().updateDocument(*file, p + 1, strings[p].initialDocument);
            else
                Strings().updateValue(*file, p + 1, strings[p].initialPath);
        }
    for (int p = 0; p < static_cast<int>(colors.size()); ++p)
        if (colors[p].state != EditState::Unchanged)
            file->UpdateColorValue(p + 1, ColorOf(colors[p].initial), Notify::Yes);
}
