#pragma once

#include "host/imaging/PixelImage.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLineEdit>

#include <functional>

// The Qt pieces from which both toolkits are made. Only the host's sources include this file.

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline QSize ToQt(VYRSize size) { return {size.width, size.height}; }
inline QColor ToQt(VYRRgba color) { return {color.r, color.g, color.b, color.a}; }
/// A null pixmap for null.
QPixmap ToQt(const VYRPixelImage* image);
/// A swatch of that colour, framed when `isFramed`. The same colour and size give the same pixmap: Qt
/// keeps in its pixmap cache each pixmap that an icon has drawn, so that a new one at every edition would
/// pile up there.
QPixmap SwatchPixmap(QColor color, QSize size, bool isFramed = true);

/// A tooltip that shows the text as it is, though a file name may look like markup.
QString PlainTooltip(const VYRUnicodeString& text);

/// One of the host's icons, read once; a null icon when there is none of that name.
QIcon IconNamed(const VYRString& name);

/// Adds one of Qt's standard buttons to the box, with its usual text, icon and role; the box owns it.
/// `QDialogButtonBox::button` does not find it, but the box's signals come from it.
QPushButton* AddStandardButton(QDialogButtonBox* box, QDialogButtonBox::StandardButton kind);

/// A field for one finite number. It takes a point or a comma in any locale, and puts its value back
/// when the user enters anything else.
class NumberEdit : public QLineEdit {
public:
    /// Called when the user has entered a number, with Enter or by leaving the field.
    std::function<void()> onEntered;

    explicit NumberEdit(QWidget* parent = nullptr);
    double Value() const { return m_value; }
    /// Shows 0 for what is not finite.
    void SetValue(double value);
    /// The same, in that text.
    void SetValue(double value, const QString& text);
    /// The field is at least as wide as this many characters, and shows as many digits as fit.
    void SetCharacterWidth(int characters);
    QSize sizeHint() const override;

    /// Nothing when the text is not a finite number.
    static std::optional<double> Parse(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Enter();

    double m_value = 0;
    int m_characters = 6;
};
