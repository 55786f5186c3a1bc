/*
 * Shows objects as rows of icon, text and tooltip without knowing their classes. The constructor
 * reads from a style file which properties to ask for, and `Insert` looks them up by name on each
 * item. A change of the current row is passed on as `SelectionChanged`, except while `Insert`
 * itself causes it.
 */
#include "host/widgets/immersive/ListView.h"

#include "host/core/Introspection.h"
#include "host/core/System.h"
#include "host/widgets/QtParts.h"

#include <QListWidget>
#include <QSettings>
#include <QSignalBlocker>

namespace {

constexpr int kIconSide = 48;

// Gives an empty `T` if the item is not introspectable, lacks the property or holds another type
// in it, so such a row is still shown, only without that part.
template <class T> T PropertyOf(const VYRBaseUnknown* item, const VYRString& name) {
    const auto introspectable = VYRQuery<VYRISYPIntrospectable>(item);
    const auto value = introspectable ? introspectable->GetProperty(name) : std::nullopt;
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T();
}

} // namespace

VYRVidCtl::VYRVidCtl(VYRCommand* father, VYRString name)
    : VYRVidWidget(father, std::move(name), new QWidget) {}

VYRVidCtlListView::VYRVidCtlListView(VYRCommand* father, VYRString name, const VYRString& styleFile,
                                     const VYRString& dataTemplate)
    : VYRVidWidget(father, std::move(name), new QListWidget) {
    QSettings style(ToQt(VYRGetDataPath("styles/" + styleFile)), QSettings::IniFormat);
    style.beginGroup(ToQt(dataTemplate));
    m_iconProperty = style.value("Icon").toString().toStdString();
    m_textProperty = style.value("Text").toString().toStdString();
    m_tooltipProperty = style.value("Tooltip").toString().toStdString();

    auto* list = NativeAs<QListWidget>();
    list->setIconSize({kIconSide, kIconSide});
    list->setUniformItemSizes(true);
    list->setSpacing(1);
    // With no horizontal scroll bar, a long text is cut in the middle and keeps its beginning and
    // end.
    list->setTextElideMode(Qt::ElideMiddle);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(list, &QListWidget::currentRowChanged, [this](int row) {
        // Qt reports row -1 when no row is current any more, which is no selection.
        if (row >= 0)
            Emit(SelectionChanged);
    });
}

void VYRVidCtlListView::Insert(int row, const VYRBaseUnknown* item) {
    const auto icon = VYRQuery<VYRPixelImage>(PropertyOf<VYRBaseUnknown_var>(item, m_iconProperty));
    auto* shown = new QListWidgetItem(ToQt(icon), ToQt(PropertyOf<VYRUnicodeString>(item, m_textProperty)));
    shown->setToolTip(PlainTooltip(PropertyOf<VYRUnicodeString>(item, m_tooltipProperty)));
    // Inserting and selecting would both be able to change the current row, and the handler would
    // report that as a choice of the user.
    const QSignalBlocker silent(NativeAs<QListWidget>());
    NativeAs<QListWidget>()->insertItem(row, shown);
    NativeAs<QListWidget>()->setCurrentItem(shown);
}

int VYRVidCtlListView::GetSelectedRow() const { return NativeAs<QListWidget>()->currentRow(); }
