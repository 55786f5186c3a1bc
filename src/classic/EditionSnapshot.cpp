#include "classic/EditionSnapshot.h"

namespace {

/// The index of a real-time map; -1 when the file has none of that name.
int RealTimeMapIndex(const VYRIOpenGLShaderMaterial& file, std::string_view name) {
    for (int index = 1; index <= file.GetRealTimeStringCount(); ++index)
        if (file.GetRealTimeStringName(index) == name)
            return index;
    return -1;
}

template <class T> bool Differs(const T& current, const T& saved) { return !(current == saved); }

} // namespace

EditionShaderFile::EditionShaderFile(const VYRIOpenGLShaderMaterial& file)
    : m_document(file.GetShaderFileDocument()), m_status(file.GetShaderFileStatus()) {
    for (int i = 1; i <= file.GetFloatCount(); ++i)
        m_floats.push_back({file.GetFloatName(i), file.GetFloatValue(i)});
    for (int i = 1; i <= file.GetColorCount(); ++i)
        m_colors.push_back({file.GetColorName(i), file.GetColorValue(i)});
    for (int i = 1; i <= file.GetRealTimeStringCount(); ++i)
        m_realTimeMaps.push_back({file.GetRealTimeStringName(i), file.GetRealTimeStringValue(i),
                                  file.GetRealTimeStringDocument(i)});
    for (int i = 1; i <= file.GetCarPaintStringCount(); ++i)
        m_carPaintMaps.push_back({file.GetCarPaintStringName(i), file.GetCarPaintStringValue(i),
                                  file.GetCarPaintStringDocument(i)});
}

void EditionShaderFile::WriteBack(VYRIOpenGLShaderMaterial& file) const {
    // Another file brings parameters of its own, so the file goes first.
    bool written = WriteFile(file);
    written = WriteNumbers(file) || written;
    written = WriteMaps(file) || written;
    if (written)
        file.RequestReload();
}

bool EditionShaderFile::WriteFile(VYRIOpenGLShaderMaterial& file) const {
    // Nothing leads back to an unresolved file: it stays, unless it is still there.
    if (m_status == VYRLinkStatus::Unresolved || VYRIsSame(file.GetShaderFileDocument(), m_document))
        return false;
    if (m_document)
        file.SetShaderFileDocument(m_document);
    else if (file.GetShaderFileStatus() != VYRLinkStatus::Undefined)
        file.RemoveShaderFile();
    else
        return false;
    return true;
}

bool EditionShaderFile::WriteNumbers(VYRIOpenGLShaderMaterial& file) const {
    bool written = false;
    for (const auto& [name, value] : m_floats)
        if (const int index = file.GetFloatIndex(name); index > 0 && file.GetFloatValue(index) != value) {
            file.SetFloatValue(index, value);
            written = true;
        }
    for (const auto& [name, value] : m_colors)
        if (const int index = file.GetColorIndex(name);
            index > 0 && Differs(file.GetColorValue(index), value)) {
            file.SetColorValue(index, value);
            written = true;
        }
    return written;
}

bool EditionShaderFile::WriteMaps(VYRIOpenGLShaderMaterial& file) const {
    bool written = false;
    for (const auto& [name, path, document] : m_realTimeMaps) {
        const int index = RealTimeMapIndex(file, name);
        if (index < 0 || (VYRIsSame(file.GetRealTimeStringDocument(index), document) &&
                          file.GetRealTimeStringValue(index) == path))
            continue;
        if (document || path.empty())
            file.SetRealTimeStringDocument(index, document);
        else
            file.UpdateRealTimeStringValue(index, path, Notify::No);
        written = true;
    }
    for (const auto& [name, path, document] : m_carPaintMaps) {
        const int index = file.GetCarPaintStringIndex(name);
        if (index < 0 || (VYRIsSame(file.GetCarPaintStringDocument(index), document) &&
                          file.GetCarPaintStringValue(index) == path))
            continue;
        if (document || path.empty())
            file.SetCarPaintStringDocument(index, document);
        else
            file.SetCarPaintStringValue(index, path);
        written = true;
    }
    return written;
}

EditionSnapshot::EditionSnapshot(const VYRIPlasticMaterial& material)
    : m_lighting(material), m_reflectionType(material.GetReflectionType()),
      m_reflectionWidth(material.GetReflectionWidth()), m_reflectionHeight(material.GetReflectionHeight()),
      m_reflectionImage(material.GetReflectionImage()), m_type(material.GetMaterialType()),
      m_textureImage(material.GetTextureImage()), m_scaleU(material.GetScaleU()),
      m_scaleV(material.GetScaleV()) {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(&material)) {
        m_mappingType = rendering->GetMappingType();
        m_adaptiveCoefficient = rendering->GetAdaptiveCoefficient();
    }
    if (const auto procedural = VYRQuery<VYRI3DTextureMaterial>(&material)) {
        auto& positions = m_cursorPositions.emplace();
        for (int cursor = 0; cursor < VYRI3DTextureMaterial::kCursorCount; ++cursor)
            positions[cursor] = procedural->GetCursorCoefficient(cursor);
    }
    if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(&material))
        m_shaderFile.emplace(*file);
}

void EditionSnapshot::WriteBackLighting(VYRIPlasticMaterial& material) const {
    m_lighting.WriteBack(material);
    material.SetReflectionType(m_reflectionType, Notify::Yes);
    material.SetReflectionWidth(m_reflectionWidth, Notify::Yes);
    material.SetReflectionHeight(m_reflectionHeight, Notify::Yes);
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(&material); rendering && m_mappingType)
        rendering->SetMappingType(*m_mappingType);
    RestoreReflectionImage(material, m_reflectionImage);
}

void EditionSnapshot::WriteBackDefinition(VYRIPlasticMaterial& material) const {
    // The parameters of a car-paint material are those of its effect: its type goes back before them.
    if (material.GetMaterialType() != m_type)
        material.SetMaterialType(m_type, Notify::Yes);
    RestoreTextureImage(material, m_textureImage);
    if (material.GetScaleU() != m_scaleU)
        material.SetScaleU(m_scaleU, Notify::Yes);
    if (material.GetScaleV() != m_scaleV)
        material.SetScaleV(m_scaleV, Notify::Yes);
    const auto rendering = VYRQuery<VYRIRenderingMaterial>(&material);
    if (rendering && m_adaptiveCoefficient && rendering->GetAdaptiveCoefficient() != *m_adaptiveCoefficient)
        rendering->SetAdaptiveCoefficient(*m_adaptiveCoefficient);
    const auto procedural = VYRQuery<VYRI3DTextureMaterial>(&material);
    for (int cursor = 0; procedural && m_cursorPositions && cursor < VYRI3DTextureMaterial::kCursorCount;
         ++cursor)
        if (procedural->GetCursorCoefficient(cursor) != (*m_cursorPositions)[cursor])
            procedural->SetCursorCoefficient(cursor, (*m_cursorPositions)[cursor], Notify::Yes);
    if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(&material); file && m_shaderFile)
        m_shaderFile->WriteBack(*file);
}
