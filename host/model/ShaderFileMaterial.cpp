/*
 * Serves the parameters of a material's shader file and of the car-paint effect from tables that
 * are parsed on first access and then cached. The updating methods store a value, mark its entry
 * as modified and, unless told not to notify, call OnShaderModified. Choosing a file with another
 * path, or removing the file, drops the file's tables, so the next access reads fresh
 * declarations. The car-paint tables do not depend on the file and outlive such a change.
 */
#include "host/model/ShaderFileMaterial.h"

void VYRShaderParameterTable::Parameter::SetPath(const VYRUnicodeString& newPath) {
    // The document is created anew only when the path differs, so setting the same path again
    // keeps the document object already held.
    if (std::exchange(path, newPath) != newPath)
        document = VYRCreateDocument(path);
}

void VYRShaderParameterTable::Parameter::SetDocument(VYRIPLMDmtDocument* newDocument) {
    document = newDocument;
    // The path is assigned directly, because SetPath would replace the document just given with a
    // newly created one.
    path = VYRDocumentLink{document}.Path();
}

void VYRShaderParameterTable::Load(const VYRShaderDeclarations& declarations, VYRShaderParameterType type) {
    // Declaration order within one type gives the index: for float a, colour b, float c, the float
    // table holds a at 1 and c at 2, and the colour table holds b at 1.
    for (const auto& [name, declaredType, numbers, text, range] : declarations)
        if (declaredType == type)
            m_parameters.Append({name,
                                 VYRParameterState::New,
                                 numbers[0],
                                 range,
                                 {numbers[0], numbers[1], numbers[2]},
                                 text,
                                 VYRCreateDocument(text)});
}

int VYRShaderParameterTable::IndexOf(std::string_view name) const {
    // Loading does not reject duplicate names; the first one declared is found.
    for (int index = 1; index <= Count(); ++index)
        if (m_parameters[index].name == name)
            return index;
    return -1;
}

VYRParameterState VYRShaderParameterTable::State(int index) const {
    if (index != 0)
        return index >= 1 && index <= Count() ? m_parameters[index].state : VYRParameterState::None;
    // Index 0 asks about the whole table: one modified entry among three gives Modified, while an
    // empty table gives New, since all_of holds for no elements.
    const auto isNew = [](const Parameter& parameter) { return parameter.state == VYRParameterState::New; };
    return std::ranges::all_of(m_parameters, isNew) ? VYRParameterState::New : VYRParameterState::Modified;
}

VYRShaderParameterTable::Parameter& VYRShaderParameterTable::operator[](int index) {
    // Clearing the spare entry on each miss keeps a value written through one bad index from being
    // read back through the next.
    return index >= 1 && index <= Count() ? m_parameters[index] : m_unknown = {};
}

VYRShaderFileMaterial::Tables::Tables(const VYRShaderDeclarations& declarations) {
    floats.Load(declarations, VYRShaderParameterType::Float);
    colors.Load(declarations, VYRShaderParameterType::Color);
    strings.Load(declarations, VYRShaderParameterType::String);
}

bool VYRShaderFileMaterial::RefersTo(const VYRBaseUnknown* document) const {
    const auto inStrings = [document](std::optional<Tables>& tables) {
        // The optionals are tested directly instead of through CarPaint() or RealTime(), so this
        // query never triggers parsing.
        for (int i = 1; tables && i <= tables->strings.Count(); ++i)
            if (document->IsEqual(tables->strings[i].document))
                return true;
        return false;
    };
    return document && (document->IsEqual(m_file.target) || inStrings(m_carPaint) || inStrings(m_realTime));
}

VYRShaderFileMaterial::Tables& VYRShaderFileMaterial::CarPaint() const {
    // A failed parse is cached as empty tables and is not repeated on each access.
    if (!m_carPaint)
        m_carPaint.emplace(VYRParseShader(GetBufCarPaintBRDFBump()).value_or(VYRShaderDeclarations()));
    return *m_carPaint;
}

VYRShaderFileMaterial::Tables& VYRShaderFileMaterial::RealTime() const {
    if (!m_realTime) {
        const auto declarations = m_file.Document() ? VYRReadShaderFile(m_file.Path()) : std::nullopt;
        m_realTime.emplace(declarations.value_or(VYRShaderDeclarations()));
    }
    return *m_realTime;
}

void VYRShaderFileMaterial::SetShaderFileDocument(VYRIPLMDmtDocument* document) {
    const VYRDocumentLink file{document};
    if (file.Path() != m_file.Path()) {
        // This must run before m_file changes: RealTime() may still have to read the old file, and
        // would otherwise count the new file's parameters.
        const Tables& old = RealTime();
        if (old.floats.Count() + old.colors.Count() + old.strings.Count() > 0)
            SetParametersResetFlag(true);
        // The reference taken above is invalid from here on.
        m_realTime.reset();
    }
    // The link is replaced even for an equal path; the parameters then keep their values, modified
    // ones included.
    m_file = file;
    OnShaderModified();
}

void VYRShaderFileMaterial::RemoveShaderFile() {
    m_file = {};
    m_realTime.reset();
    OnShaderModified();
}

// Only the set that currently supplies floats and colours is dropped; its declared values return
// when the next access parses again.
void VYRShaderFileMaterial::ResetParametersExternalShader(Notify notify) {
    (IsCarPaint() ? m_carPaint : m_realTime).reset();
    if (notify == Notify::Yes)
        OnShaderModified();
}

void VYRShaderFileMaterial::SetParametersResetFlag(bool raised) {
    m_resetFlag = raised;
    if (raised)
        VYRCallbackScope::Defer([material = VYRWeak<VYRShaderFileMaterial>(this)] {
            // The material may be destroyed before the deferred call runs, hence the weak pointer.
            if (material)
                material->m_resetFlag = false;
        });
}

int VYRShaderFileMaterial::GetFloatRange(std::string_view name, VYRFloatRange& range) const {
    // An unknown name has index -1, whose empty parameter carries no range, so the caller's range
    // stays as it was.
    const auto annotated = Floats()[GetFloatIndex(name)].range;
    range = annotated.value_or(range);
    return annotated ? kRangeFound : kNoRange;
}

// The state changes even if the stored value equals the previous one, as nothing compares them.
void VYRShaderFileMaterial::MarkModified(VYRShaderParameterTable::Parameter& parameter, Notify notify) {
    parameter.state = VYRParameterState::Modified;
    if (notify == Notify::Yes)
        OnShaderModified();
}

void VYRShaderFileMaterial::UpdateFloatValue(int i, float value, Notify notify) {
    SetFloatValue(i, value);
    MarkModified(Floats()[i], notify);
}

void VYRShaderFileMaterial::UpdateColorValue(int i, VYRColor color, Notify notify) {
    SetColorValue(i, color);
    MarkModified(Colors()[i], notify);
}

void VYRShaderFileMaterial::UpdateCarPaintStringValue(int i, const VYRUnicodeString& path) {
    SetCarPaintStringValue(i, path);
    MarkModified(CarPaint().strings[i], Notify::Yes);
}

void VYRShaderFileMaterial::UpdateCarPaintStringDocument(int i, VYRIPLMDmtDocument* document) {
    SetCarPaintStringDocument(i, document);
    MarkModified(CarPaint().strings[i], Notify::Yes);
}

void VYRShaderFileMaterial::UpdateRealTimeStringValue(int i, const VYRUnicodeString& path, Notify notify) {
    RealTime().strings[i].SetPath(path);
    MarkModified(RealTime().strings[i], notify);
}

void VYRShaderFileMaterial::UpdateRealTimeStringDocument(int i, VYRIPLMDmtDocument* document, Notify notify) {
    SetRealTimeStringDocument(i, document);
    MarkModified(RealTime().strings[i], notify);
}
