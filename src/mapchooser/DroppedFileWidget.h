#pragma once

#include "common/Module.h"
#include "host/core/Introspection.h"
#include "host/imaging/PixelImage.h"
#include "host/widgets/immersive/ListView.h"

/// An item of the map chooser's list of files.
class VYRRmaDroppedFileWidget : public VYRVidCtl {
    RMA_CLASS(VYRRmaDroppedFileWidget, VYRVidCtl)
    explicit VYRRmaDroppedFileWidget(VYRCommand* father) : VYRVidCtl(father, ClassName()) {}

    VYRUnicodeString GetFilePath() const { return m_path; }
    VYRUnicodeString GetFileName() const { return m_name; }
    /// May be null.
    VYRPixelImage* GetFileIcon() const { return m_icon; }

    void SetFilePath(const VYRUnicodeString& path) { m_path = path; }
    void SetFileName(const VYRUnicodeString& name) { m_name = name; }
    /// Null changes nothing.
    void SetFileIcon(VYRPixelImage* icon) {
        if (icon)
            m_icon = icon;
    }

private:
    VYRUnicodeString m_path, m_name;
    VYRPixelImage_var m_icon;
};

class VYRRmaDroppedFileWidgetSYPMetaClassBuilder : public VYRSYPMetaClassBuilder {
public:
    VYRSYPMetaClass Build() const override;
};

class VYRRmaDroppedFileWidgetSYPIntro : public VYRSYPIntrospectableAdapter {
    RMA_EXTENSION(VYRRmaDroppedFileWidgetSYPIntro, VYRSYPIntrospectableAdapter, DataExtension,
                  "VYRRmaDroppedFileWidget")
};
