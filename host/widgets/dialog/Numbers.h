#pragma once

#include "host/widgets/QtParts.h"
#include "host/widgets/dialog/Controls.h"

#include <QWidget>

#include <cmath>

class QLabel;
class QToolButton;

// The number fields of the classic controls. Only the host's sources include this file.

/// Whether a control takes that range: both ends finite and in order. It ignores any other.
inline bool VYRIsRange(double minimum, double maximum) {
    return std::isfinite(minimum) && std::isfinite(maximum) && minimum <= maximum;
}

/// The text of a number in a format; what is not finite shows as 0.
QString VYRFormatNumber(double value, const VYRNumberFormat& format);

/// A value held in metres or radians and shown in a unit.
struct VYRShownUnit {
    int code = VYRDlgControl::None;
    double ToShown(double value) const;
    double FromShown(double shown) const;
    QString Symbol() const;
};

/// A field for one finite number in a range, with arrows that step it and the unit's symbol after it.
/// It calls `onEntered` when the user has entered or stepped a value.
class NumberField : public QWidget {
public:
    std::function<void()> onEntered;

    NumberField();
    void SetRange(double minimum, double maximum, double step);
    void SetPrecision(int digits);
    void SetFormat(const VYRString& format);
    void SetCharacters(int characters);
    void SetUnit(int unit);
    /// In metres or radians. Brought into the range; what is not finite counts as 0, or the minimum.
    void SetValue(double value);
    double Value() const { return m_value; }

private:
    void Take(double value);
    void Show();

    NumberEdit* m_edit;
    QToolButton *m_up, *m_down;
    QLabel* m_unitLabel;
    double m_minimum = -1e300, m_maximum = 1e300, m_step = 1, m_value = 0;
    VYRNumberFormat m_format{3, 'f', true};
    VYRShownUnit m_unit;
};
