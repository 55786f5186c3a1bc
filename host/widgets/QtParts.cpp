#include "host/widgets/QtParts.h"

#include "host/imaging/ImageServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>

#include <cmath>
#include <map>

namespace {

struct ButtonLook {
    QString text;
    QIcon icon;
    QDialogButtonBox::ButtonRole role;
};
/// By style and kind of button. It ends with Qt's application object, as its pixmaps must.
std::map<std::pair<QString, int>, ButtonLook>* g_buttonLooks = nullptr;

} // namespace

QPixmap ToQt(const VYRPixelImage* image) { return image ? QPixmap::fromImage(image->Native()) : QPixmap(); }

QPixmap SwatchPixmap(QColor color, QSize size, bool isFramed) {
    const QString key = QString("swatch %1 %2 %3 %4")
                            .arg(color.name(QColor::HexArgb))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(isFramed);
    QPixmap swatch;
    if (!QPixmapCache::find(key, &swatch)) {
        swatch = QPixmap(size);
        swatch.fill(color);
        if (isFramed)
            QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
        QPixmapCache::insert(key, swatch);
    }
    return swatch;
}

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

// Qt reads a standard button's icon from its files anew for each button that it makes, which costs a
// dialog more than the rest of its buttons; the first button of each kind lends its look to the next.
QPushButton* AddStandardButton(QDialogButtonBox* box, QDialogButtonBox::StandardButton kind) {
    if (!g_buttonLooks) {
        g_buttonLooks = new std::map<std::pair<QString, int>, ButtonLook>;
        qAddPostRoutine([] { delete std::exchange(g_buttonLooks, nullptr); });
    }
    const auto [entry, isNew] = g_buttonLooks->try_emplace({box->style()->name(), kind});
    if (isNew) {
        QDialogButtonBox model;
        if (box->style() != QApplication::style())
            model.setStyle(box->style());
        QPushButton* shown = model.addButton(kind);
        entry->second = {shown->text(), shown->icon(), model.buttonRole(shown)};
    }
    auto* button = new QPushButton(entry->second.icon, entry->second.text, box);
    box->addButton(button, entry->second.role);
    return button;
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
    SetValue(m_value, shown);
}

// Laying out a text costs more than comparing it, and editors show their values again and again.
void NumberEdit::SetValue(double value, const QString& text) {
    m_value = std::isfinite(value) ? value : 0;
    if (text != this->text())
        setText(text);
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
