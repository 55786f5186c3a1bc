#include "host/frame/Editor.h"

VYRFrmEditor* VYRFrmEditor::s_current = nullptr;

VYRVisContextualManager* VYRVisContextualManager::GetContextualManager() {
    static VYRVisContextualManager manager;
    return &manager;
}
