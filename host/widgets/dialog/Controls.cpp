/*
 * Wraps one Qt widget per control and turns its signals into the toolkit's notifications. Changes
 * made by the program stay silent in one of two ways: the control listens to a signal that Qt
 * sends only for user actions, or it blocks signals while it writes. The icon box and the slider
 * hold their own state and push it to Qt through `Show`, while the spinner leaves everything to
 * its number field. Of the `notify` arguments, only the combo's has an effect. A table of units
 * closes the code.
 */
#include "host/widgets/dialog/Controls.h"

#include "host/widgets/QtParts.h"
#include "host/widgets/dialog/Numbers.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <cmath>

// VYRDlgPushButton

VYRDlgPushButton::VYRDlgPushButton(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new QToolButton) {
    auto* button = NativeAs<QToolButton>();
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setIconSize({24, 24});
    QObject::connect(button, &QToolButton::clicked, [this] { Emit(PushBActivate); });
}

void VYRDlgPushButton::ShowTitle(const VYRUnicodeString& title) {
    auto* button = NativeAs<QToolButton>();
    button->setText(ToQt(title));
    // In an icon box the icon says it; the title is the tooltip.
    if (!button->icon().isNull() && button->toolTip().isEmpty())
        button->setToolTip(PlainTooltip(title));
}

// Title and icon may come in either order: whichever arrives second finds the other and fills the
// tooltip, and a tooltip that is already there is kept. A name that gives no icon brings the text
// back.
void VYRDlgPushButton::ShowIcon(const VYRString& iconName) {
    auto* button = NativeAs<QToolButton>();
    const QIcon icon = IconNamed(iconName);
    button->setIcon(icon);
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    if (!icon.isNull() && button->toolTip().isEmpty())
        button->setToolTip(PlainTooltip(GetTitle()));
}

// VYRDlgCheckButton

VYRDlgCheckButton::VYRDlgCheckButton(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new QCheckBox) {
    // `clicked` is not emitted by `setChecked`, so `SetState` needs no blocker.
    QObject::connect(NativeAs<QCheckBox>(), &QCheckBox::clicked, [this] { Emit(ChkBModify); });
}

void VYRDlgCheckButton::SetState(int state, int) {
    if (state == kDlgChecked || state == kDlgUnchecked)
        NativeAs<QCheckBox>()->setChecked(state == kDlgChecked);
}

int VYRDlgCheckButton::GetState() const {
    return NativeAs<QCheckBox>()->isChecked() ? kDlgChecked : kDlgUnchecked;
}

void VYRDlgCheckButton::ShowTitle(const VYRUnicodeString& title) {
    NativeAs<QCheckBox>()->setText(ToQt(title));
}

// VYRDlgIconBox

VYRDlgIconBox::VYRDlgIconBox(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new QWidget) {
    auto* row = new QHBoxLayout(Native());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
}

void VYRDlgIconBox::TakeChild(VYRDialog* child) {
    // The child is taken while its own constructor has not run yet, so it is known by its Qt widget.
    auto* native = qobject_cast<QToolButton*>(child->Native());
    // Any child that is not a tool button is left out of the row and gets no index.
    if (!native)
        return;
    Native()->layout()->addWidget(Hold(child));
    native->setCheckable(true);
    native->setAutoRaise(true);
    // Fixed when the button is added. Entries are never erased, so a destroyed button leaves a
    // null entry that still counts, and the later indices stay right.
    const int index = static_cast<int>(m_buttons.size());
    m_buttons.emplace_back(child);
    QObject::connect(native, &QToolButton::clicked, [this, index] {
        m_selected = index;
        // Pressing the selected button makes Qt uncheck it, and pressing another leaves the old
        // one checked; `Show` puts both right before subscribers hear of it.
        Show();
        Emit(IconBoxSelect);
    });
    Show();
}

// With three buttons, 2 selects the last, while 3 or -5 clears the selection.
void VYRDlgIconBox::SetSelect(int index, int) {
    m_selected = index >= 0 && index < GetButtonCount() ? index : -1;
    Show();
}

int VYRDlgIconBox::GetButtonCount() const { return static_cast<int>(m_buttons.size()); }

// Safe to call from the click handler, because `setChecked` does not emit `clicked`.
void VYRDlgIconBox::Show() {
    for (int index = 0; index < GetButtonCount(); ++index)
        if (VYRDialog* button = m_buttons[index])
            static_cast<QToolButton*>(button->Native())->setChecked(index == m_selected);
}

// VYRDlgCombo

namespace {

/// A combo is as wide as its lines. Qt measures them when it first shows the combo; only a change after
/// that needs the combo to follow its lines, which builds the list that it pops up.
void FollowLines(QComboBox* combo) {
    if (combo->testAttribute(Qt::WA_WState_Polished))
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

} // namespace

VYRDlgCombo::VYRDlgCombo(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new QComboBox) {
    // `activated` comes only from the user, and also when the same line is chosen again.
    QObject::connect(NativeAs<QComboBox>(), &QComboBox::activated, [this] { Emit(ComboSelect); });
}

void VYRDlgCombo::SetLine(const VYRUnicodeString& text, int position, unsigned) {
    auto* combo = NativeAs<QComboBox>();
    FollowLines(combo);
    const QSignalBlocker silence(combo);
    // Read before inserting, because Qt makes the first line of an empty combo current by itself.
    const int selected = combo->currentIndex();
    combo->insertItem(position < 0 || position > combo->count() ? combo->count() : position, ToQt(text));
    // A line added to an empty combo selects nothing.
    if (selected < 0)
        combo->setCurrentIndex(-1);
}

int VYRDlgCombo::GetLineCount() const { return NativeAs<QComboBox>()->count(); }

int VYRDlgCombo::GetSelect() const { return NativeAs<QComboBox>()->currentIndex(); }

void VYRDlgCombo::SetSelect(int position, int notify) {
    {
        // The inner scope ends the blocking before `Emit`, so subscribers run with the combo's
        // signals working again.
        const QSignalBlocker silence(Native());
        NativeAs<QComboBox>()->setCurrentIndex(position >= 0 && position < GetLineCount() ? position : -1);
    }
    if (notify == kDlgNotify)
        Emit(ComboSelect);
}

void VYRDlgCombo::SetVisibleTextWidth(int characters) {
    NativeAs<QComboBox>()->setMinimumContentsLength(characters);
}

void VYRDlgCombo::SetVisibleTextHeight(int lines) {
    // An open list shows at least one line, whatever is asked.
    NativeAs<QComboBox>()->setMaxVisibleItems(std::max(lines, 1));
}

// VYRDlgSpinner

VYRDlgSpinner::VYRDlgSpinner(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new NumberField) {
    NativeAs<NumberField>()->onEntered = [this] { Emit(SpinnerModify); };
}

// Turns the count into a step: 0 to 10 in 20 steps gives 0.5. A count of zero or less passes a
// step of 0 instead of dividing by it.
void VYRDlgSpinner::SetRange(double minimum, double maximum, int steps, int) {
    NativeAs<NumberField>()->SetRange(minimum, maximum, steps > 0 ? (maximum - minimum) / steps : 0);
}

void VYRDlgSpinner::SetMinMaxStep(double minimum, double maximum, double step, int) {
    NativeAs<NumberField>()->SetRange(minimum, maximum, step);
}

void VYRDlgSpinner::SetPrecision(int digits) { NativeAs<NumberField>()->SetPrecision(digits); }

void VYRDlgSpinner::SetFormat(const VYRString& format) { NativeAs<NumberField>()->SetFormat(format); }

void VYRDlgSpinner::SetVisibleTextWidth(int characters) {
    NativeAs<NumberField>()->SetCharacters(characters);
}

void VYRDlgSpinner::SetUnit(int unit) { NativeAs<NumberField>()->SetUnit(unit); }

void VYRDlgSpinner::SetValue(double value, int) { NativeAs<NumberField>()->SetValue(value); }

double VYRDlgSpinner::GetValue() const { return NativeAs<NumberField>()->Value(); }

// VYRDlgSlider

VYRDlgSlider::VYRDlgSlider(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new QSlider(Qt::Horizontal)) {
    auto* slider = NativeAs<QSlider>();
    slider->setMinimumWidth(90);
    slider->setTickPosition(QSlider::TicksBelow);
    // Values set by the program are set in silence, so every change comes from the user.
    QObject::connect(slider, &QSlider::valueChanged, [this, slider](int position) {
        // The product is a double before the division, so nothing is cut off: from 10 to 20 in 4
        // steps, position 3 gives 17.5.
        m_value = m_minimum + (m_maximum - m_minimum) * position / std::max(m_steps, 1);
        Emit(SliderDrag);
        // A key or the wheel changes the value with the handle up, so the change is complete at
        // once and sends both notifications. During a drag only `SliderDrag` goes out, and the
        // release below sends `SliderModify`, even if the handle has not moved.
        if (!slider->isSliderDown())
            Emit(SliderModify);
    });
    QObject::connect(slider, &QSlider::sliderReleased, [this] { Emit(SliderModify); });
    Show();
}

void VYRDlgSlider::SetRange(double minimum, double maximum, int steps) {
    // A refused range leaves the old range, steps and value untouched.
    if (!VYRIsRange(minimum, maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_steps = std::max(steps, 1);
    // Follows the new ends: a value of 0.8 becomes 2 when the range turns into 2 to 5.
    m_value = std::clamp(m_value, m_minimum, m_maximum);
    Show();
}

// Whatever is not finite goes to the minimum, positive infinity included.
void VYRDlgSlider::SetCurrentValue(double value, int) {
    m_value = std::isfinite(value) ? std::clamp(value, m_minimum, m_maximum) : m_minimum;
    Show();
}

void VYRDlgSlider::Show() {
    auto* slider = NativeAs<QSlider>();
    // Without the blocker the `valueChanged` handler would replace the exact value by that of its
    // step: with 0 to 1 in 10 steps, 0.333 shows at position 3 and would be written back as 0.3.
    const QSignalBlocker silence(slider);
    // The range comes before the position, which Qt would otherwise clamp to the old range.
    slider->setRange(0, m_steps);
    slider->setPageStep(1);
    const double span = m_maximum - m_minimum;
    // Rounds to the nearest step; an empty span gives position 0 rather than a division by zero.
    slider->setValue(span > 0 ? static_cast<int>(std::lround((m_value - m_minimum) / span * m_steps)) : 0);
    // Shows the held value to four significant digits, which may differ from the step where the
    // handle stands.
    slider->setToolTip(QString::number(m_value, 'g', 4));
}

// Units

namespace {

// A shown number times its scale gives metres or radians: 25.4 mm is 0.0254 m, which is 1 in. A
// new unit needs an entry here as well as its code in the enumeration.
constexpr struct {
    int code;
    VYRDlgControl::UnitScale scale;
} kUnits[] = {
    {VYRDlgControl::Radian, {"rad", 1}},
    {VYRDlgControl::Degree, {"deg", 0.017453292519943295}},
    {VYRDlgControl::Grad, {"grad", 0.015707963267948967}},
    {VYRDlgControl::Metre, {"m", 1}},
    {VYRDlgControl::Millimetre, {"mm", 0.001}},
    {VYRDlgControl::Centimetre, {"cm", 0.01}},
    {VYRDlgControl::Kilometre, {"km", 1000}},
    {VYRDlgControl::Inch, {"in", 0.0254}},
    {VYRDlgControl::Foot, {"ft", 0.3048}},
    {VYRDlgControl::Yard, {"yd", 0.9144}},
    {VYRDlgControl::Mile, {"mi", 1609.344}},
    {VYRDlgControl::Micrometre, {"µm", 1e-6}},
};

} // namespace

// Searches by code because the codes have gaps and cannot serve as an index. The result points
// into the constant table, so it stays valid and must not be freed; callers must handle null.
const VYRDlgControl::UnitScale* VYRDlgControl::FindUnit(int unit) {
    for (const auto& known : kUnits)
        if (known.code == unit)
            return &known.scale;
    return nullptr;
}
