/*
 * Restarts the interactive set's element list, walks it to the null at its end, and updates those
 * elements that answer the manipulator query.
 */
#include "classic/UpdateVisu.h"

#include "host/frame/Editor.h"

void UpdateMappingManipulators() {
    VYRFrmEditor* editor = VYRFrmEditor::GetCurrentEditor();
    VYRISO* set = editor ? editor->GetISO() : nullptr;
    if (!set)
        return;
    set->InitElementList();
    while (VYRBaseUnknown* element = set->GetNextElement())
        if (const auto manipulator = VYRQuery<VYRIRmaMappingManipulator>(element))
            set->UpdateElement(manipulator->GetImpl(), 0);
}
