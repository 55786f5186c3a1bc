#include "mapchooser/DroppedFileWidget.h"

namespace {

using Widget = VYRRmaDroppedFileWidget;

template <auto Getter> VYRSYPValue Get(const VYRBaseUnknown& widget) {
    return (dynamic_cast<const Widget&>(widget).*Getter)();
}

void SetIcon(VYRBaseUnknown& widget, const VYRSYPValue& icon) {
    dynamic_cast<Widget&>(widget).SetFileIcon(VYRQuery<VYRPixelImage>(std::get<VYRBaseUnknown_var>(icon)));
}

} // namespace

VYRSYPMetaClass VYRRmaDroppedFileWidgetSYPMetaClassBuilder::Build() const {
    return {.properties = {{"FileIcon", "VYRPixelImage", Get<&Widget::GetFileIcon>, SetIcon},
                           {"FilePath", "VYRUnicodeString", Get<&Widget::GetFilePath>},
                           {"FileName", "VYRUnicodeString", Get<&Widget::GetFileName>}},
            .create = []() -> VYRBaseUnknown* { return new Widget(nullptr); }};
}
