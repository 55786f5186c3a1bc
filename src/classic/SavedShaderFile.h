#pragma once

#include "classic/ShaderParameterRecords.h"

/// The shader file of a material and every value of its parameters, image documents included, as an
/// edition found them.
class SavedShaderFile {
public:
    /// Saves nothing for a material without shader-file view.
    explicit SavedShaderFile(const VYRIPlasticMaterial* material);

    /// Gives the material its saved file and values again, each only where it differs, and notifies
    /// once. A file link that was unresolved could not be saved: when it still is, it stays as it is;
    /// when another file replaced it, that file stays. Floats and colours go back only while the
    /// material has the saved type, since the type decides which of them the view shows; each value
    /// only where its name is the saved one.
    void WriteBack(VYRIPlasticMaterial& material) const;

private:
    template <class Value> struct Saved {
        VYRString name;
        Value value;
        /// Whether the material held the value as its own, rather than the file's.
        bool modified;
    };
    struct Image {
        VYRUnicodeString path;
        VYRIPLMDmtDocument_var document;
    };

    void WriteBackFile(VYRIOpenGLShaderMaterial& file) const;
    // Each says whether it wrote anything.
    bool WriteBackNumbers(VYRIOpenGLShaderMaterial& file) const;
    bool WriteBackStrings(VYRIOpenGLShaderMaterial& file, const ShaderStringAccess& strings,
                          const std::vector<Saved<Image>>& saved) const;
    static auto NamesOf(const VYRIOpenGLShaderMaterial& file,
                        VYRString (VYRIOpenGLShaderMaterial::*get)(int) const);

    bool m_saved = false;
    VYRMaterialType m_type = VYRMaterialType::Basic;
    VYRLinkStatus m_fileStatus = VYRLinkStatus::Undefined;
    VYRIPLMDmtDocument_var m_file;
    std::vector<Saved<float>> m_floats;
    std::vector<Saved<VYRColor>> m_colors;
    /// The floats and colours are those of the saved type; both kinds of strings stand whatever the type.
    std::pair<const ShaderStringAccess*, std::vector<Saved<Image>>> m_strings[2] = {{&kCarPaintStrings, {}},
                                                                                    {&kRealTimeStrings, {}}};
};
