#pragma once

#include "host/core/PathElement.h"

/// The selection set. Its elements are usually path elements.
class VYRCSO {
public:
    int GetSize() const { return m_elements.Size(); }
    /// A copy, so that the set may change meanwhile.
    VYRListPtrVYRBaseUnknown Elements() const { return m_elements; }
    void Empty() { m_elements.RemoveAll(); }
    void AddElement(VYRBaseUnknown* element) { m_elements.Append(element); }

private:
    VYRListPtrVYRBaseUnknown m_elements;
};

/// The editor of the open model. The one made last is current for as long as it lives.
class VYRFrmEditor {
public:
    VYRFrmEditor() { s_current = this; }
    VYRFrmEditor(const VYRFrmEditor&) = delete;
    ~VYRFrmEditor() { s_current = nullptr; }
    /// May be null.
    static VYRFrmEditor* GetCurrentEditor() { return s_current; }

    VYRCSO* GetCSO() { return &m_selection; }

private:
    static VYRFrmEditor* s_current;
    VYRCSO m_selection;
};

/// Knows the object on which a contextual menu was opened.
class VYRVisContextualManager {
public:
    static VYRVisContextualManager* GetContextualManager();
    /// Null while no contextual menu is at work.
    VYRPathElement_var GetSelection() const { return m_selection; }
    void SetSelection(VYRPathElement* path) { m_selection = path; }

private:
    VYRPathElement_var m_selection;
};
