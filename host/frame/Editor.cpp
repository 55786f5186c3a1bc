/*
 * Keeps track of the current editor, provides the one contextual manager, and manages the
 * interactive set: membership, walks and redraw notices.
 */
#include "host/frame/Editor.h"

VYRFrmEditor* VYRFrmEditor::s_current = nullptr;

VYRVisContextualManager* VYRVisContextualManager::GetContextualManager() {
    static VYRVisContextualManager manager;
    return &manager;
}

int VYRISO::PositionOf(const VYRBaseUnknown* element) const {
    for (int position = 1; position <= m_elements.Size(); ++position)
        if (VYRIsSame(m_elements[position], element))
            return position;
    // Positions count from 1, so 0 is free to mean absent, and callers test the result as a truth
    // value.
    return 0;
}

void VYRISO::AddElement(VYRBaseUnknown* element) {
    if (element && !PositionOf(element))
        m_elements.Append(element);
}

void VYRISO::InitElementList() {
    m_walk = m_elements;
    m_next = 1;
}

VYRBaseUnknown* VYRISO::GetNextElement() {
    return m_next <= m_walk.Size() ? m_walk[m_next++].Get() : nullptr;
}

void VYRISO::UpdateElement(VYRBaseUnknown* element, int) {
    if (element && PositionOf(element))
        DispatchCallbacks(ElementUpdated, VYRNotification(element));
}
