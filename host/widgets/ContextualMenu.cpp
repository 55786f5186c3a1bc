/*
 * Makes a new menu for each right click, has the widget's subscribers fill it through a
 * `VYRContext`, and runs it before announcing the end.
 */
#include "host/widgets/ContextualMenu.h"

#include <QMenu>

VYRContextualMenu::VYRContextualMenu(VYRWidget* widget)
    : VYRWidget(widget, "ContextualMenu", new QMenu(widget->Native())) {}

void VYRContextualMenu::OfferOn(VYRWidget* widget) {
    QWidget* native = widget->Native();
    // Qt emits `customContextMenuRequested` only under this policy.
    native->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(native, &QWidget::customContextMenuRequested, native, [widget](const QPoint& position) {
        const VYRCallbackScope nothingIsDestroyedMeanwhile;
        auto* menu = new VYRContextualMenu(widget);
        widget->DispatchCallbacks(VYRContext::ClassName(), VYRContext(widget, menu));
        // `exec` returns once the menu has closed. An empty menu is not shown, but `CONTEXT_ENDED`
        // still follows.
        if (auto* popup = menu->NativeAs<QMenu>(); !popup->isEmpty())
            popup->exec(widget->Native()->mapToGlobal(position));
        widget->SendNotification(CONTEXT_ENDED);
        menu->RequestDelayedDestruction();
    });
}

void VYRContextualMenu::AddEntry(const VYRUnicodeString& title, std::function<void()> onChosen) {
    NativeAs<QMenu>()->addAction(QString::fromStdString(title), std::move(onChosen));
}
