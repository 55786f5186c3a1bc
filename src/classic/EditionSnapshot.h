#pragma once

#include "common/SavedValues.h"
#include "host/model/ShaderFiles.h"

/// The shader file of a material and the values of its parameters, by name.
class EditionShaderFile {
public:
    explicit EditionShaderFile(const VYRIOpenGLShaderMaterial& file);
    /// Gives back the file when another took its place, then every value that differs, and has the views
    /// generate the shader again when anything was written. An unresolved file is left as it is.
    void WriteBack(VYRIOpenGLShaderMaterial& file) const;

private:
    template <class T> struct Value {
        VYRString name;
        T value;
    };
    struct Map {
        VYRString name;
        VYRUnicodeString path;
        VYRIPLMDmtDocument_var document;
    };
    bool WriteFile(VYRIOpenGLShaderMaterial& file) const;
    bool WriteNumbers(VYRIOpenGLShaderMaterial& file) const;
    bool WriteMaps(VYRIOpenGLShaderMaterial& file) const;

    VYRIPLMDmtDocument_var m_document;
    VYRLinkStatus m_status;
    /// Those of the car-paint effect for a car-paint material, else those of the file.
    std::vector<Value<float>> m_floats;
    std::vector<Value<VYRColor>> m_colors;
    std::vector<Map> m_realTimeMaps, m_carPaintMaps;
};

/// What the classic editor saves when an edition begins. Its frames save and give back most values
/// themselves, but only those of the frame that shows at the end; a change of definition, a change of
/// procedural type or the ramp's normalisation of its cursors alter more.
///
/// Each view of the material that is absent at the save is neither saved nor written back.
class EditionSnapshot {
public:
    explicit EditionSnapshot(const VYRIPlasticMaterial& material);

    /// The lighting, the reflection and the mapping type, with notification, in the order in which the
    /// views expect them.
    void WriteBackLighting(VYRIPlasticMaterial& material) const;
    /// Then the type, the texture image, the texture scales, the adaptive coefficient, the ramp's cursor
    /// positions and the shader file with its parameters, each only where it differs.
    void WriteBackDefinition(VYRIPlasticMaterial& material) const;

private:
    SavedLighting m_lighting;
    VYRReflectionType m_reflectionType;
    double m_reflectionWidth, m_reflectionHeight;
    VYRIPLMDmtDocument_var m_reflectionImage;
    std::optional<VYRMappingType> m_mappingType;

    VYRMaterialType m_type;
    VYRIPLMDmtDocument_var m_textureImage;
    double m_scaleU, m_scaleV;
    std::optional<int> m_adaptiveCoefficient;
    std::optional<std::array<double, VYRI3DTextureMaterial::kCursorCount>> m_cursorPositions;
    std::optional<EditionShaderFile> m_shaderFile;
};
