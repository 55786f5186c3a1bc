#pragma once

#include "host/widgets/immersive/Layouts.h"

/// A shader's own editor, generated from its parameters. It writes each change into the shader at once.
class VYRIRshShaderEditorImmLayout : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRshShaderEditorImmLayout)
    /// Sent by the widget that `BuildLayout` gives each time one of its controls has written a value, also
    /// while the material holds back the notifications of its shader's changes.
    static constexpr VYREvent ValueModified = "ValueModified";

    /// Builds the widgets under `parent`, and gives the one to place.
    virtual VYRVidWidget* BuildLayout(VYRVidWidget* parent) = 0;
};
