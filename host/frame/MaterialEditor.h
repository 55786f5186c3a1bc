#pragma once

#include "host/model/Materials.h"
#include "host/widgets/Widget.h"

// The host's material editor is the command "VYRMatEditorCmd", started with an element of a domain. It
// asks the late type "MatEditor_<domain type>" for an edition object, docks that object's selector
// boxes in the main window, and offers OK and Cancel.

/// The edition of one domain.
class VYRIMaterialComSB : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMaterialComSB)
    virtual VYRStatus Commit() = 0;
    virtual VYRStatus Cancel() = 0;
    /// Whether the edition may be committed.
    virtual bool Validate() = 0;
    virtual bool UseSelectorBoxes() const = 0;
    /// Appends boxes made by `VYRMatSelectorBoxFactory`.
    virtual VYRStatus CreateSelectorBoxes(VYRListPtrVYRBaseUnknown& boxes) = 0;
};

class VYRMaterialComSBAdaptor : public VYRIMaterialComSB {
    VYR_CLASS(VYRMaterialComSBAdaptor, VYRIMaterialComSB)
    bool Validate() override { return true; }
};

class VYRIMatEditDomain : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMatEditDomain)
    /// Fails when the domain is not edited in the material editor.
    virtual VYRStatus GetComSB(VYRIMaterialDomain* domain, VYRVar<VYRIMaterialComSB>& edition) = 0;
};

class VYRMatSelectorBoxFactory {
public:
    /// The box shows the widget and does not own it. The title identifies the box; users do not see it.
    static VYRBaseUnknown_var CreateSelectorBox(const VYRUnicodeString& title, VYRWidget* widget);
};
