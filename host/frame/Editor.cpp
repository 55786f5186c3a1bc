#include "host/frame/Editor.h"

VYRFrmEditor* VYRFrmEditor::s_current = nullptr;

VYRVisContextualManager* VYRVisContextualManager::GetContextualManager() {
    static VYRVisContextualManager manager;
    return &manager;
}

void VYRISO::AddElement(VYRBaseUnknown* element) {
    if (element && !m_elements.Locate(element))
        m_elements.Append(element);
}

void VYRISO::RemoveElement(VYRBaseUnknown* element) {
    if (const int position = m_elements.Locate(element))
        m_elements.RemovePosition(position);
}

void VYRISO::InitElementList() {
    m_walk = m_elements;
    m_next = 1;
}

VYRBaseUnknown* VYRISO::GetNextElement() {
    return m_next <= m_walk.Size() ? m_walk[m_next++].Get() : nullptr;
}

void VYRISO::UpdateElement(VYRBaseUnknown* element, int) {
    if (element && m_elements.Locate(element))
        DispatchCallbacks(ElementUpdated, VYRNotification(element));
}
