#pragma once

#include "host/core/Object.h"

/// A viewer's live preview: while a preview object is added and the service is not paused, the viewer
/// draws each change of what it shows at once; paused, it keeps its picture until it resumes. The viewer
/// answers it.
class VYRIPreviewManager : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIPreviewManager)
    /// The service holds a reference to the preview until it is removed. Adding it twice adds nothing.
    virtual void AddPreview(VYRBaseUnknown* preview) = 0;
    /// A preview that was not added is ignored.
    virtual void RemovePreview(VYRBaseUnknown* preview) = 0;
    /// Pauses nest: each needs its resume.
    virtual void PausePreview() = 0;
    virtual void ResumePreview() = 0;
    /// Draws the previews now unless paused; the value is accepted for the host.
    virtual void UpdatePreview(int = 0) = 0;
};
