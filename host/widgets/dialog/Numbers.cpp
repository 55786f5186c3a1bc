/*
 * Formats numbers as text and implements the field in which the classic controls edit them. A
 * NumberField keeps its value, range and step in the stored unit and converts only at the edge:
 * Show passes the value through VYRShownUnit::ToShown and VYRFormatNumber to the edit, and an
 * entered number comes back through FromShown into Take. Setters of the value, range, format or
 * unit end in Show, directly or through Take, so the text and the arrows follow m_value. They call
 * no onEntered; that is kept for the user's own entries and steps.
 */
#include "host/widgets/dialog/Numbers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <cctype>
#include <cmath>

// Looks at the first '%' alone and skips flags and width, so "%8.3f" gives notation 'f' with
// precision 3. A text without a '%', or with another letter such as the 'd' of "%d", leaves the
// format as it was.
void VYRNumberFormat::Read(std::string_view printfFormat) {
    const std::size_t percent = printfFormat.find('%');
    if (percent == std::string_view::npos)
        return;
    int digits = -1;
    for (std::size_t at = percent + 1; at < printfFormat.size(); ++at) {
        const char c = printfFormat[at];
        if (c == '.') {
            digits = 0;
            // Capped after each digit, so that a long run of digits stays at kMostDigits instead
            // of growing until the int overflows.
            while (at + 1 < printfFormat.size() &&
                   std::isdigit(static_cast<unsigned char>(printfFormat[at + 1])))
                digits = std::min(digits * 10 + (printfFormat[++at] - '0'), kMostDigits);
        } else if (c == 'f' || c == 'g' || c == 'e' || c == 'F' || c == 'G' || c == 'E') {
            notation = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Without a '.' the precision is 6, as in printf; a '.' with no digits after it means
            // 0.
            precision = digits >= 0 ? digits : 6;
            trimmed = false;
            return;
        } else if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-' && c != '+' && c != ' ') {
            return;
        }
    }
}

QString VYRFormatNumber(double value, const VYRNumberFormat& format) {
    if (!std::isfinite(value))
        value = 0;
    // For 'g' the precision counts significant digits, and a precision of 0 is taken as 1, as
    // printf does.
    const int precision = format.notation == 'g' ? std::max(format.precision, 1) : format.precision;
    QString text = QString::number(value, format.notation, precision);
    // With three decimals 2.5 goes from "2.500" to "2.5", and 2 from "2.000" over "2." to "2". The
    // test for a '.' protects whole numbers: without it "100" would shrink to "1".
    if (format.trimmed && format.notation == 'f' && text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    // "-0.00" says no more than "0.00".
    if (text.startsWith('-') && text.mid(1).toDouble() == 0)
        text.remove(0, 1);
    return text;
}

// `baseUnits` is the size of one shown unit in the stored one: with 0.001, a stored 0.025 shows as
// 25. A code that FindUnit does not know leaves the number as it is, here and in FromShown, so the
// two stay inverse.
double VYRShownUnit::ToShown(double value) const {
    const auto* unit = VYRDlgControl::FindUnit(code);
    return unit ? value / unit->baseUnits : value;
}

double VYRShownUnit::FromShown(double shown) const {
    const auto* unit = VYRDlgControl::FindUnit(code);
    return unit ? shown * unit->baseUnits : shown;
}

QString VYRShownUnit::Symbol() const {
    const auto* unit = VYRDlgControl::FindUnit(code);
    return unit ? QString::fromUtf8(unit->symbol) : QString();
}

namespace {

/// A small arrow beside a number, smaller than a tool button would be.
class ArrowButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override { return {16, 11}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

QToolButton* Arrow(QWidget* parent, Qt::ArrowType type, const char* name) {
    auto* button = new ArrowButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    // While the arrow is held down, `clicked` repeats, and each repeat is one step.
    button->setAutoRepeat(true);
    button->setFixedSize(16, 11);
    // Pressing an arrow leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

NumberField::NumberField()
    : m_edit(new NumberEdit(this)), m_up(Arrow(this, Qt::UpArrow, "Up")),
      m_down(Arrow(this, Qt::DownArrow, "Down")), m_unitLabel(new QLabel(this)) {
    m_edit->setObjectName("Number");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    row->addWidget(m_edit, 1);
    row->addLayout(arrows);
    row->addWidget(m_unitLabel);
    m_unitLabel->hide();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_edit->onEntered = [this] {
        // The text is in the shown unit while the range is in the stored one, so the number is
        // converted before Take clamps it. Take also rewrites the text, so an entry beyond the
        // range turns into the nearest end.
        Take(m_unit.FromShown(m_edit->Value()));
        if (onEntered)
            onEntered();
    };
    const auto step = [this](int direction) {
        // The step counts in the stored unit: a step of 0.001 moves a text shown in thousandths by
        // 1. Take comes before `onEntered`, so the listener reads the new value.
        Take(m_value + direction * m_step);
        if (onEntered)
            onEntered();
    };
    QObject::connect(m_up, &QToolButton::clicked, [step] { step(1); });
    QObject::connect(m_down, &QToolButton::clicked, [step] { step(-1); });
    SetCharacters(6);
    Show();
}

// A range that is not finite or not in order is ignored whole, its step included; a step that is
// not positive keeps the former one. The present value is brought into the new range: 12 becomes
// 10 in 0 to 10.
void NumberField::SetRange(double minimum, double maximum, double step) {
    if (!VYRIsRange(minimum, maximum))
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    if (std::isfinite(step) && step > 0)
        m_step = step;
    Take(m_value);
}

void NumberField::SetPrecision(int digits) {
    // Replaces the whole format, also the notation that an earlier SetFormat has read.
    m_format = VYRNumberFormat::WithPrecision(digits);
    Show();
}

void NumberField::SetFormat(const VYRString& format) {
    m_format.Read(format);
    Show();
}

void NumberField::SetCharacters(int characters) { m_edit->SetCharacterWidth(std::max(characters, 3)); }

void NumberField::SetUnit(int unit) {
    m_unit.code = unit;
    m_unitLabel->setText(m_unit.Symbol());
    // A unit without a symbol hides its label, which then takes no room in the row.
    m_unitLabel->setHidden(m_unit.Symbol().isEmpty());
    Show();
}

void NumberField::SetValue(double value) {
    // What is not finite becomes the number of the range nearest to 0, such as 5 in a range from 5
    // to 10.
    Take(std::isfinite(value) ? value : std::clamp(0.0, m_minimum, m_maximum));
}

void NumberField::Take(double value) {
    // std::clamp would let a NaN through, because each comparison with it is false; hence the test
    // before it. m_value therefore stays finite and in the range.
    m_value = std::clamp(std::isfinite(value) ? value : m_minimum, m_minimum, m_maximum);
    Show();
}

void NumberField::Show() {
    const double shown = m_unit.ToShown(m_value);
    m_edit->SetValue(shown, VYRFormatNumber(shown, m_format));
    // At an end of the range the arrow that leads beyond it is disabled.
    m_up->setEnabled(m_value < m_maximum);
    m_down->setEnabled(m_value > m_minimum);
}
