/*
 * Builds picture buttons, a slider, a wheel, a colour slider, an image selector and a colour ramp
 * from Qt widgets. In the slider, the wheel and the colour slider, user input goes through Take,
 * which stores the value, redraws it with Show and then emits; their setters store and redraw in
 * silence. Drag is sent while a change is still going on, Modify when it is settled. The ramp
 * keeps its cursors itself, and its RampView paints them and passes the mouse to MoveCursor and
 * RecolorCursor, which test a cursor's flags before they change and report it.
 */
#include "host/widgets/dialog/RenderingControls.h"

#include "host/core/Catalogs.h"
#include "host/widgets/DocumentSelector.h"
#include "host/widgets/dialog/Numbers.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolButton>

#include <cmath>
#include <optional>

namespace {

// The finite test comes first because std::clamp would pass a NaN on: 1.4 becomes 1, but NaN and
// both infinities become 0.
float Unit(float component) { return std::isfinite(component) ? std::clamp(component, 0.f, 1.f) : 0.f; }

QColor ToQColor(std::array<float, 3> color) { return QColor::fromRgbF(color[0], color[1], color[2]); }

std::array<float, 3> FromQColor(const QColor& color) {
    return {static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
            static_cast<float>(color.blueF())};
}

/// Opens Qt's colour dialog beside `owner`, without blocking; it goes with the owner if that goes first.
void OpenColorDialog(QWidget* owner, const QColor& color, std::function<void(const QColor&)> picked,
                     std::function<void(bool accepted)> done) {
    auto* dialog = new QColorDialog(color, owner);
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    // `open` returns at once, so no code here is left to delete the dialog; it deletes itself when
    // it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // With `owner` as the context, Qt drops both connections when the owner is destroyed, so the
    // callbacks cannot run on a control that has gone.
    QObject::connect(dialog, &QColorDialog::currentColorChanged, owner, picked);
    QObject::connect(dialog, &QDialog::finished, owner,
                     [done](int result) { done(result == QDialog::Accepted); });
    dialog->open();
}

} // namespace

// VYRRbaButton and its kinds

VYRRbaButton::VYRRbaButton(VYRCommand* father, const VYRString& name, int width, int height, unsigned style,
                           bool checkable)
    : VYRDialog(father, name, style, new QToolButton) {
    auto* button = NativeAs<QToolButton>();
    button->setCheckable(checkable);
    // A thin frame around the picture: a 20 x 20 thumbnail fills a button of 24 at its own size, and the
    // link pictures of a narrow button stay large enough to read.
    constexpr QSize kFrame(4, 4);
    // Sizes under 16 count as 16, which leaves a picture of 12.
    button->setMinimumSize(std::max(width, 16), std::max(height, 16));
    button->setIconSize(QSize(std::max(width, 16), std::max(height, 16)) - kFrame);
}

void VYRRbaButton::ShowTitle(const VYRUnicodeString& title) {
    auto* button = NativeAs<QToolButton>();
    button->setText(ToQt(title));
    // A button that shows its picture alone hides its text, so the title becomes the tooltip
    // unless there is one already.
    if (button->toolTip().isEmpty() && !button->icon().isNull())
        button->setToolTip(PlainTooltip(title));
}

void VYRRbaButton::SetBackgroundColor(float r, float g, float b) {
    auto* button = NativeAs<QToolButton>();
    // The swatch takes the place of the picture, so the rep is let go as well.
    m_rep = nullptr;
    button->setIcon(SwatchPixmap(ToQColor({Unit(r), Unit(g), Unit(b)}), button->iconSize()));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void VYRRbaButton::SetBackgroundRep(VYR2DImagePixelRep* rep, int) {
    auto* button = NativeAs<QToolButton>();
    m_rep = rep;
    const QPixmap picture = ToQt(rep ? rep->GetImage() : nullptr);
    // Without a rep, or with one that gives no picture, the button falls back to its text.
    button->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    button->setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
}

VYRRbaCheckButton::VYRRbaCheckButton(VYRCommand* father, const VYRString& name, int width, int height,
                                     unsigned style)
    : VYRRbaButton(father, name, width, height, style, true) {
    // `clicked` comes from a click and not from setChecked, so SetState stays silent. The button
    // has already changed over when it is sent, so a listener reads the new state.
    QObject::connect(NativeAs<QToolButton>(), &QToolButton::clicked, [this] { Emit(ChkBModify); });
}

void VYRRbaCheckButton::SetState(int state, int) {
    // Any other state leaves the button as it is.
    if (state == kDlgChecked || state == kDlgUnchecked)
        NativeAs<QToolButton>()->setChecked(state == kDlgChecked);
}

VYRRbaPushButton::VYRRbaPushButton(VYRCommand* father, const VYRString& name, int width, int height,
                                   unsigned style)
    : VYRRbaButton(father, name, width, height, style, false) {
    QObject::connect(NativeAs<QToolButton>(), &QToolButton::clicked, [this] { Emit(PushBActivate); });
}

// VYRRbaScalarSlider

namespace {

constexpr int kMostSliderSteps = 100000;

/// The row in which a control lines up its parts, edge to edge with the control.
QHBoxLayout* PartsRow(QWidget* control) {
    auto* row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    return row;
}

/// A horizontal slider whose groove may show a gradient. A style sheet would draw one too, but each
/// gives its slider a style of its own, parsed and polished anew, which costs a dialog with a dozen
/// sliders more than the rest of its widgets.
class GradientSlider : public QSlider {
public:
    explicit GradientSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

    void SetGradient(QColor from, QColor to) {
        m_gradient = {from, to};
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // Without a gradient the style draws the slider as usual.
        if (!m_gradient)
            return QSlider::paintEvent(event);
        constexpr double kGrooveHeight = 6;
        QStyleOptionSlider option;
        initStyleOption(&option);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The half pixel puts the one-pixel outline on pixel centres, so that its straight edges
        // can be drawn sharp.
        const QRectF groove(0.5, (height() - kGrooveHeight) / 2, width() - 1, kGrooveHeight);
        QLinearGradient fill(groove.topLeft(), groove.topRight());
        fill.setColorAt(0, m_gradient->first);
        fill.setColorAt(1, m_gradient->second);
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(fill);
        painter.drawRoundedRect(groove, kGrooveHeight / 2, kGrooveHeight / 2);
        // Only the handle is left to the style; with the groove among the sub-controls it could
        // paint over the gradient.
        option.subControls = QStyle::SC_SliderHandle;
        style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
    }

private:
    std::optional<std::pair<QColor, QColor>> m_gradient;
};

/// A slider beside a field that shows its value.
class SliderAndField : public QWidget {
public:
    // The parts have this widget as their parent, so they are destroyed with it.
    GradientSlider* slider = new GradientSlider(this);
    NumberEdit* field = new NumberEdit(this);

    SliderAndField(int width, int height) {
        QHBoxLayout* row = PartsRow(this);
        slider->setObjectName("Slider");
        field->setObjectName("Number");
        slider->setMinimumSize(std::max(width, 60), std::max(height, 16));
        row->addWidget(slider, 1);
        row->addWidget(field);
    }
};

} // namespace

// Shows nothing yet: the derived part does not exist while this runs, so each kind calls Show at
// the end of its own constructor.
VYRRbaScalarControl::VYRRbaScalarControl(VYRCommand* father, const VYRString& name, unsigned style,
                                         QWidget* native, double step, VYRNumberFormat format)
    : VYRDialog(father, name, style, native), m_step(step), m_format(format) {}

void VYRRbaScalarControl::SetMinMaxStep(double minimum, double maximum, double step) {
    if (!VYRIsRange(minimum, maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    // Without a usable step, a hundredth of the range serves: 0.05 for 0 to 5. Equal ends then
    // give a step of 0, which is why the slider's Show tests the span before it divides.
    m_step = std::isfinite(step) && step > 0 ? step : (maximum - minimum) / 100;
    m_value = std::clamp(m_value, m_minimum, m_maximum);
    Show();
}

void VYRRbaScalarControl::SetPrecision(int digits) {
    m_format = VYRNumberFormat::WithPrecision(digits);
    Show();
}

void VYRRbaScalarControl::SetFormat(const VYRString& format) {
    m_format.Read(format);
    Show();
}

void VYRRbaScalarControl::SetValue(double value, int) {
    // What is not finite becomes the minimum, so m_value stays a finite number within the range.
    m_value = std::clamp(std::isfinite(value) ? value : m_minimum, m_minimum, m_maximum);
    Show();
}

// The value is stored before the notification goes out, so a listener reads it clamped and sees
// the control already redrawn.
void VYRRbaScalarControl::Take(double value, VYREvent notification) {
    SetValue(value);
    Emit(notification);
}

VYRRbaScalarSlider::VYRRbaScalarSlider(VYRCommand* father, const VYRString& name, int width, int height,
                                       unsigned style)
    : VYRRbaScalarControl(father, name, style, new SliderAndField(width, height), 0.01, {}) {
    auto* parts = NativeAs<SliderAndField>();
    parts->field->SetCharacterWidth(4);
    // Values set by the program are set in silence, so every change comes from the user.
    QObject::connect(parts->slider, &QSlider::valueChanged, [this, parts](int position) {
        // Position 50 of 200 in a range from 0 to 2 gives 0.5. A change while the handle is held
        // is a Drag; one that comes without it, as from the keyboard, is settled at once and sent
        // as Modify.
        Take(m_minimum + position * (m_maximum - m_minimum) / std::max(parts->slider->maximum(), 1),
             parts->slider->isSliderDown() ? Drag : Modify);
    });
    // Letting go does not move the handle, so valueChanged sends nothing; this gives the drag its
    // closing Modify.
    QObject::connect(parts->slider, &QSlider::sliderReleased, [this] { Take(m_value, Modify); });
    parts->field->onEntered = [this, parts] { Take(parts->field->Value(), Modify); };
    Show();
}

void VYRRbaScalarSlider::SetRange(double minimum, double maximum, int steps) {
    // 0 to 1 in 50 steps gives a step of 0.02. A count that is not positive passes 0, for which
    // SetMinMaxStep takes a hundredth of the range.
    SetMinMaxStep(minimum, maximum, steps > 0 ? (maximum - minimum) / steps : 0);
}

void VYRRbaScalarSlider::SetVisibleTextWidth(int characters) {
    NativeAs<SliderAndField>()->field->SetCharacterWidth(std::max(characters, 3));
}

// The unnamed values, among them the fourth of each colour, are accepted and change nothing.
void VYRRbaScalarSlider::SetSliderBackgroundGradient(float r1, float g1, float b1, float, float r2, float g2,
                                                     float b2, float, int) {
    const QColor from = ToQColor({Unit(r1), Unit(g1), Unit(b1)}),
                 to = ToQColor({Unit(r2), Unit(g2), Unit(b2)});
    NativeAs<SliderAndField>()->slider->SetGradient(from, to);
}

void VYRRbaScalarSlider::Show() {
    auto* parts = NativeAs<SliderAndField>();
    // Without this, setValue would come back through valueChanged into Take: a value of 0.333 on
    // 100 steps from 0 to 1 would be replaced by 0.33, and a program's setting would be sent as
    // the user's.
    const QSignalBlocker silence(parts->slider);
    const double span = m_maximum - m_minimum;
    // A range of 0 to 1 with step 0.01 gives 100 positions. The count is capped for very fine
    // steps, and a range of one value still gets one step, so nothing divides by 0.
    const int steps =
        span > 0 ? static_cast<int>(std::clamp(std::lround(span / m_step), 1L, long(kMostSliderSteps))) : 1;
    // The range stays as it is under a held handle, so that its positions keep their meaning
    // during the drag. The release calls Show again, which then takes up a range set in the
    // meantime.
    if (!parts->slider->isSliderDown())
        parts->slider->setRange(0, steps);
    parts->slider->setPageStep(std::max(steps / 10, 1));
    // The position is only the nearest one to the value; m_value and the field keep the exact
    // number.
    parts->slider->setValue(span > 0 ? static_cast<int>(std::lround((m_value - m_minimum) / span * steps))
                                     : 0);
    parts->field->SetValue(m_value, VYRFormatNumber(m_value, m_format));
}

// VYRRbaScalarWheel

namespace {

constexpr int kPixelsPerStep = 4;

/// A ribbed wheel that turns with the mouse: dragging sideways or rolling the mouse wheel.
class Wheel : public QWidget {
public:
    // `steps` counts from the beginning of the turn, not from the last call, and may be a
    // fraction; `done` marks the turn's last call.
    std::function<void(double steps, bool done)> onTurn;

    Wheel(int width, int height) {
        setObjectName("Wheel");
        setMinimumSize(std::max(width, 60), std::max(height, 16));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::SizeHorCursor);
    }
    QSize sizeHint() const override { return {minimumWidth(), 18}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF body = QRectF(rect()).adjusted(0.5, 1.5, -0.5, -1.5);
        QLinearGradient shade(body.topLeft(), body.topRight());
        const QColor light = palette().color(QPalette::Button), dark = palette().color(QPalette::Dark);
        shade.setColorAt(0, dark);
        shade.setColorAt(0.5, light);
        shade.setColorAt(1, dark);
        painter.setBrush(shade);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRoundedRect(body, 3, 3);
        // Ribs spaced as on a cylinder seen from the side, moving as it turns.
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        constexpr int kRibs = 18;
        for (int rib = 0; rib < kRibs; ++rib) {
            // Equal angles over half a turn, projected by the cosine, crowd the ribs towards the
            // edges. Only the fraction of m_turn / 3 matters: after one step the ribs have moved
            // by a third of their spacing, and after three the picture repeats.
            const double angle = (rib + std::fmod(m_turn / 3.0, 1.0)) * M_PI / kRibs;
            const double x = body.center().x() - std::cos(angle) * body.width() / 2;
            painter.drawLine(QPointF(x, body.top() + 2), QPointF(x, body.bottom() - 2));
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        m_pressedAt = event->position().x();
        m_dragging = true;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!m_dragging)
            return;
        // Measured from the press each time, so no error gathers from move to move: 10 pixels are
        // 2.5 steps.
        const double steps = (event->position().x() - m_pressedAt) / kPixelsPerStep;
        m_turn = steps;
        update();
        onTurn(steps, false);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!m_dragging)
            return;
        m_dragging = false;
        onTurn((event->position().x() - m_pressedAt) / kPixelsPerStep, true);
        m_turn = 0;
    }
    void wheelEvent(QWheelEvent* event) override {
        // Qt reports 120 for one notch of a common mouse wheel; a smaller movement divides to 0
        // and turns nothing.
        const int notches = event->angleDelta().y() / 120;
        if (notches == 0)
            return;
        m_turn += notches;
        update();
        // A roll is a whole turn in two calls: the first begins it and sends Drag, the second ends
        // it with Modify. Both count from the same start, so one notch at 2 with a step of 0.1
        // gives 2.1 both times, not 2.2.
        onTurn(notches, false);
        onTurn(notches, true);
    }

private:
    double m_pressedAt = 0, m_turn = 0;
    bool m_dragging = false;
};

class WheelAndField : public QWidget {
public:
    Wheel* wheel;
    NumberEdit* field = new NumberEdit(this);
    QLabel* unit = new QLabel(this);

    WheelAndField(int width, int height) : wheel(new Wheel(width, height)) {
        QHBoxLayout* row = PartsRow(this);
        wheel->setParent(this);
        field->setObjectName("Number");
        field->SetCharacterWidth(8);
        unit->setObjectName("Unit");
        // Room for any symbol, so that the fields of wheels one below the other line up.
        unit->setMinimumWidth(unit->fontMetrics().horizontalAdvance("grad"));
        row->addWidget(wheel, 1);
        row->addWidget(field);
        row->addWidget(unit);
    }
};

} // namespace

// Joins a wheel and its field to the control that owns them. The callbacks keep references to
// both, so they must not be called once either has gone.
class WheelEvents {
public:
    static void Connect(VYRRbaScalarWheel& owner, WheelAndField& parts) {
        // Shared pointers, since a std::function may copy its callable: each copy must see the
        // same start and the same state of the turn.
        auto start = std::make_shared<double>(0.0);
        auto turning = std::make_shared<bool>(false);
        parts.wheel->onTurn = [&owner, start, turning](double steps, bool done) {
            // The value is kept at the first call of a turn, because the steps that follow are
            // totals. Added to the current value, totals of 1 and then 2 would move it by 3. It
            // also lets a drag that overshoots the maximum come back to the value where it began.
            if (!*turning)
                *start = owner.m_value;
            *turning = !done;
            owner.Take(owner.Turned(*start, steps),
                       done ? VYRRbaScalarWheel::Modify : VYRRbaScalarWheel::Drag);
        };
        parts.field->onEntered = [&owner, &parts] {
            // The field holds the shown unit, while Take, the range and the step use the stored
            // one.
            owner.Take(VYRShownUnit{owner.m_unit}.FromShown(parts.field->Value()), VYRRbaScalarWheel::Modify);
        };
    }
};

VYRRbaScalarWheel::VYRRbaScalarWheel(VYRCommand* father, const VYRString& name, int width, int height,
                                     unsigned style)
    : VYRRbaScalarControl(father, name, style, new WheelAndField(width, height), 0.1, {4, 'f', true}) {
    WheelEvents::Connect(*this, *NativeAs<WheelAndField>());
    Show();
}

// Changes how the value reads, not the value: range and step keep counting in the stored unit.
void VYRRbaScalarWheel::SetUnit(int unit) {
    m_unit = unit;
    auto* parts = NativeAs<WheelAndField>();
    parts->unit->setText(VYRShownUnit{unit}.Symbol());
    Show();
}

// From 2 with a step of 0.1, three steps add up to 2.3, or multiply to 2 * 1.1^3 = 2.662; turning
// back the same way leads to 2 again. Zero cannot grow by multiplying, so values that are not
// positive are always added to. A result that overflows leaves the value where it was.
double VYRRbaScalarWheel::Turned(double value, double steps) const {
    double turned = value + steps * m_step;
    if ((GetStyle() & kRbaWheelMultiplies) && value > 0)
        turned = value * std::pow(1 + m_step, steps);
    return std::clamp(std::isfinite(turned) ? turned : value, m_minimum, m_maximum);
}

// The wheel holds no position of the value, so only the field is written.
void VYRRbaScalarWheel::Show() {
    auto* parts = NativeAs<WheelAndField>();
    const double shown = VYRShownUnit{m_unit}.ToShown(m_value);
    parts->field->SetValue(shown, VYRFormatNumber(shown, m_format));
}

// VYRRbaColorSlider

namespace {

class SwatchAndSlider : public QWidget {
public:
    QToolButton* swatch = new QToolButton(this);
    QSlider* slider = new QSlider(Qt::Horizontal, this);
    NumberEdit* field = new NumberEdit(this);

    SwatchAndSlider(int width, int height) {
        QHBoxLayout* row = PartsRow(this);
        swatch->setObjectName("Swatch");
        slider->setObjectName("Slider");
        field->setObjectName("Number");
        swatch->setIconSize({std::max(height, 14), std::max(height, 14)});
        slider->setMinimumSize(std::max(width, 60), std::max(height, 16));
        // Positions are thousandths of the brightness, whatever the format of the field.
        slider->setRange(0, 1000);
        field->SetCharacterWidth(3);
        row->addWidget(swatch);
        row->addWidget(slider, 1);
        row->addWidget(field);
    }
};

// The largest component counts: {0.2, 0.8, 0.4} has a brightness of 0.8.
float Brightness(std::array<float, 3> color) { return std::max({color[0], color[1], color[2]}); }

/// The colour at another brightness; black becomes grey.
std::array<float, 3> AtBrightness(std::array<float, 3> color, float brightness) {
    const float now = Brightness(color);
    // Black has no proportions to keep, and dividing by its brightness would give no number. Other
    // colours are scaled evenly: {0.2, 0.8, 0.4} at 0.4 becomes {0.1, 0.4, 0.2}.
    if (now <= 0)
        return {brightness, brightness, brightness};
    return {Unit(color[0] * brightness / now), Unit(color[1] * brightness / now),
            Unit(color[2] * brightness / now)};
}

} // namespace

VYRRbaColorSlider::VYRRbaColorSlider(VYRCommand* father, const VYRString& name, int width, int height,
                                     unsigned style)
    : VYRDialog(father, name, style, new SwatchAndSlider(width, height)) {
    auto* parts = NativeAs<SwatchAndSlider>();
    QObject::connect(parts->slider, &QSlider::valueChanged, [this, parts](int position) {
        Take(AtBrightness(m_color, position / 1000.f), parts->slider->isSliderDown() ? Drag : Modify);
    });
    // The release itself changes no colour; it sends the last dragged one again as Modify.
    QObject::connect(parts->slider, &QSlider::sliderReleased, [this] { Take(m_color, Modify); });
    parts->field->onEntered = [this, parts] {
        Take(AtBrightness(m_color, Unit(static_cast<float>(parts->field->Value()))), Modify);
    };
    QObject::connect(parts->swatch, &QToolButton::clicked, [this, parts] {
        // Copied before the dialog opens, because each colour picked in it overwrites m_color.
        // Picks are sent as Drag, and closing sends one Modify: with the last pick when accepted,
        // with this colour when cancelled.
        const std::array<float, 3> opening = m_color;
        OpenColorDialog(
            parts, ToQColor(m_color), [this](const QColor& picked) { Take(FromQColor(picked), Drag); },
            [this, opening](bool accepted) { Take(accepted ? m_color : opening, Modify); });
    });
    Show();
}

void VYRRbaColorSlider::SetFormat(const VYRString& format) {
    m_format.Read(format);
    Show();
}

void VYRRbaColorSlider::SetVisibleTextWidth(int characters) {
    NativeAs<SwatchAndSlider>()->field->SetCharacterWidth(std::max(characters, 3));
}

void VYRRbaColorSlider::SetCurrentColor(float r, float g, float b, int) {
    // Brought into 0 to 1 here because the values come from outside, and stored without a
    // notification.
    m_color = {Unit(r), Unit(g), Unit(b)};
    Show();
}

void VYRRbaColorSlider::GetCurrentColor(float& r, float& g, float& b) const {
    r = m_color[0];
    g = m_color[1];
    b = m_color[2];
}

void VYRRbaColorSlider::Take(std::array<float, 3> color, VYREvent notification) {
    // Stored as it comes: the callers pass components already between 0 and 1, from AtBrightness,
    // from a QColor or from m_color itself.
    m_color = color;
    Show();
    Emit(notification);
}

void VYRRbaColorSlider::Show() {
    auto* parts = NativeAs<SwatchAndSlider>();
    parts->swatch->setIcon(SwatchPixmap(ToQColor(m_color), parts->swatch->iconSize()));
    // Otherwise setValue would come back through valueChanged, scale the colour to the rounded
    // position and send a Modify for a colour that the program set.
    const QSignalBlocker silence(parts->slider);
    const float brightness = Brightness(m_color);
    // Under the user's hand the slider is left alone, while the swatch and the field follow. A
    // brightness of 0.8 stands at position 800.
    if (!parts->slider->isSliderDown())
        parts->slider->setValue(static_cast<int>(std::lround(brightness * 1000)));
    parts->field->SetValue(brightness, VYRFormatNumber(brightness, m_format));
}

// VYRRbaImageDocSelector

namespace {

constexpr int kShaderFileMode = 2;

VYRUnicodeString SelectorText(const char* key) {
    return VYRMsgCatalog::BuildMessage("VYRRbaImageDocSelector", key);
}

} // namespace

VYRRbaImageDocSelector::VYRRbaImageDocSelector(VYRCommand* father, const VYRString& name, int mode,
                                               unsigned style)
    : VYRDialog(father, name, style, new QWidget),
      m_selector(new VYRDocumentSelector(this, name + "Field",
                                         mode == kShaderFileMode ? VYRDocumentSelector::Content::ShaderFile
                                                                 : VYRDocumentSelector::Content::Image)) {
    auto* row = new QHBoxLayout(Native());
    row->setContentsMargins(0, 0, 0, 0);
    // The selector is made with this control as its father, so "reflectionImage" contains a
    // "reflectionImageField"; Hold gives the widget that goes into the row.
    row->addWidget(Hold(m_selector));
    // Passes the inner selector's change on as this control's own, so listeners need not know of
    // the selector inside.
    AddAnalyseNotificationCB(m_selector, VYRDocumentSelector::EditModify, [this] { Emit(EditModify); });
}

VYRIPLMDmtDocument_var VYRRbaImageDocSelector::GetImage() const { return m_selector->GetImage(); }

void VYRRbaImageDocSelector::SetImage(VYRIPLMDmtDocument* document, int) { m_selector->SetImage(document); }

// The argument is not used; the selector shows the catalog's text for this state as its
// placeholder.
void VYRRbaImageDocSelector::SetUndefinedImage(const void*) {
    m_selector->SetPlaceholder(SelectorText("Undefined"));
}

void VYRRbaImageDocSelector::SetUnresolvedImage(const void*) {
    m_selector->SetPlaceholder(SelectorText("Unresolved"));
}

void VYRRbaImageDocSelector::SetVisibleTextWidth(int characters) {
    // Without a line edit in the selector nothing happens. The width is that of 4 to 60 letters
    // 'x' in the edit's own font.
    if (auto* name = m_selector->Native()->findChild<QLineEdit*>())
        name->setMinimumWidth(name->fontMetrics().horizontalAdvance('x') * std::clamp(characters, 4, 60));
}

// VYRRbaColorRamp

namespace {

// The margin leaves room for a cursor at either end of the bar: its mark reaches 5 pixels to each
// side, and its outline a little further.
constexpr int kBarHeight = 22, kCursorHeight = 10, kMargin = 7;

} // namespace

/// Draws the ramp and turns the mouse into moves and colours of cursors.
class RampView : public QWidget {
public:
    explicit RampView(VYRRbaColorRamp* ramp) : m_ramp(ramp) {
        setMinimumSize(220, kBarHeight + kCursorHeight + 6);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return {260, kBarHeight + kCursorHeight + 6}; }

    /// Where a cursor stands, in the widget.
    QPointF CursorPoint(int index) const {
        // In a view 260 wide the bar begins at 7 and is 246 wide, so a cursor at 0.5 stands at
        // 130.
        return {Bar().left() + Bar().width() * m_ramp->GetCursorCoef(index), Bar().bottom() + 1.0};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bar = Bar();
        const std::vector<int> shown = Shown();
        // With no cursor shown the bar is plain grey in either mode. QGradient takes positions
        // from 0 to 1 only, which the ramp ensures wherever it stores one.
        if (m_ramp->GetMode() == kRampBlended || shown.empty()) {
            QLinearGradient blend(bar.topLeft(), bar.topRight());
            for (int index : shown)
                blend.setColorAt(m_ramp->GetCursorCoef(index), Color(index));
            painter.fillRect(bar, shown.empty() ? QBrush(Qt::gray) : QBrush(blend));
        } else {
            // Each colour holds from its cursor to the next.
            for (std::size_t at = 0; at < shown.size(); ++at) {
                // The first colour also fills the bar to its left and the last one to its right:
                // cursors at 0.2 and 0.6 paint 0 to 0.6 and 0.6 to 1. The extra half pixel below
                // closes the seams that antialiasing would leave between two fills.
                const double from = at == 0 ? 0 : m_ramp->GetCursorCoef(shown[at]);
                const double to = at + 1 < shown.size() ? m_ramp->GetCursorCoef(shown[at + 1]) : 1;
                painter.fillRect(QRectF(bar.left() + bar.width() * from, bar.top(),
                                        bar.width() * (to - from) + 0.5, bar.height()),
                                 Color(shown[at]));
            }
        }
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(bar);
        for (int index : shown) {
            const QPointF tip = CursorPoint(index);
            QPainterPath mark;
            mark.moveTo(tip);
            mark.lineTo(tip + QPointF(-kCursorHeight / 2.0, kCursorHeight));
            mark.lineTo(tip + QPointF(kCursorHeight / 2.0, kCursorHeight));
            mark.closeSubpath();
            painter.setBrush(Color(index));
            painter.setPen(QPen(index == m_pressed ? palette().color(QPalette::Highlight)
                                                   : palette().color(QPalette::WindowText),
                                1.5));
            painter.drawPath(mark);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // -1 when the press hits no cursor; the moves that follow then drag nothing.
        m_pressed = Nearest(event->position());
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // Turns the pixel into a fraction of the bar. Beyond its ends that is below 0 or above 1;
        // MoveCursor has it cut, and it also refuses a cursor that may not be dragged.
        if (m_pressed >= 0)
            m_ramp->MoveCursor(m_pressed,
                               static_cast<float>((event->position().x() - Bar().left()) / Bar().width()));
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        m_pressed = -1;
        update();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const int index = Nearest(event->position());
        // Tested before the dialog opens, so that no colour is asked for that RecolorCursor would
        // refuse.
        if (index < 0 || !m_ramp->GetCursorFlags(index)[kRampCursorRecolored])
            return;
        // Each colour picked shows at once; a cancelled choice gives the first colour back.
        const auto recolor = [this, index](const QColor& color) {
            m_ramp->RecolorCursor(index,
                                  {static_cast<float>(color.redF()), static_cast<float>(color.greenF()),
                                   static_cast<float>(color.blueF())});
        };
        const QColor opening = Color(index);
        OpenColorDialog(this, opening, recolor, [recolor, opening](bool accepted) {
            if (!accepted)
                recolor(opening);
        });
        // No cursor stays held once the dialog is open, so the button still down from the double
        // click drags nothing.
        m_pressed = -1;
    }

private:
    QRectF Bar() const { return QRectF(kMargin, 2, width() - 2 * kMargin, kBarHeight); }
    QColor Color(int index) const {
        const Text3DRGB color = m_ramp->GetCursorColor(index);
        return ToQColor({Unit(color.r), Unit(color.g), Unit(color.b)});
    }
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int index = 0; index < m_ramp->GetCursorCount(); ++index)
            if (m_ramp->GetCursorFlags(index)[kRampCursorShown])
                shown.push_back(index);
        // Ordered from left to right, as the fills need it; cursors at the same position keep the
        // order of their indexes.
        std::ranges::stable_sort(shown, {}, [this](int index) { return m_ramp->GetCursorCoef(index); });
        return shown;
    }
    /// The cursor under the point, or -1.
    int Nearest(QPointF point) const {
        int nearest = -1;
        double best = kCursorHeight;
        for (int index : Shown()) {
            const QPointF tip = CursorPoint(index);
            const double distance = std::abs(point.x() - tip.x());
            // The bar above a cursor counts as well as its mark, up to 10 pixels to either side.
            // With `<=` the later of two equally near cursors wins, which is the one painted on
            // top.
            if (point.y() >= Bar().top() && point.y() <= tip.y() + kCursorHeight + 2 && distance <= best) {
                best = distance;
                nearest = index;
            }
        }
        return nearest;
    }

    VYRRbaColorRamp* m_ramp;
    int m_pressed = -1;
};

VYRRbaColorRamp::VYRRbaColorRamp(VYRCommand* father, const VYRString& className, const VYRString& word,
                                 std::span<const VYRRbaCursorFlags> flags,
                                 std::span<const ColorCursor> cursors, int count, int mode)
    : VYRDialog(father, word + "Ramp", 0, new QWidget), m_mode(mode) {
    // A negative count keeps no cursor, and one beyond the span keeps the whole span. The cursors
    // are copied, so the caller's arrays may go afterwards.
    const std::size_t kept = std::min<std::size_t>(std::max(count, 0), cursors.size());
    m_cursors.assign(cursors.begin(), cursors.begin() + static_cast<std::ptrdiff_t>(kept));
    for (ColorCursor& cursor : m_cursors)
        cursor.position = Unit(cursor.position);
    m_flags.assign(flags.begin(), flags.begin() + static_cast<std::ptrdiff_t>(std::min(flags.size(), kept)));
    // One entry of flags for each cursor: surplus ones were cut above, missing ones are filled
    // with the default. GetCursorFlags tests an index against the cursor count alone and depends
    // on this.
    m_flags.resize(kept, VYRRbaCursorFlags{});
    auto* column = new QVBoxLayout(Native());
    column->setContentsMargins(0, 0, 0, 0);
    auto* view = new RampView(this);
    view->setObjectName("RampView");
    column->addWidget(view);
    Native()->setToolTip(PlainTooltip(VYRMsgCatalog::BuildMessage(className, word + "Ramp.Help")));
}

Text3DRGB VYRRbaColorRamp::GetCursorColor(int index) const {
    // An index out of range gives a default colour here, position 0 in GetCursorCoef and default
    // flags in GetCursorFlags; the setters ignore it.
    if (index < 0 || index >= GetCursorCount())
        return {};
    const ColorCursor& cursor = m_cursors[index];
    return {cursor.r, cursor.g, cursor.b};
}

float VYRRbaColorRamp::GetCursorCoef(int index) const {
    return index >= 0 && index < GetCursorCount() ? m_cursors[index].position : 0;
}

VYRRbaCursorFlags VYRRbaColorRamp::GetCursorFlags(int index) const {
    return index >= 0 && index < GetCursorCount() ? m_flags[index] : VYRRbaCursorFlags{};
}

void VYRRbaColorRamp::SetCursorColor(int index, Text3DRGB color) {
    if (index < 0 || index >= GetCursorCount())
        return;
    m_cursors[index].r = Unit(color.r);
    m_cursors[index].g = Unit(color.g);
    m_cursors[index].b = Unit(color.b);
    // An update of the parent also repaints the view that lies in it.
    Native()->update();
}

void VYRRbaColorRamp::SetCursorCoef(int index, float position) {
    if (index < 0 || index >= GetCursorCount())
        return;
    // A cursor stays between its neighbours in the order of their indexes.
    const float low = index > 0 ? m_cursors[index - 1].position : 0.f;
    const float high = index + 1 < GetCursorCount() ? m_cursors[index + 1].position : 1.f;
    // With cursors at 0.2, 0.5 and 0.8, moving the middle one to 0.9 leaves it at 0.8. The
    // constructor does not sort, so the neighbours may stand the other way round, and std::clamp
    // is undefined when its low end is above its high one; hence min and max.
    m_cursors[index].position = std::clamp(Unit(position), std::min(low, high), std::max(low, high));
    Native()->update();
}

// The user's way to move a cursor; SetCursorCoef, the program's way, asks for no flag and reports
// nothing.
void VYRRbaColorRamp::MoveCursor(int index, float position) {
    if (!GetCursorFlags(index)[kRampCursorDragged])
        return;
    const float before = GetCursorCoef(index);
    SetCursorCoef(index, position);
    // Compared after clamping, so pushing a cursor against its neighbour or the end of the bar
    // sends no report.
    if (GetCursorCoef(index) != before)
        Report(index, VYRRbaColorRampNotification::CursorMoved);
}

void VYRRbaColorRamp::RecolorCursor(int index, Text3DRGB color) {
    if (!GetCursorFlags(index)[kRampCursorRecolored])
        return;
    SetCursorColor(index, color);
    // Sent for each colour picked, and also when a cancelled dialog puts the first colour back, so
    // listeners end with the colour that the ramp shows.
    Report(index, VYRRbaColorRampNotification::ColorChanged);
}

void VYRRbaColorRamp::Report(int index, int code) {
    // Once the widget is ending, nothing more is sent to its listeners.
    if (!IsEnding())
        DispatchCallbacks(VYRRbaColorRampNotification::ClassName(),
                          VYRRbaColorRampNotification(this, index, code));
}
