#pragma once

#include "host/core/Events.h"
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

/// What a mapping's manipulator in the 3D view answers.
class VYRIRmaMappingManipulator : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRmaMappingManipulator)
};

/// The interactive set: objects that the editor shows over the model, such as manipulators. It holds a
/// reference to each, and knows an element by its identity, whichever of its interfaces is given.
/// `UpdateElement` tells the set's subscribers, under `ElementUpdated` with the element as sender, that the
/// element must be drawn again.
class VYRISO : public VYRCallbackManager {
public:
    static constexpr VYREvent ElementUpdated = "ElementUpdated";

    void AddElement(VYRBaseUnknown* element);
    /// Starts a walk over the set, on a copy: the set may change meanwhile.
    void InitElementList();
    /// The next element of the walk, held by the walk; null at its end.
    VYRBaseUnknown* GetNextElement();
    /// An element that is not in the set is ignored. The value is accepted for the host.
    void UpdateElement(VYRBaseUnknown* element, int = 0);

private:
    /// Of the element or of an extension of it; 0 when it is not in the set.
    int PositionOf(const VYRBaseUnknown* element) const;

    VYRListPtrVYRBaseUnknown m_elements, m_walk;
    int m_next = 1;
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
    VYRISO* GetISO() { return &m_interactive; }

private:
    static VYRFrmEditor* s_current;
    VYRCSO m_selection;
    VYRISO m_interactive;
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
