#pragma once

#include "host/widgets/immersive/Layouts.h"

/// The base of a control that draws nothing itself: a list view shows its properties.
class VYRVidCtl : public VYRVidWidget {
    VYR_CLASS(VYRVidCtl, VYRVidWidget)
    VYRVidCtl(VYRCommand* father, VYRString name);
};

/// A list of introspectable objects, of which one is selected. Rows are numbered from 0.
class VYRVidCtlListView : public VYRVidWidget {
    VYR_CLASS(VYRVidCtlListView, VYRVidWidget)
    /// The user selected another row.
    static constexpr VYREvent SelectionChanged = "SelectionChanged";

    /// The data template is a section of a file under data/styles. It names the properties that give a
    /// row its "Icon", "Text" and "Tooltip".
    VYRVidCtlListView(VYRCommand* father, VYRString name, const VYRString& styleFile,
                      const VYRString& dataTemplate);

    /// Shows the item's properties as they are now, and selects it.
    void Insert(int row, const VYRBaseUnknown* item);
    /// -1 while the list is empty.
    int GetSelectedRow() const;

private:
    VYRString m_iconProperty, m_textProperty, m_tooltipProperty;
};
