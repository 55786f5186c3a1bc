/*
 * Wraps Qt widgets as controls of the host. Each constructor hands a new Qt widget to the base
 * class, the other methods reach it through `NativeAs`, and the user's actions leave through
 * `Emit`. The buttons share one constructor, which connects the click whatever the Qt class; check
 * boxes and radio buttons build on it. Setting a check, a slider's value or a combo's line from
 * code sends no notification.
 */
#include "host/widgets/immersive/Controls.h"

#include "host/widgets/QtParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

namespace {

class ToolButton : public QToolButton {
public:
    std::function<void()> onDoubleClick;
    QColor swatch;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // Qt's own handling treats the second press as a press, so a plain double click sends
        // `Click`, `DoubleClick`, then `Click` again on release.
        QToolButton::mouseDoubleClickEvent(event);
        if (onDoubleClick)
            onDoubleClick();
    }
    void paintEvent(QPaintEvent* event) override {
        QToolButton::paintEvent(event);
        // A default `QColor` is invalid, so a button that was never given a colour looks like any
        // tool button.
        if (!swatch.isValid())
            return;
        QPainter painter(this);
        painter.setOpacity(isEnabled() ? 1 : 0.4);
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(swatch);
        // The outline reaches one pixel beyond the rectangle's width and height, hence 4 against
        // 3. On a button of 30 by 22 the rectangle is 23 by 15 at (3, 3); the drawing covers 24 by
        // 16 and leaves 3 pixels on each side.
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
};

} // namespace

VYRVidGPLabel::VYRVidGPLabel(VYRCommand* father, VYRString name, const VYRUnicodeString& text, int textHeight)
    : VYRVidWidget(father, std::move(name), new QLabel) {
    // At the usual height no font is set, so the label goes on following its parent's font.
    if (textHeight != kTextHeight) {
        QFont font;
        font.setPixelSize(textHeight);
        Native()->setFont(font);
    }
    // Left to itself, Qt guesses the format, and a text with tags in it would be shown as markup.
    NativeAs<QLabel>()->setTextFormat(Qt::PlainText);
    SetText(text);
}

void VYRVidGPLabel::SetText(const VYRUnicodeString& text) { NativeAs<QLabel>()->setText(ToQt(text)); }

VYRVidGPSquare::VYRVidGPSquare(VYRCommand* father, VYRString name, VYRSize size)
    : VYRVidWidget(father, std::move(name), new QLabel) {
    // The size must be fixed before `SetTexture`, which asks the icon for a pixmap of the widget's
    // present size.
    Native()->setFixedSize(ToQt(size));
    // The mouse goes to whatever lies beneath, as if the square weren't there.
    Native()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // An image of another size is stretched to fill the square, without keeping its proportions.
    NativeAs<QLabel>()->setScaledContents(true);
}

void VYRVidGPSquare::SetTexture(const VYRString& iconName) {
    NativeAs<QLabel>()->setPixmap(IconNamed(iconName).pixmap(Native()->size()));
}

void VYRVidGPSquare::SetPixelImage(const VYRPixelImage* image) { NativeAs<QLabel>()->setPixmap(ToQt(image)); }

VYRVidCtlButton::VYRVidCtlButton(VYRCommand* father, VYRString name, QWidget* button)
    : VYRVidWidget(father, std::move(name), button) {
    // Qt sends `clicked` for a click and not for `setChecked`. For a button that can be checked it
    // comes after the change, so a handler of `Click` already reads the new state.
    QObject::connect(NativeAs<QAbstractButton>(), &QAbstractButton::clicked, [this] { Emit(Click); });
    // `ToolButton` has no `Q_OBJECT`, so `qobject_cast` couldn't tell it from a plain tool button.
    // The other kinds send no `DoubleClick`.
    if (auto* tool = dynamic_cast<ToolButton*>(button))
        tool->onDoubleClick = [this] { Emit(DoubleClick); };
}

VYRVidCtlButton* VYRVidCtlButton::CreateButton(VYRCommand* father, VYRString name) {
    auto* button = new ToolButton;
    button->setFixedSize(30, 22);
    return new VYRVidCtlButton(father, std::move(name), button);
}

VYRVidCtlButton* VYRVidCtlButton::CreateThumbnail(VYRCommand* father, VYRString name, const VYRString& icon,
                                                  VYRSize iconSize) {
    auto* button = new ToolButton;
    button->setAutoRaise(true);
    button->setIconSize(ToQt(iconSize));
    button->setIcon(IconNamed(icon));
    return new VYRVidCtlButton(father, std::move(name), button);
}

VYRVidCtlButton* VYRVidCtlButton::CreatePushButton(VYRCommand* father, VYRString name,
                                                   const VYRUnicodeString& label) {
    return new VYRVidCtlButton(father, std::move(name), new QPushButton(ToQt(label)));
}

void VYRVidCtlButton::SetIcon(const VYRString& iconName) {
    NativeAs<QAbstractButton>()->setIcon(IconNamed(iconName));
}

void VYRVidCtlButton::SetImage(const VYRPixelImage* image) {
    NativeAs<QAbstractButton>()->setIcon(ToQt(image));
}

void VYRVidCtlButton::SetBackgroundColor(VYRRgba color) {
    // Push buttons, check boxes and radio buttons have no swatch and ignore the colour.
    if (auto* button = dynamic_cast<ToolButton*>(Native())) {
        button->swatch = QColor(color.r, color.g, color.b);
        // The swatch is a plain field that Qt doesn't watch, so the repaint has to be asked for.
        button->update();
    }
}

VYRVidCtlCheckBox::VYRVidCtlCheckBox(VYRCommand* father, VYRString name, const VYRUnicodeString& label)
    : VYRVidCtlButton(father, std::move(name), new QCheckBox(ToQt(label))) {}

bool VYRVidCtlCheckBox::IsChecked() const { return NativeAs<QAbstractButton>()->isChecked(); }

void VYRVidCtlCheckBox::SetChecked(bool checked) { NativeAs<QAbstractButton>()->setChecked(checked); }

VYRVidCtlRadioButton::VYRVidCtlRadioButton(VYRCommand* father, VYRString name, const VYRUnicodeString& label)
    : VYRVidCtlCheckBox(father, std::move(name), new QRadioButton(ToQt(label))) {
    // Qt would otherwise uncheck the other radio buttons of the same parent. With this off, a
    // click on a checked button unchecks it, and whoever owns a group must keep it to one choice
    // through `SetChecked`.
    NativeAs<QRadioButton>()->setAutoExclusive(false);
}

VYRVidCtlSlider::VYRVidCtlSlider(VYRCommand* father, VYRString name, Range range)
    : VYRVidWidget(father, std::move(name), new QSlider(Qt::Horizontal)) {
    auto* slider = NativeAs<QSlider>();
    slider->setRange(range.minimum, range.maximum);
    slider->setSingleStep(range.singleStep);
    slider->setPageStep(range.pageStep);
    slider->setMinimumWidth(60);
    // Connected after the range is set: a range from 10 to 20 moves the value from 0 to 10, which
    // would otherwise send `ValueChanged` during construction.
    QObject::connect(slider, &QSlider::valueChanged, [this] { Emit(ValueChanged); });
}

int VYRVidCtlSlider::GetValue() const { return NativeAs<QSlider>()->value(); }

void VYRVidCtlSlider::SetValue(int value) {
    // `valueChanged` also fires for changes made by code, so it is held back here; the slider
    // still repaints.
    const QSignalBlocker silence(Native());
    NativeAs<QSlider>()->setValue(value);
}

VYRVidCtlEditor::VYRVidCtlEditor(VYRCommand* father, VYRString name, int characterWidth)
    : VYRVidWidget(father, std::move(name), new NumberEdit) {
    NativeAs<NumberEdit>()->SetCharacterWidth(characterWidth);
    NativeAs<NumberEdit>()->onEntered = [this] { Emit(EditModify); };
}

double VYRVidCtlEditor::GetValue() const { return NativeAs<NumberEdit>()->Value(); }

void VYRVidCtlEditor::SetValue(double value) { NativeAs<NumberEdit>()->SetValue(value); }

VYRVidCtlLineEditor::VYRVidCtlLineEditor(VYRCommand* father, VYRString name, int characterWidth)
    : VYRVidWidget(father, std::move(name), new NumberEdit) {
    NativeAs<NumberEdit>()->SetCharacterWidth(characterWidth);
    NativeAs<NumberEdit>()->setReadOnly(true);
    // Tab passes over the field, but a click still gives it the focus, so its text can be selected
    // and copied.
    Native()->setFocusPolicy(Qt::ClickFocus);
}

void VYRVidCtlLineEditor::SetText(const VYRUnicodeString& text) {
    // Goes through the `QLineEdit` base, so any text is shown as given and not only a number.
    NativeAs<QLineEdit>()->setText(ToQt(text));
}

VYRVidCtlImageAndLabelCombo::VYRVidCtlImageAndLabelCombo(VYRCommand* father, VYRString name,
                                                         int maximumVisibleLines)
    : VYRVidWidget(father, std::move(name), new QComboBox) {
    NativeAs<QComboBox>()->setMaxVisibleItems(maximumVisibleLines);
    // `activated` answers the user alone, and also when the line already selected is chosen again;
    // `SetSelect` therefore stays silent.
    QObject::connect(NativeAs<QComboBox>(), &QComboBox::activated, [this] { Emit(ComboSelect); });
}

void VYRVidCtlImageAndLabelCombo::AppendLine(const VYRUnicodeString& label, const VYRString& iconName) {
    // Qt selects the first line added to an empty combo. Putting back the index from before, -1 in
    // that case, keeps the combo without a selection until someone makes one.
    const int selected = GetSelect();
    NativeAs<QComboBox>()->addItem(iconName.empty() ? QIcon() : IconNamed(iconName), ToQt(label));
    SetSelect(selected);
}

int VYRVidCtlImageAndLabelCombo::GetLineCount() const { return NativeAs<QComboBox>()->count(); }

VYRUnicodeString VYRVidCtlImageAndLabelCombo::GetLabel(int line) const {
    return NativeAs<QComboBox>()->itemText(line).toStdString();
}

// Gives -1 when no line is selected; `SetSelect` takes the same value to clear the selection.
int VYRVidCtlImageAndLabelCombo::GetSelect() const { return NativeAs<QComboBox>()->currentIndex(); }

void VYRVidCtlImageAndLabelCombo::SetSelect(int line) { NativeAs<QComboBox>()->setCurrentIndex(line); }
