#pragma once

#include "host/model/Materials.h"

/// Whether a shader-file parameter holds a value of the material's own.
enum class VYRParameterState { None = -1, New = 0, Modified = 1, Pending = 2 };

/// The shader file of a material, and the parameters of that file or of the car-paint effect.
///
/// Parameters are indexed from 1 within their kind. An unknown name has the index -1; an index that
/// names no parameter reads as empty and writes nothing. The state of float or colour 0 sums up its
/// kind. `Set…` only stores; `Update…` also marks the parameter as modified.
class VYRIOpenGLShaderMaterial : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIOpenGLShaderMaterial)
    /// The full path; empty without a file.
    virtual VYRUnicodeString GetShaderFileName() const = 0;
    /// Null when the link is undefined or unresolved.
    virtual VYRIPLMDmtDocument_var GetShaderFileDocument() const = 0;
    virtual VYRLinkStatus GetShaderFileStatus() const = 0;
    /// Another file replaces the parameters by its own, which raises the reset flag if there were any.
    virtual void SetShaderFileDocument(VYRIPLMDmtDocument* document) = 0;
    virtual void RemoveShaderFile() = 0;
    /// Gives every parameter its declared value again.
    virtual void ResetParametersExternalShader(Notify) = 0;
    /// A raised flag falls when the running callback has returned.
    virtual bool GetParametersResetFlag() const = 0;
    virtual void SetParametersResetFlag(bool) = 0;
    /// Has the views generate the shader again.
    virtual void RequestReload() = 0;

    virtual int GetFloatCount() const = 0;
    virtual int GetFloatIndex(std::string_view name) const = 0;
    virtual VYRString GetFloatName(int index) const = 0;
    virtual VYRParameterState GetFloatState(int index) const = 0;
    virtual float GetFloatValue(int index) const = 0;
    virtual void SetFloatValue(int index, float) = 0;
    virtual void UpdateFloatValue(int index, float, Notify) = 0;

    virtual int GetColorCount() const = 0;
    virtual int GetColorIndex(std::string_view name) const = 0;
    virtual VYRString GetColorName(int index) const = 0;
    virtual VYRParameterState GetColorState(int index) const = 0;
    virtual VYRColor GetColorValue(int index) const = 0;
    virtual void SetColorValue(int index, VYRColor) = 0;
    virtual void UpdateColorValue(int index, VYRColor, Notify) = 0;

    // A string's value is a file path. Its document follows the value, and the value the document.
    virtual int GetCarPaintStringCount() const = 0;
    virtual int GetCarPaintStringIndex(std::string_view name) const = 0;
    virtual VYRString GetCarPaintStringName(int index) const = 0;
    virtual void SetCarPaintStringName(int index, const VYRString&) = 0;
    virtual VYRParameterState GetCarPaintStringState(int index) const = 0;
    virtual VYRUnicodeString GetCarPaintStringValue(int index) const = 0;
    virtual void SetCarPaintStringValue(int index, const VYRUnicodeString&) = 0;
    virtual void UpdateCarPaintStringValue(int index, const VYRUnicodeString&) = 0;
    virtual VYRIPLMDmtDocument_var GetCarPaintStringDocument(int index) const = 0;
    virtual void SetCarPaintStringDocument(int index, VYRIPLMDmtDocument*) = 0;
    virtual void UpdateCarPaintStringDocument(int index, VYRIPLMDmtDocument*) = 0;

    virtual int GetRealTimeStringCount() const = 0;
    virtual VYRString GetRealTimeStringName(int index) const = 0;
    virtual VYRUnicodeString GetRealTimeStringValue(int index) const = 0;
    virtual void UpdateRealTimeStringValue(int index, const VYRUnicodeString&, Notify) = 0;
    virtual VYRIPLMDmtDocument_var GetRealTimeStringDocument(int index) const = 0;
    virtual void SetRealTimeStringDocument(int index, VYRIPLMDmtDocument*) = 0;
    virtual void UpdateRealTimeStringDocument(int index, VYRIPLMDmtDocument*, Notify) = 0;
};

class VYRIRmaAnnotAndWidgetUI : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRmaAnnotAndWidgetUI)
    static constexpr int kRangeFound = 1, kNoRange = 0;
    /// `kRangeFound` when the shader file annotates the float with bounds, else `kNoRange`.
    virtual int GetFloatRange(std::string_view name, VYRFloatRange& range) const = 0;
};

class VYRRbaFloatShaderModifyNotification : public VYRRbaShaderModifyNotification {
    VYR_CLASS(VYRRbaFloatShaderModifyNotification, VYRRbaShaderModifyNotification)
    using VYRRbaShaderModifyNotification::VYRRbaShaderModifyNotification;
};

class VYRRbaStringShaderModifyNotification : public VYRRbaShaderModifyNotification {
    VYR_CLASS(VYRRbaStringShaderModifyNotification, VYRRbaShaderModifyNotification)
    using VYRRbaShaderModifyNotification::VYRRbaShaderModifyNotification;
};

class VYRRbaColorShaderModifyNotification : public VYRRbaShaderModifyNotification {
    VYR_CLASS(VYRRbaColorShaderModifyNotification, VYRRbaShaderModifyNotification)
    using VYRRbaShaderModifyNotification::VYRRbaShaderModifyNotification;
};
