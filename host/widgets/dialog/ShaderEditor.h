#pragma once

#include "host/core/Object.h"

class VYRDialog;
class VYRDlgFrame;

/// A classic editor of a material or shader. A shader answers it with its own editor, generated from its
/// parameters, whose controls write the shader at once.
///
/// An edition runs: `BuildDialog`; then any number of `UpdateDialog`, or `ResetDialog` and a new
/// `BuildDialog`; then `CancelDialog` and `CloseDialog`, or `CloseDialog` alone.
class VYRIRshShaderEditorDialog : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRshShaderEditorDialog)
    /// Builds the editor's frame in `father`, which owns it; null when there is nothing to edit. The first
    /// build of an edition saves what Cancel gives back.
    virtual VYRDlgFrame* BuildDialog(VYRDialog* father) = 0;
    /// Shows the values as they now are.
    virtual void UpdateDialog() = 0;
    /// Gives back the values saved at the first build.
    virtual void CancelDialog() = 0;
    /// Ends the edition, keeping the values; the next build begins a new one.
    virtual void CloseDialog() = 0;
    /// Forgets the frame before a rebuild; the edition goes on.
    virtual void ResetDialog() = 0;
};
