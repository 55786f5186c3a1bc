#pragma once

#include "host/core/System.h"
#include "host/frame/CommandHeader.h"
#include "host/frame/Editor.h"
#include "host/frame/Frame.h"

inline constexpr std::string_view kLiveRenderingWorkbench = "LiveRenderingWorkbench";
inline constexpr std::string_view kSceneWorkbench = "SceneWorkbench";
inline constexpr std::string_view kMrcWorkbench = "VYRMRCWorkbench";

/// The header of the host's own edition, which opens the classic editor on the selection.
inline constexpr std::string_view kLiveEditMaterialHeader = "LiveEditMaterial";

inline bool IsInWorkbench(std::string_view name) {
    const VYRFrmContext* context = VYRFrmContext::GetContext();
    return context && context->GetWorkbenchName() == name;
}

/// May be null.
inline VYRFrmWindow* CurrentWindow() {
    const VYRFrmLayout* layout = VYRFrmLayout::GetCurrentLayout();
    return layout ? layout->GetCurrentWindow() : nullptr;
}

/// Null without an application frame.
inline VYRWidget* ApplicationWindow() {
    const VYRApplicationFrame* frame = VYRApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}

/// Null without a current editor.
inline VYRCSO* CurrentSelection() {
    VYRFrmEditor* editor = VYRFrmEditor::GetCurrentEditor();
    return editor ? editor->GetCSO() : nullptr;
}

/// The first element of the selection when that is a path, else null.
inline VYRPathElement_var FirstSelectedPath() {
    const VYRCSO* selection = CurrentSelection();
    return selection && selection->GetSize() > 0 ? VYRQuery<VYRPathElement>(selection->Elements()[1])
                                                 : nullptr;
}

/// Starts the command of a header; nothing happens when the host has no such header.
inline void StartHeader(std::string_view name, VYRBaseUnknown* argument = nullptr) {
    VYRCommandHeader* header = VYRCommandHeader::GetHeaderFromList(name);
    if (!header)
        return;
    if (argument)
        header->SetArgument(argument);
    header->StartCommand();
}

/// Stores `level` in a capture, or reads it back from a replay, which leaves it when the record has none.
inline void RecordOrReplayLevel(const VYRString& name, int& level) {
    VYRRecord* record = VYRRecord::GetMain();
    if (record->IsCapture())
        record->SetSoftwareRecordLevel(name, level);
    else if (record->IsReplay())
        record->GetSoftwareRecordLevel(name, level);
}
