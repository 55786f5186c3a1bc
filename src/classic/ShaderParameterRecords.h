#pragma once

#include "host/model/ShaderFiles.h"

#include <array>

/// The string operations of a material's car-paint parameters or of its real-time ones, so that one
/// body serves both.
struct ShaderStringAccess {
    int (VYRIOpenGLShaderMaterial::*count)() const;
    VYRString (VYRIOpenGLShaderMaterial::*name)(int) const;
    VYRUnicodeString (VYRIOpenGLShaderMaterial::*value)(int) const;
    VYRIPLMDmtDocument_var (VYRIOpenGLShaderMaterial::*document)(int) const;
    /// Only stores.
    void (VYRIOpenGLShaderMaterial::*setDocument)(int, VYRIPLMDmtDocument*);
    /// Stores without notifying; real-time parameters are marked as modified all the same.
    void (*setValue)(VYRIOpenGLShaderMaterial&, int, const VYRUnicodeString&);
    /// Each marks the parameter as modified and notifies.
    void (*updateDocument)(VYRIOpenGLShaderMaterial&, int, VYRIPLMDmtDocument*);
    void (*updateValue)(VYRIOpenGLShaderMaterial&, int, const VYRUnicodeString&);
    /// Whether the material holds the value as its own; real-time parameters do not say, and count as so.
    bool (*isModified)(const VYRIOpenGLShaderMaterial&, int);
};
constexpr bool IsModified(VYRParameterState state) {
    return state == VYRParameterState::Modified || state == VYRParameterState::Pending;
}

extern const ShaderStringAccess kCarPaintStrings, kRealTimeStrings;
/// The car-paint operations for a car-paint material, the real-time ones for any other.
const ShaderStringAccess& StringsOf(VYRMaterialType type);

/// Where an edited value stands. A float stays `Modified` once edited, so that each push sends it again.
enum class EditState { Unchanged = 0, Pushed = 1, Modified = 2 };

/// The parameters of a shader-file material as its editor found them and as the user changed them.
/// Indexes run from 0; the material's index of the same parameter is one more.
class ShaderParameterEdits {
public:
    using Rgb = std::array<float, 3>;
    struct FloatRecord {
        VYRString name;
        EditState state = EditState::Unchanged;
        /// Annotated in the shader file; nothing without annotation.
        std::optional<VYRFloatRange> bounds;
        float initial = 0, current = 0;
    };
    struct StringRecord {
        VYRString name;
        EditState state = EditState::Unchanged;
        /// Null without one; a document that was removed stands for an unresolved link.
        VYRIPLMDmtDocument_var initialDocument, document;
        VYRUnicodeString initialPath, currentPath;
    };
    struct ColorRecord {
        VYRString name;
        EditState state = EditState::Unchanged;
        Rgb initial{}, current{};
    };

    /// Holds a reference to the material only when it has a shader-file view; without one the tables
    /// stay empty and nothing is ever written.
    explicit ShaderParameterEdits(VYRIPlasticMaterial* material);

    /// Null when the tables are empty for want of a shader-file material.
    VYRIPlasticMaterial* Material() const { return m_material; }

    std::vector<FloatRecord> floats;
    std::vector<StringRecord> strings;
    std::vector<ColorRecord> colors;

    VYRMaterialType Type() const { return m_type; }
    /// Each notes a value that the user gave, for `Push`, and ignores an index outside its table.
    void EditFloat(int index, float value);
    /// Also gives the material the document at once. False, and nothing done, without a document.
    bool EditString(int index, VYRIPLMDmtDocument* document);
    void EditColor(int index, Rgb color);
    /// Gives the colour its initial value again, without pushing it.
    void InitializeColor(int index);

    /// Writes the modified values into the material, each followed by its shader notification.
    void Push();
    /// Writes the initial value of every parameter that was ever edited back into the material, the
    /// image document with a string's path. States stay.
    void Reset();

private:
    VYRVar<VYRIOpenGLShaderMaterial> ShaderFile() const {
        return VYRQuery<VYRIOpenGLShaderMaterial>(m_material);
    }
    const ShaderStringAccess& Strings() const { return StringsOf(m_type); }

    VYRIPlasticMaterial_var m_material;
    VYRMaterialType m_type = VYRMaterialType::RealTimeShader;
};
