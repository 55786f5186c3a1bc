#pragma once

#include "host/widgets/Widget.h"

/// The menu of one right click on a widget.
class VYRContextualMenu : public VYRWidget {
    VYR_CLASS(VYRContextualMenu, VYRWidget)
    /// Sent on the widget when its menu has closed and the chosen entry, if any, has done its work.
    static constexpr VYREvent CONTEXT_ENDED = "CONTEXT_ENDED";

    /// From now on a right click on the widget sends a `VYRContext` on it, then shows the menu that the
    /// subscribers have filled.
    static void OfferOn(VYRWidget* widget);

    void AddEntry(const VYRUnicodeString& title, std::function<void()> onChosen);

private:
    explicit VYRContextualMenu(VYRWidget* widget);
};

/// Asks for the entries of a contextual menu. Its class name is its event.
class VYRContext : public VYRNotification {
    VYR_CLASS(VYRContext, VYRNotification)
    VYRContext(VYRWidget* sender, VYRContextualMenu* menu) : VYRNotification(sender), m_menu(menu) {}
    VYRContextualMenu* GetContextualMenu() const { return m_menu; }

private:
    VYRContextualMenu* m_menu;
};
