#pragma once

#include "host/core/Command.h"

class QWidget;

/// The height of ordinary text, in pixels.
inline constexpr int kTextHeight = 13;

struct VYRTooltip {
    VYRUnicodeString title, shortHelp, longHelp;
    /// The name of an icon that illustrates the help; may be empty.
    VYRString image;
    VYRSize imageSize;
};

/// The base of both toolkits' widgets; it owns one Qt widget, whose object name is the widget's name.
///
/// A widget starts visible and enabled, shows once it is placed in a container, and ends with its father
/// rather than with that container. A value set by the program notifies nobody.
class VYRWidget : public VYRCommand {
    VYR_CLASS(VYRWidget, VYRCommand)
    ~VYRWidget() override;

    virtual void SetVisible(bool visible);
    /// Its own flag, whatever that of its container.
    bool IsVisible() const { return m_visible; }
    void SetEnabled(bool enabled);
    void SetMinimumSize(VYRSize size);
    void SetTooltip(const VYRUnicodeString& text);
    void SetTooltip(const VYRTooltip& tooltip);

    /// The widget leaves the screen and falls silent at once.
    void RequestDelayedDestruction() override;

    QWidget* Native() const { return m_native; }
    /// The window above which all others float; null until there is one.
    static VYRWidget* MainWindow();

protected:
    VYRWidget(VYRCommand* father, VYRString name, QWidget* native);

    template <class Q> Q* NativeAs() const { return static_cast<Q*>(m_native); }
    bool EndsWithFather() const override { return true; }
    /// Sends the notification of something that the user did.
    void Emit(VYREvent notification);
    /// Notes that the widget now stands in this one, and gives its Qt widget for the layout.
    QWidget* Adopt(VYRWidget* widget);
    /// Makes the widget a window of its own, hidden until `SetVisible`.
    void BecomeWindow();
    void BecomeMainWindow();

private:
    QWidget* m_native;
    std::vector<VYRWeak<VYRWidget>> m_placed;
    bool m_visible = true;
};
