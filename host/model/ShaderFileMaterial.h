/*
 * Gives materials and shaders one implementation of shader parameters, held in tables of floats,
 * colours and strings. Each material can hold two sets of tables, one for the car-paint effect and
 * one for its shader file. Float and colour calls go to the set that IsCarPaint() selects at that
 * moment, whereas string calls name their set explicitly. Getters may fill a set on first use,
 * which is why the tables are mutable and even const methods can parse a file.
 */
#pragma once

#include "host/model/DocumentLink.h"
#include "host/model/ShaderFiles.h"

/// The parameters of one kind.
class VYRShaderParameterTable {
public:
    // One entry serves every kind: a float uses number and range, a colour uses color, a string
    // uses path and document. The member order matters, because Load fills entries by position.
    struct Parameter {
        VYRString name;
        // None is also what a lookup with a bad index reports, since the spare entry is reset to
        // these defaults.
        VYRParameterState state = VYRParameterState::None;
        float number = 0;
        // Empty when the declaration gives no bounds, which differs from a range of zero width.
        std::optional<VYRFloatRange> range;
        VYRColor color;
        // Path and document describe the same file; change them through the two setters below,
        // which keep them in step.
        VYRUnicodeString path;
        VYRIPLMDmtDocument_var document;

        void SetPath(const VYRUnicodeString& newPath);
        void SetDocument(VYRIPLMDmtDocument* newDocument);
    };

    // Appends without clearing, so a second call for the same type would add its entries again.
    void Load(const VYRShaderDeclarations& declarations, VYRShaderParameterType type);
    int Count() const { return m_parameters.Size(); }
    // The result can be passed straight to operator[]: a miss gives -1, which selects the empty
    // parameter.
    int IndexOf(std::string_view name) const;
    VYRParameterState State(int index) const;
    /// An unknown index gives an empty parameter, and what is written into it is lost.
    Parameter& operator[](int index);

private:
    // Indexed from 1 like the public interface, so indices pass through without an offset.
    VYRList<Parameter> m_parameters;
    // Shared by all bad indices of this table, so a reference to it is overwritten by the next
    // failed lookup.
    Parameter m_unknown;
};

/// What rendering features and shaders share: a shader file with its parameters.
class VYRShaderFileMaterial : public VYRIOpenGLShaderMaterial, public VYRIRmaAnnotAndWidgetUI {
public:
    /// A shader, the shader file or one of their values has changed.
    virtual void OnShaderModified() = 0;

    VYRUnicodeString GetShaderFileName() const override { return m_file.Path(); }
    VYRIPLMDmtDocument_var GetShaderFileDocument() const override { return m_file.Document(); }
    VYRLinkStatus GetShaderFileStatus() const override { return m_file.Status(); }
    void SetShaderFileDocument(VYRIPLMDmtDocument* document) override;
    void RemoveShaderFile() override;
    void ResetParametersExternalShader(Notify notify) override;
    bool GetParametersResetFlag() const override { return m_resetFlag; }
    void SetParametersResetFlag(bool raised) override;
    // No table is dropped here, so modified values survive a reload.
    void RequestReload() override { OnShaderModified(); }
    int GetFloatRange(std::string_view name, VYRFloatRange& range) const override;
    /// Whether the shader file, or the file of a parameter that was read, is the document.
    bool RefersTo(const VYRBaseUnknown* document) const;

    int GetFloatCount() const override { return Floats().Count(); }
    // The index is valid only for the set now selected; after IsCarPaint() changes its answer, the
    // same number may name another parameter.
    int GetFloatIndex(std::string_view name) const override { return Floats().IndexOf(name); }
    VYRString GetFloatName(int i) const override { return Floats()[i].name; }
    VYRParameterState GetFloatState(int i) const override { return Floats().State(i); }
    float GetFloatValue(int i) const override { return Floats()[i].number; }
    void SetFloatValue(int i, float value) override { Floats()[i].number = value; }
    void UpdateFloatValue(int i, float value, Notify notify) override;

    int GetColorCount() const override { return Colors().Count(); }
    int GetColorIndex(std::string_view name) const override { return Colors().IndexOf(name); }
    VYRString GetColorName(int i) const override { return Colors()[i].name; }
    VYRParameterState GetColorState(int i) const override { return Colors().State(i); }
    VYRColor GetColorValue(int i) const override { return Colors()[i].color; }
    void SetColorValue(int i, VYRColor color) override { Colors()[i].color = color; }
    void UpdateColorValue(int i, VYRColor color, Notify notify) override;

    int GetCarPaintStringCount() const override { return CarPaint().strings.Count(); }
    int GetCarPaintStringIndex(std::string_view name) const override {
        return CarPaint().strings.IndexOf(name);
    }
    VYRString GetCarPaintStringName(int i) const override { return CarPaint().strings[i].name; }
    // Renames only the cached entry: lookups find the new name until a reset parses the
    // declarations again.
    void SetCarPaintStringName(int i, const VYRString& name) override { CarPaint().strings[i].name = name; }
    // Reads the entry itself rather than calling State(), so index 0 gives None here and not a
    // summary of the table.
    VYRParameterState GetCarPaintStringState(int i) const override { return CarPaint().strings[i].state; }
    VYRUnicodeString GetCarPaintStringValue(int i) const override { return CarPaint().strings[i].path; }
    void SetCarPaintStringValue(int i, const VYRUnicodeString& path) override {
        CarPaint().strings[i].SetPath(path);
    }
    void UpdateCarPaintStringValue(int i, const VYRUnicodeString& path) override;
    VYRIPLMDmtDocument_var GetCarPaintStringDocument(int i) const override {
        return CarPaint().strings[i].document;
    }
    void SetCarPaintStringDocument(int i, VYRIPLMDmtDocument* document) override {
        CarPaint().strings[i].SetDocument(document);
    }
    void UpdateCarPaintStringDocument(int i, VYRIPLMDmtDocument* document) override;

    int GetRealTimeStringCount() const override { return RealTime().strings.Count(); }
    VYRString GetRealTimeStringName(int i) const override { return RealTime().strings[i].name; }
    VYRUnicodeString GetRealTimeStringValue(int i) const override { return RealTime().strings[i].path; }
    void UpdateRealTimeStringValue(int i, const VYRUnicodeString& path, Notify notify) override;
    VYRIPLMDmtDocument_var GetRealTimeStringDocument(int i) const override {
        return RealTime().strings[i].document;
    }
    // Stores without marking or notifying; UpdateRealTimeStringDocument builds on it and adds
    // both.
    void SetRealTimeStringDocument(int i, VYRIPLMDmtDocument* document) override {
        RealTime().strings[i].SetDocument(document);
    }
    void UpdateRealTimeStringDocument(int i, VYRIPLMDmtDocument* document, Notify notify) override;

protected:
    /// Whether the floats and colours are those of the car-paint effect rather than the file's.
    virtual bool IsCarPaint() const { return false; }

private:
    // The three tables are built together from one list of declarations and dropped together, so
    // they always stem from the same source.
    struct Tables {
        explicit Tables(const VYRShaderDeclarations& declarations);
        VYRShaderParameterTable floats, colors, strings;
    };

    // The returned reference lasts only until the set is reset, so fetch it anew after any call
    // that may change the file or reset parameters.
    Tables& CarPaint() const;
    Tables& RealTime() const;
    // Selected on each call and not cached, so a change in IsCarPaint() takes effect at once and
    // leaves the other set's values untouched.
    VYRShaderParameterTable& Floats() const { return (IsCarPaint() ? CarPaint() : RealTime()).floats; }
    VYRShaderParameterTable& Colors() const { return (IsCarPaint() ? CarPaint() : RealTime()).colors; }
    void MarkModified(VYRShaderParameterTable::Parameter& parameter, Notify notify);

    // The file tables below belong to this link's path; code that changes the path must also reset
    // them.
    VYRDocumentLink m_file;
    bool m_resetFlag = false;
    // Read on first use: most materials never need them.
    mutable std::optional<Tables> m_carPaint, m_realTime;
};
