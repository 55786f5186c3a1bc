#pragma once

#include "host/widgets/dialog/Frames.h"

#include <algorithm>

// The classic toolkit's controls. Each sends its notifications only for what the user does.

/// The check states of the classic check buttons.
inline constexpr int kDlgChecked = 0x40000, kDlgUnchecked = 0x80000;

/// A button with a text, or with an icon when it stands in an icon box.
class VYRDlgPushButton : public VYRDialog {
    VYR_CLASS(VYRDlgPushButton, VYRDialog)
    static constexpr VYREvent PushBActivate = "PushBActivate";

    VYRDlgPushButton(VYRCommand* father, const VYRString& name, unsigned style = 0);

protected:
    void ShowTitle(const VYRUnicodeString& title) override;
    void ShowIcon(const VYRString& iconName) override;
};

/// A box with a text beside it. It has changed its state by the time it notifies.
class VYRDlgCheckButton : public VYRDialog {
    VYR_CLASS(VYRDlgCheckButton, VYRDialog)
    static constexpr VYREvent ChkBModify = "ChkBModify";
    static constexpr VYREvent GetChkBModifyNotification() { return ChkBModify; }

    VYRDlgCheckButton(VYRCommand* father, const VYRString& name, unsigned style = 0);
    /// `kDlgChecked` or `kDlgUnchecked`; another value changes nothing.
    void SetState(int state, int notify = kDlgSilent);
    int GetState() const;

protected:
    void ShowTitle(const VYRUnicodeString& title) override;
};

/// A row of push buttons made in it, of which one is selected; the first made is index 0.
class VYRDlgIconBox : public VYRDialog {
    VYR_CLASS(VYRDlgIconBox, VYRDialog)
    /// The user has pressed a button, perhaps the one that was selected.
    static constexpr VYREvent IconBoxSelect = "IconBoxSelect";
    static constexpr VYREvent GetIconBoxSelectNotification() { return IconBoxSelect; }

    VYRDlgIconBox(VYRCommand* father, const VYRString& name, unsigned style = 0);
    /// -1 when none is selected.
    int GetSelect() const { return m_selected; }
    /// An index without a button selects none.
    void SetSelect(int index, int notify = kDlgSilent);
    int GetButtonCount() const;

protected:
    void TakeChild(VYRDialog* child) override;

private:
    void Show();

    std::vector<VYRWeak<VYRDialog>> m_buttons;
    int m_selected = -1;
};

/// A list of lines of text from which the user chooses one. Lines are numbered from 0.
class VYRDlgCombo : public VYRDialog {
    VYR_CLASS(VYRDlgCombo, VYRDialog)
    /// The user has chosen a line, perhaps the one that was selected.
    static constexpr VYREvent ComboSelect = "ComboSelect";
    static constexpr VYREvent GetComboSelectNotification() { return ComboSelect; }

    VYRDlgCombo(VYRCommand* father, const VYRString& name, unsigned style = 0);
    /// Inserts a line before `position`, or at the end for -1 or a position past it. The flags are
    /// accepted and change nothing.
    void SetLine(const VYRUnicodeString& text, int position = -1, unsigned flags = 0);
    int GetLineCount() const;
    /// -1 when none is selected.
    int GetSelect() const;
    /// A line that does not exist shows as none. With `kDlgNotify` the combo notifies at once.
    void SetSelect(int position, int notify = kDlgSilent);
    /// The width of the shown text in characters, and the number of lines that the open list shows.
    void SetVisibleTextWidth(int characters);
    void SetVisibleTextHeight(int lines);
};

/// How a number is shown: the digits after the point and the notation.
struct VYRNumberFormat {
    int precision = 2;
    char notation = 'f';
    /// Whether zeros after the point that say nothing are left out, as for a precision rather than a format.
    bool trimmed = false;

    /// The most digits after the point that a format shows.
    static constexpr int kMostDigits = 15;
    /// That many digits after the point, brought into 0 to `kMostDigits`, without the zeros that say nothing.
    static VYRNumberFormat WithPrecision(int digits) {
        return {std::clamp(digits, 0, kMostDigits), 'f', true};
    }
    /// Reads "%.2f", "%5.2g", "%e" and the like; what it cannot read leaves the format as it is.
    void Read(std::string_view printfFormat);
};

/// The units in which the classic controls show values that they hold in metres or radians. Values of
/// the host's enumeration; `None` shows the plain number.
namespace VYRDlgControl {
enum VYRDlgUnit : int {
    None = 0,
    Radian = 11,
    Degree = 12,
    Grad = 15,
    Metre = 43,
    Millimetre = 45,
    Centimetre = 46,
    Kilometre = 47,
    Inch = 48,
    Foot = 49,
    Yard = 50,
    Mile = 51,
    Micrometre = 52,
};
/// The symbol and the size in metres or radians of a unit; null for `None` and for an unknown code.
struct UnitScale {
    const char* symbol;
    double baseUnits;
};
const UnitScale* FindUnit(int unit);
} // namespace VYRDlgControl

/// A field for one finite number with arrows that step it. It shows the value in its unit and holds it
/// in metres or radians. A typed value outside the range is brought into it; what is not a finite number
/// puts the shown value back.
class VYRDlgSpinner : public VYRDialog {
    VYR_CLASS(VYRDlgSpinner, VYRDialog)
    /// The user has entered a value or stepped it.
    static constexpr VYREvent SpinnerModify = "SpinnerModify";
    static constexpr VYREvent GetSpinnerModifyNotification() { return SpinnerModify; }

    VYRDlgSpinner(VYRCommand* father, const VYRString& name, unsigned style = 0);
    /// The range with the number of steps between its ends; the last value is accepted for the host.
    void SetRange(double minimum, double maximum, int steps, int = 0);
    /// The range with the step; the last value is accepted for the host.
    void SetMinMaxStep(double minimum, double maximum, double step, int = 1);
    void SetPrecision(int digits);
    /// A printf-like "%.2f", "%5.2g" or "%e" that chooses the digits; it is read, never used as a format.
    void SetFormat(const VYRString& format);
    void SetVisibleTextWidth(int characters);
    void SetUnit(int unit);

    /// A value outside the range is shown at its end; what is not finite shows as 0.
    void SetValue(double value, int notify = kDlgSilent);
    double GetValue() const;
    void SetCurrentValue(float value, int notify = kDlgSilent) { SetValue(value, notify); }
    float GetCurrentValue() const { return static_cast<float>(GetValue()); }
};

/// A slider in a range of steps. It sends the drag notification while the user drags, and the modify
/// notification when a change is done.
class VYRDlgSlider : public VYRDialog {
    VYR_CLASS(VYRDlgSlider, VYRDialog)
    static constexpr VYREvent SliderDrag = "SliderDrag", SliderModify = "SliderModify";
    static constexpr VYREvent GetSliderDragNotification() { return SliderDrag; }

    VYRDlgSlider(VYRCommand* father, const VYRString& name, unsigned style = 0);
    /// From `minimum` to `maximum` in `steps` equal steps.
    void SetRange(double minimum, double maximum, int steps);
    /// The value stays as set, though the slider shows the nearest step. Brought into the range.
    void SetCurrentValue(double value, int notify = kDlgSilent);
    double GetCurrentValue() const { return m_value; }

private:
    void Show();

    double m_minimum = 0, m_maximum = 1, m_value = 0;
    int m_steps = 100;
};
