#pragma once

#include "host/imaging/Documents.h"
#include "host/imaging/PixelImage.h"
#include "host/widgets/dialog/Controls.h"

#include <array>
#include <span>

// The rendering controls of the classic toolkit. Values set by the program notify nobody.

class VYRDocumentSelector;

/// A picture to show on a button; it holds its image.
class VYR2DImagePixelRep : public VYRBaseUnknown {
    VYR_CLASS(VYR2DImagePixelRep, VYRBaseUnknown)
    /// The image may be null; the position and the four values are accepted for the host's drawing.
    VYR2DImagePixelRep(VYRPixelImage* image, int x = 0, int y = 0, int = 0, int = 0, int = 0, int = 0)
        : m_image(image) {
        (void)x, (void)y;
    }
    const VYRPixelImage* GetImage() const { return m_image; }
    /// Accepted for the host's picking; a button's picture is never picked.
    void SetControllerId(const void*) {}

private:
    VYRPixelImage_var m_image;
};

/// A button that shows a text, a colour or a picture, at least of the size it is given.
class VYRRbaButton : public VYRDialog {
    VYR_CLASS(VYRRbaButton, VYRDialog)
    void SetLabel(const VYRUnicodeString& label) { SetTitle(label); }
    /// Components from 0 to 1; the colour replaces the picture.
    void SetBackgroundColor(float r, float g, float b);
    /// The button takes a reference to the picture; null takes it away. The flag is accepted for the host.
    void SetBackgroundRep(VYR2DImagePixelRep* rep, int = 1);

protected:
    VYRRbaButton(VYRCommand* father, const VYRString& name, int width, int height, unsigned style,
                 bool checkable);
    void ShowTitle(const VYRUnicodeString& title) override;

private:
    VYRVar<VYR2DImagePixelRep> m_rep;
};

/// A button that stays pressed when clicked, until the program or a click releases it. It has changed
/// its state by the time it notifies.
class VYRRbaCheckButton : public VYRRbaButton {
    VYR_CLASS(VYRRbaCheckButton, VYRRbaButton)
    static constexpr VYREvent ChkBModify = "RbaChkBModify";
    static constexpr VYREvent GetChkBModifyNotification() { return ChkBModify; }

    VYRRbaCheckButton(VYRCommand* father, const VYRString& name, int width = 24, int height = 24,
                      unsigned style = 0);
    /// `kDlgChecked` or `kDlgUnchecked`; another value changes nothing.
    void SetState(int state, int notify = kDlgSilent);
};

class VYRRbaPushButton : public VYRRbaButton {
    VYR_CLASS(VYRRbaPushButton, VYRRbaButton)
    static constexpr VYREvent PushBActivate = "RbaPushBActivate";
    static constexpr VYREvent GetPushBActivateNotification() { return PushBActivate; }

    VYRRbaPushButton(VYRCommand* father, const VYRString& name, int width = 24, int height = 24,
                     unsigned style = 0);
};

/// What a slider and a wheel share: a range with its step, a value within it, and how it is written.
/// The drag notification comes while the user drags, the modify notification once a value is entered
/// or a drag ends. The field refuses what is not a finite number; a value outside the range is brought
/// into it.
class VYRRbaScalarControl : public VYRDialog {
    VYR_CLASS(VYRRbaScalarControl, VYRDialog)
    void SetMinMaxStep(double minimum, double maximum, double step);
    void SetPrecision(int digits);
    /// Read, never used as a format (see `VYRNumberFormat`).
    void SetFormat(const VYRString& format);

    /// Brought into the range; what is not finite counts as the minimum.
    void SetValue(double value, int notify = kDlgSilent);
    double GetValue() const { return m_value; }

protected:
    VYRRbaScalarControl(VYRCommand* father, const VYRString& name, unsigned style, QWidget* native,
                        double step, VYRNumberFormat format);
    /// Shows the value, silently.
    virtual void Show() = 0;
    void Take(double value, VYREvent notification);

    double m_minimum = 0, m_maximum = 1, m_step, m_value = 0;
    VYRNumberFormat m_format;
    int m_unit = 0;
};

/// A slider with a field that shows its value. The slider shows the plain number whatever its unit.
class VYRRbaScalarSlider : public VYRRbaScalarControl {
    VYR_CLASS(VYRRbaScalarSlider, VYRRbaScalarControl)
    static constexpr VYREvent Modify = "ScalarSliderModify", Drag = "ScalarSliderDrag";
    static constexpr VYREvent GetModifyNotification() { return Modify; }
    static constexpr VYREvent GetDragNotification() { return Drag; }

    VYRRbaScalarSlider(VYRCommand* father, const VYRString& name, int width = 130, int height = 16,
                       unsigned style = 0);
    /// From `minimum` to `maximum` in `steps` equal steps.
    void SetRange(double minimum, double maximum, int steps);
    void SetVisibleTextWidth(int characters);
    /// The groove runs from the first colour to the second, components from 0 to 1; the flag is accepted.
    void SetSliderBackgroundGradient(float r1, float g1, float b1, float a1, float r2, float g2, float b2,
                                     float a2, int = 0);
    /// Kept for whoever asks; the slider shows the plain number.
    void SetUnit(int unit) { m_unit = unit; }

    void SetCurrentValue(float value, int notify = kDlgSilent) { SetValue(value, notify); }
    float GetCurrentValue() const { return static_cast<float>(m_value); }

private:
    void Show() override;
};

/// Style bit of a wheel whose steps multiply the value rather than add to it, for a range of many
/// orders of magnitude.
inline constexpr unsigned kRbaWheelMultiplies = 0x1000000;

/// A thumb wheel that the user turns by dragging, with a field for the value. It shows the value in its
/// unit and holds it in metres or radians.
class VYRRbaScalarWheel : public VYRRbaScalarControl {
    VYR_CLASS(VYRRbaScalarWheel, VYRRbaScalarControl)
    static constexpr VYREvent Modify = "ScalarWheelModify", Drag = "ScalarWheelDrag";
    static constexpr VYREvent GetModifyNotification() { return Modify; }
    static constexpr VYREvent GetDragNotification() { return Drag; }

    /// The wheel is at least `width` by `height` pixels, or as high as the text.
    VYRRbaScalarWheel(VYRCommand* father, const VYRString& name, int width = 120, int height = 11,
                      unsigned style = 0);
    /// A unit code of `VYRDlgControl::VYRDlgUnit`; an unknown one shows the plain number.
    void SetUnit(int unit);

    /// The value after the wheel has turned by `steps` steps from `value`, within the range.
    double Turned(double value, double steps) const;

private:
    friend class WheelEvents;
    void Show() override;
};

/// A colour shown as a swatch, which opens a colour editor, and a slider of its brightness. Components
/// from 0 to 1. The drag notification comes while the user picks or drags, the modify notification once
/// a colour is chosen.
class VYRRbaColorSlider : public VYRDialog {
    VYR_CLASS(VYRRbaColorSlider, VYRDialog)
    static constexpr VYREvent Modify = "ColorSliderModify", Drag = "ColorSliderDrag";
    static constexpr VYREvent GetModifyNotification() { return Modify; }
    static constexpr VYREvent GetDragNotification() { return Drag; }

    VYRRbaColorSlider(VYRCommand* father, const VYRString& name, int width = 100, int height = 16,
                      unsigned style = 0);
    void SetFormat(const VYRString& format);
    void SetVisibleTextWidth(int characters);
    /// Each component is brought into 0 to 1; what is not finite counts as 0.
    void SetCurrentColor(float r, float g, float b, int notify = kDlgSilent);
    void GetCurrentColor(float& r, float& g, float& b) const;

private:
    void Show();
    void Take(std::array<float, 3> color, VYREvent notification);

    std::array<float, 3> m_color{};
    VYRNumberFormat m_format;
};

/// The document selector of the classic toolkit: a picture, the file's name, and buttons to choose
/// another file and to clear it. Mode 2 chooses shader files, any other mode images.
class VYRRbaImageDocSelector : public VYRDialog {
    VYR_CLASS(VYRRbaImageDocSelector, VYRDialog)
    /// The user has chosen a file or cleared the selector.
    static constexpr VYREvent EditModify = "EditModify";
    static constexpr VYREvent GetEditModifyNotification() { return EditModify; }

    VYRRbaImageDocSelector(VYRCommand* father, const VYRString& name, int mode = 0, unsigned style = 0);
    /// Null when it is empty or shows no document.
    VYRIPLMDmtDocument_var GetImage() const;
    /// Null empties it. The notify value is accepted; nobody is told.
    void SetImage(VYRIPLMDmtDocument* document, int notify = kDlgSilent);
    /// Empties the selector and says that no file was given, or that the given one cannot be found.
    void SetUndefinedImage(const void* = nullptr);
    void SetUnresolvedImage(const void* = nullptr);
    void SetVisibleTextWidth(int characters);

private:
    VYRDocumentSelector* m_selector;
};

/// A cursor of a colour ramp: its colour and its position from 0 to 1.
struct ColorCursor {
    float r = 0, g = 0, b = 0, position = 0;
    bool operator==(const ColorCursor&) const = default;
};
struct Text3DRGB {
    float r = 0, g = 0, b = 0;
};
/// The flags of a ramp cursor: shown, recoloured by a click, dragged by the mouse, and one more that the
/// host accepts.
using VYRRbaCursorFlags = std::array<int, 4>;
inline constexpr int kRampCursorShown = 0, kRampCursorRecolored = 1, kRampCursorDragged = 2;

/// What a colour ramp reports to those who subscribe to `VYRRbaColorRampNotification::ClassName()` on it.
class VYRRbaColorRampNotification : public VYRNotification {
    VYR_CLASS(VYRRbaColorRampNotification, VYRNotification)
    enum EventCode { ColorChanged = 0, CursorMoved = 1 };
    VYRRbaColorRampNotification(VYRBaseUnknown* ramp, int cursor, int code)
        : VYRNotification(ramp), m_cursor(cursor), m_code(code) {}
    int GetCursorIndex() const { return m_cursor; }
    int GetEventName() const { return m_code; }

private:
    int m_cursor, m_code;
};

/// The modes of a colour ramp.
inline constexpr int kRampBlended = 0, kRampStepped = 1;

/// A band of colour between cursors. The user drags a cursor that may be dragged, between its
/// neighbours, and double-clicks one that may be recoloured to choose its colour. It copies the cursors
/// and flags it is given. In mode `kRampBlended` the colours blend from cursor to cursor; in
/// `kRampStepped` each holds until the next.
class VYRRbaColorRamp : public VYRDialog {
    VYR_CLASS(VYRRbaColorRamp, VYRDialog)
    /// `className` and `word` name the catalog and the key prefix of the cursors' help; only the first
    /// `count` cursors count.
    VYRRbaColorRamp(VYRCommand* father, const VYRString& className, const VYRString& word,
                    std::span<const VYRRbaCursorFlags> flags, std::span<const ColorCursor> cursors, int count,
                    int mode);
    int GetCursorCount() const { return static_cast<int>(m_cursors.size()); }
    /// Black for a cursor that does not exist.
    Text3DRGB GetCursorColor(int index) const;
    /// 0 for a cursor that does not exist.
    float GetCursorCoef(int index) const;
    /// Nobody is told. Does nothing for a cursor that does not exist.
    void SetCursorColor(int index, Text3DRGB color);
    /// Brought between its neighbours.
    void SetCursorCoef(int index, float position);
    int GetMode() const { return m_mode; }
    /// All 0 for a cursor that does not exist.
    VYRRbaCursorFlags GetCursorFlags(int index) const;

private:
    friend class RampView;
    /// What the user does: each notifies, and does nothing for a cursor whose flags forbid it.
    void MoveCursor(int index, float position);
    void RecolorCursor(int index, Text3DRGB color);
    void Report(int index, int code);

    std::vector<ColorCursor> m_cursors;
    std::vector<VYRRbaCursorFlags> m_flags;
    int m_mode;
};
