#pragma once

#include "host/widgets/Widget.h"
#include "host/widgets/dialog/Placement.h"

#include <initializer_list>
#include <memory>

// The classic dialog toolkit: widgets made in a frame or window stand in it at once, take their texts
// from the catalog of the nearest frame that names one, and are placed by grid cells or by tab lines.

/// Style bits that the classic widgets understand. Other bits are accepted and change nothing.
///
/// A frame whose widgets are placed in grid cells. Any frame here takes grid cells and tab lines alike,
/// so the bit changes nothing; it is named for those who pass it.
inline constexpr unsigned kDlgGridLayout = 0x1;
/// A window that blocks the others while it is shown.
inline constexpr unsigned kDlgModal = 0x200;
/// The standard buttons of a `VYRDlgDialog`, also the codes of `SetDefaultButton`.
inline constexpr unsigned kDlgOkButton = 0x400, kDlgCancelButton = 0x800;
/// A window that the user may resize.
inline constexpr unsigned kDlgResizable = 0x1000000;

/// Values of `SetSensitivity` and `SetVisibility`. Any other value changes nothing.
inline constexpr int kDlgSensitive = 8, kDlgInsensitive = 16;
inline constexpr int kDlgShow = 2, kDlgHide = 4;

/// Values of `VYRDlgBox::SetDefaultOrientation`.
inline constexpr int kDlgOneBelowAnother = 0, kDlgSideBySide = 1;

/// The `notify` argument of a setter: 0 tells nobody. Only a combo set with 1 notifies.
inline constexpr int kDlgSilent = 0, kDlgNotify = 1;

class VYRDlgWindow;
class QDialogButtonBox;
class QGridLayout;

/// The base of every classic widget.
class VYRDialog : public VYRWidget {
    VYR_CLASS(VYRDialog, VYRWidget)
    ~VYRDialog() override;

    unsigned GetStyle() const { return m_style; }

    /// The catalog that holds the texts of the widgets made in this one: level 0 names the class's own,
    /// each level above that of a base class. Empty when there is none at that level.
    virtual VYRString GetResourceFilename(int level = 0) const;
    /// The first text that the catalogs of this widget's frames give for `key`, from the nearest frame
    /// outwards and, in each, from level 0 up. Empty when none has it.
    VYRUnicodeString FindText(std::string_view key) const;

    /// A title set here replaces the catalog's text "<name>.Title", which is read when the widget shows.
    void SetTitle(const VYRUnicodeString& title);
    VYRUnicodeString GetTitle() const;
    /// Likewise "<name>.Help", "<name>.ShortHelp" and "<name>.LongHelp", shown as the tooltip.
    void SetHelp(const VYRUnicodeString& help);
    void SetShortHelp(const VYRUnicodeString& help);
    void SetLongHelp(const VYRUnicodeString& help);
    VYRUnicodeString GetHelp() const;
    VYRUnicodeString GetShortHelp() const;
    VYRUnicodeString GetLongHelp() const;
    /// An icon of the host's; an empty name takes the resource "<name>.Icon" of the frame's catalog. The
    /// other names and the last value are accepted for the states that the host draws by itself.
    void SetIconName(const VYRString& normal, const VYRString& pressed = {}, const VYRString& focused = {},
                     const VYRString& disabled = {}, int = 0);

    /// `kDlgSensitive` or `kDlgInsensitive`. An insensitive frame makes all in it insensitive.
    void SetSensitivity(int sensitivity);
    /// `kDlgShow` or `kDlgHide`. A hidden widget takes no room.
    void SetVisibility(int visibility);

    /// Places the widget in its father's grid: row, column, width in columns, height in rows, and the
    /// sides of the cell that it holds to (`kDlgLeft` ...). Nothing happens in a father that is no frame.
    void SetGridConstraints(int row, int column, int width, int height, unsigned justification);
    /// The size that a container or a window gives its content; a window is also moved there.
    virtual void SetRectDimensions(int x, int y, int width, int height);
    virtual VYRDlgRect GetRectDimensions() const;

    /// The nearest classic widget above; null when the father is none.
    VYRDialog* GetFatherDialog() const;
    /// The window in which the widget stands; null when there is none.
    VYRDlgWindow* GetFatherWindow() const;

protected:
    VYRDialog(VYRCommand* father, VYRString name, unsigned style, QWidget* native);
    /// Shows the title; the widget's own control sets it where it belongs. Called when the widget first
    /// shows and whenever the title changes.
    virtual void ShowTitle(const VYRUnicodeString& title);
    /// Shows one of the host's icons, for the widgets that show one.
    virtual void ShowIcon(const VYRString& iconName);
    /// Takes a classic widget made in this one; a father that arranges nothing leaves it where it is.
    virtual void TakeChild(VYRDialog* child);
    /// Places a widget of this one's, classic or not, in its Qt layout.
    QWidget* Hold(VYRWidget* widget) { return Adopt(widget); }

private:
    friend class TextEvents;
    void ShowTexts();

    unsigned m_style;
    int m_sensitivity = kDlgSensitive;
    std::optional<VYRUnicodeString> m_title, m_help, m_shortHelp, m_longHelp;
    std::optional<VYRString> m_icon;
    bool m_textsShown = false;
};

/// A classic widget that arranges the widgets made in it: in grid cells, between tab lines, or else one
/// after the other in its default orientation. A hidden widget takes no room; spare room goes to the
/// resizable rows and columns, and to those between two tab lines that hold a widget at both ends, or else
/// to the end. A widget of another toolkit made in it, such as a viewer, shows once it is placed; a
/// window made in it stays a window.
class VYRDlgBox : public VYRDialog {
    VYR_CLASS(VYRDlgBox, VYRDialog)
    ~VYRDlgBox() override;

    /// Places one of its widgets, classic or not, in a cell (see `VYRDialog::SetGridConstraints`).
    void SetGridConstraints(VYRWidget* widget, VYRDlgGridCell cell);
    /// A frame is placed in its own father's grid as any widget is.
    using VYRDialog::SetGridConstraints;
    /// Holds the widgets to a horizontal tab line (which orders rows) or a vertical one (which orders
    /// columns), by the side that `kind` names.
    void SetHorizontalAttachment(int tabLine, int kind, std::initializer_list<VYRWidget*> widgets);
    void SetVerticalAttachment(int tabLine, int kind, std::initializer_list<VYRWidget*> widgets);
    /// The widget fills this one, held on its four sides.
    void AttachOnFourSides(VYRWidget* widget);
    void SetGridColumnResizable(int column, bool resizable = true);
    void SetGridRowResizable(int row, bool resizable = true);
    /// How widgets without a place follow each other: `kDlgOneBelowAnother` or `kDlgSideBySide`.
    void SetDefaultOrientation(int orientation);

protected:
    VYRDlgBox(VYRCommand* father, VYRString name, unsigned style, QWidget* native, QWidget* area);
    void TakeChild(VYRDialog* child) override;

private:
    struct Arrangement;
    /// Holds the widgets to a tab line of either direction.
    void Attach(bool horizontal, int tabLine, int kind, std::initializer_list<VYRWidget*> widgets);
    void Arrange();

    std::unique_ptr<Arrangement> m_arrangement;
    QGridLayout* m_grid;
};

/// A frame of widgets. A frame with a title is drawn with a border and its title over it; one without
/// only arranges.
class VYRDlgFrame : public VYRDlgBox {
    VYR_CLASS(VYRDlgFrame, VYRDlgBox)
    VYRDlgFrame(VYRCommand* father, const VYRString& name, unsigned style = 0);

protected:
    void ShowTitle(const VYRUnicodeString& title) override;
};

/// A scrolling area around the widgets made in it, one below the other. Its rectangle is the least room it
/// asks for when its content needs that much; it asks for no more than its content needs and the screen
/// gives, and scrolls beyond.
class VYRDlgContainer : public VYRDialog {
    VYR_CLASS(VYRDlgContainer, VYRDialog)
    VYRDlgContainer(VYRCommand* father, const VYRString& name, unsigned style = 0);
    void SetRectDimensions(int x, int y, int width, int height) override;
    VYRDlgRect GetRectDimensions() const override { return m_rect; }

protected:
    void TakeChild(VYRDialog* child) override;

private:
    VYRDlgRect m_rect;
};

/// A text, or an icon, that the user does not change. The title is its text.
class VYRDlgLabel : public VYRDialog {
    VYR_CLASS(VYRDlgLabel, VYRDialog)
    VYRDlgLabel(VYRCommand* father, const VYRString& name, unsigned style = 0);

protected:
    void ShowTitle(const VYRUnicodeString& title) override;
    void ShowIcon(const VYRString& iconName) override;

private:
    void KeepSpacerLow();
};

/// A line between groups of widgets, horizontal unless its style has `kDlgVerticalSeparator`.
inline constexpr unsigned kDlgVerticalSeparator = 0x2;
class VYRDlgSeparator : public VYRDialog {
    VYR_CLASS(VYRDlgSeparator, VYRDialog)
    VYRDlgSeparator(VYRCommand* father, const VYRString& name, unsigned style = 0);
};

/// A window of its own, hidden until `SetVisibility(kDlgShow)`. Closing it with the title bar's control
/// sends the window-close notification and hides nothing: its owner decides.
class VYRDlgWindow : public VYRDlgBox {
    VYR_CLASS(VYRDlgWindow, VYRDlgBox)
    static constexpr VYREvent WindClose = "WindClose", WindResize = "WindResize";
    static constexpr VYREvent GetWindCloseNotification() { return WindClose; }
    /// Sent after the user, or the program, has changed the window's size.
    static constexpr VYREvent GetResizeNotification() { return WindResize; }

    VYRDlgWindow(VYRCommand* father, const VYRString& name, unsigned style = 0);
    /// The first time it shows, a window takes the size that its content asks for, unless it was given one.
    void SetVisible(bool visible) override;
    /// Moves and sizes the window, in screen pixels. A window not shown yet takes it when it shows.
    void SetRectDimensions(int x, int y, int width, int height) override;
    VYRDlgRect GetRectDimensions() const override;

protected:
    VYRDlgWindow(VYRCommand* father, const VYRString& name, unsigned style, QWidget* native, QWidget* area);
    void ShowTitle(const VYRUnicodeString& title) override;

private:
    bool m_shown = false;
    bool m_sized = false;
};

/// A window with a row of standard buttons, chosen by the style bits `kDlgOkButton` and `kDlgCancelButton`;
/// they are named "OK" and "Cancel". A button sends its notification and closes nothing.
class VYRDlgDialog : public VYRDlgWindow {
    VYR_CLASS(VYRDlgDialog, VYRDlgWindow)
    static constexpr VYREvent DiaOK = "DiaOK", DiaCANCEL = "DiaCANCEL";
    static constexpr VYREvent GetDiaOKNotification() { return DiaOK; }
    static constexpr VYREvent GetDiaCANCELNotification() { return DiaCANCEL; }

    VYRDlgDialog(VYRCommand* father, const VYRString& name, unsigned style = kDlgOkButton | kDlgCancelButton);
    /// The button that Enter presses: `kDlgOkButton` or `kDlgCancelButton`.
    void SetDefaultButton(unsigned button);

private:
    VYRDlgDialog(VYRCommand* father, const VYRString& name, unsigned style, QWidget* window);

    QDialogButtonBox* m_buttons = nullptr;
};

/// The property page of a material's feature in the host's material dialog.
class VYRIMatFeaturePropEditFrame : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMatFeaturePropEditFrame)
    /// Gives 0 on success.
    virtual VYRStatus OnApply() = 0;
    virtual void DiscardChanges() = 0;
    virtual bool UpdateNeeded() = 0;
    virtual void GetTitle(VYRUnicodeString& title) = 0;
};

/// A frame that is a property page: it answers `VYRIMatFeaturePropEditFrame` itself.
class VYRMatFeaturePropEditFrameAdaptor : public VYRDlgFrame, public VYRIMatFeaturePropEditFrame {
    VYR_CLASS(VYRMatFeaturePropEditFrameAdaptor, VYRDlgFrame)
    VYRMatFeaturePropEditFrameAdaptor(VYRCommand* father, const VYRString& name, unsigned style = 0)
        : VYRDlgFrame(father, name, style) {}
    VYRStatus OnApply() override { return kOk; }
    void DiscardChanges() override {}
    bool UpdateNeeded() override { return false; }
    void GetTitle(VYRUnicodeString& title) override { title = VYRDialog::GetTitle(); }
    using VYRDialog::GetTitle;
};
