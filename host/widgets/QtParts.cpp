#include "host/widgets/QtParts.h"

#include "host/imaging/ImageServices.h"

#include <QKeyEvent>
#include <QPixmapCache>

#include <cmath>

QPixmap ToQt(const VYRPixelImage* image) { return image ? QPixmap::fromImage(image->Native()) : QPixmap(); }

QString PlainTooltip(const VYRUnicodeString& text) {
    const QString plain = ToQt(text);
    return plain.contains('<') ? "<qt>" + plain.toHtmlEscaped() + "</qt>" : plain;
}

QIcon IconNamed(const VYRString& name) {
    const QString key = "icon " + ToQt(name);
    QPixmap pixmap;
    if (VYRUnicodeString path;
        !QPixmapCache::find(key, &pixmap) && Succeeded(VYRRbaImageServices::RetrieveIconPath(name, path))) {
        pixmap = ToQt(VYRPixelImage::CreateFromFile(path));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit("0", parent) {
    setAlignment(Qt::AlignRight);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void NumberEdit::SetValue(double value) {
    m_value = std::isfinite(value) ? value : 0;
    QString shown = QString::number(m_value, 'g', m_characters);
    for (int digits = m_characters - 1; digits >= 1 && shown.size() > m_characters; --digits)
        shown = QString::number(m_value, 'g', digits);
    setText(shown);
    setCursorPosition(0);
}

void NumberEdit::SetCharacterWidth(int characters) {
    constexpr int kSignAndExponent = 3;
    m_characters = characters + kSignAndExponent;
    updateGeometry();
}

QSize NumberEdit::sizeHint() const {
    constexpr int kFrame = 6;
    return {fontMetrics().horizontalAdvance('0') * m_characters + kFrame, QLineEdit::sizeHint().height()};
}

std::optional<double> NumberEdit::Parse(QString text) {
    bool isNumber = false;
    const double value = text.replace(',', '.').toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the field: passed on, it would press the dialog's OK button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Enter();
    else
        QLineEdit::keyPressEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A field also loses the focus when its dialog is cancelled; what it holds then must not be written.
    if (isVisible() && event->reason() != Qt::PopupFocusReason)
        Enter();
}

void NumberEdit::Enter() {
    if (!isModified())
        return;
    const auto entered = Parse(text());
    SetValue(entered.value_or(m_value));
    if (entered && onEntered)
        onEntered();
}
