#pragma once

#include "host/widgets/immersive/Layouts.h"

/// A shader's own editor, generated from its parameters. It writes each change into the shader at once.
class VYRIRshShaderEditorImmLayout : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRshShaderEditorImmLayout)
    /// Builds the widgets under `parent`, and gives the one to place.
    virtual VYRVidWidget* BuildLayout(VYRVidWidget* parent) = 0;
};
