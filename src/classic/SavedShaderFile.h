#pragma once

#include "classic/ShaderParameterRecords.h"

/// The shader file of a car-paint or real-time material and every value of its parameters, image
/// documents included, as an edition found them.
class SavedShaderFile {
public:
    /// Saves nothing for a material without shader-file view.
    explicit SavedShaderFile(const VYRIPlasticMaterial* material);

    /// Gives the material its saved file and values again, each only where it differs, and notifies
    /// once. A file link that was unresolved could not be saved: when it still is, it stays as it is;
    /// when another file replaced it, that file stays. Parameters go back only while the material has
    /// the saved type, since the type decides which parameters the view shows, and each only where its
    /// name is the saved one.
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
    /// Whether anything was written.
    bool WriteBackParameters(VYRIOpenGLShaderMaterial& file) const;

    bool m_saved = false;
    VYRMaterialType m_type = VYRMaterialType::Basic;
    VYRLinkStatus m_fileStatus = VYRLinkStatus::Undefined;
    VYRIPLMDmtDocument_var m_file;
    std::vector<Saved<float>> m_floats;
    std::vector<Saved<VYRColor>> m_colors;
    std::vector<Saved<Image>> m_strings;
};
