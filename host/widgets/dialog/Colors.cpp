/*
 * Keeps one colour for the whole application and lets the user edit it. A pick in the panel's
 * embedded editor goes through the panel to the manager, which stores it and then tells its
 * subscribers. The panel remembers the colour found at its construction, so that closing by
 * anything but OK can put it back. The dialog at the end is independent of the manager: it only
 * records which of two answers is chosen, and has none until its choices are built.
 */
#include "host/widgets/dialog/Colors.h"

#include "host/core/Catalogs.h"
#include "host/widgets/QtParts.h"
#include "host/widgets/dialog/Numbers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QColorDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

float Unit(float component) { return std::isfinite(component) ? std::clamp(component, 0.f, 1.f) : 0.f; }

} // namespace

// VYRColorManager

VYRColorManager* VYRColorManager::GetColorManager() {
    // Tested on each call, so callers get null again once the application object is gone, although
    // the static manager lives until the process exits.
    if (!QCoreApplication::instance())
        return nullptr;
    static VYRColorManager manager;
    return &manager;
}

void VYRColorManager::SetCurrentColor(float r, float g, float b) { m_current = {Unit(r), Unit(g), Unit(b)}; }

void VYRColorManager::GetCurrentColor(float& r, float& g, float& b) const {
    r = m_current[0];
    g = m_current[1];
    b = m_current[2];
}

// The colour is stored before the callbacks run, so a subscriber that reads the current colour
// sees the new one. `SetCurrentColor` alone announces nothing.
void VYRColorManager::PickColor(float r, float g, float b) {
    SetCurrentColor(r, g, b);
    DispatchCallbacks(NEW_COLOR_CHANGED, VYRNotification());
}

// VYRVisColorEditorPanel

namespace {

/// Qt's colour picker without its buttons, above three fields for the components from 0 to 1. What is
/// not a finite number is refused, in any locale; a number outside 0 to 1 is brought into it.
class ColorEditor : public QWidget {
public:
    std::function<void(std::array<float, 3>)> onPick;
    /// Enter and Escape reach the embedded picker, which would close itself alone.
    std::function<void(bool accepted)> onFinished;

    explicit ColorEditor(std::array<float, 3> color) {
        // A `QDialog` is a window even when it has a parent; plain widget flags let the layout
        // hold it. The platform's native picker could not be embedded, hence the option below.
        m_picker->setWindowFlags(Qt::Widget);
        m_picker->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        m_picker->setObjectName("ColorPicker");
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_picker);
        auto* fields = new QHBoxLayout;
        column->addLayout(fields);
        static constexpr const char* kNames[] = {"Red", "Green", "Blue"};
        for (int component = 0; component < 3; ++component) {
            auto* label = new QLabel(
                ToQt(VYRMsgCatalog::BuildMessage("VYRVisColorEditorPanel", kNames[component])), this);
            auto* field = new NumberEdit(this);
            field->setObjectName(kNames[component]);
            field->SetCharacterWidth(4);
            label->setBuddy(field);
            fields->addWidget(label);
            fields->addWidget(field);
            fields->addSpacing(8);
            m_fields[component] = field;
            // Starts from the full colour rather than from the texts, so the other two components
            // don't lose what the three shown digits leave out. Entering 3 for green gives 1 and
            // keeps red and blue.
            field->onEntered = [this, component] {
                std::array<float, 3> picked = m_color;
                picked[component] = Unit(static_cast<float>(m_fields[component]->Value()));
                Pick(picked);
            };
        }
        fields->addStretch();
        // Needs all three fields in place, since it writes to each of them.
        Show(color);
        // The dialog has hidden itself by the time it emits `finished`, so it is shown again and
        // the owner decides what closes.
        QObject::connect(m_picker, &QDialog::finished, this, [this](int result) {
            m_picker->show();
            onFinished(result == QDialog::Accepted);
        });
        QObject::connect(m_picker, &QColorDialog::currentColorChanged, this, [this](const QColor& picked) {
            if (!m_showing)
                Pick({static_cast<float>(picked.redF()), static_cast<float>(picked.greenF()),
                      static_cast<float>(picked.blueF())});
        });
    }

private:
    // Calls `onPick` without testing it, so the owner must set both callbacks before the user can
    // act. The constructor uses `Show` alone for that reason.
    void Pick(std::array<float, 3> color) {
        Show(color);
        onPick(color);
    }
    void Show(std::array<float, 3> color) {
        m_color = color;
        // Setting the picker's colour emits `currentColorChanged`; without this flag that would
        // call `Pick`, which calls `Show` again, and would report the program's own change as a
        // pick.
        m_showing = true;
        m_picker->setCurrentColor(QColor::fromRgbF(color[0], color[1], color[2]));
        m_showing = false;
        for (int component = 0; component < 3; ++component) {
            m_fields[component]->SetValue(color[component]);
            // Written after the value, so that 0.5 reads 0.500.
            m_fields[component]->setText(QString::number(color[component], 'f', 3));
        }
    }

    QColorDialog* m_picker = new QColorDialog(this);
    std::array<NumberEdit*, 3> m_fields{};
    std::array<float, 3> m_color{};
    bool m_showing = false;
};

} // namespace

VYRVisColorEditorPanel::VYRVisColorEditorPanel(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDlgDialog(father, name, style | kDlgOkButton | kDlgCancelButton) {
    // Without a manager the opening colour stays black and picks go nowhere.
    VYRColorManager* manager = VYRColorManager::GetColorManager();
    if (manager)
        manager->GetCurrentColor(m_opening[0], m_opening[1], m_opening[2]);
    auto* editor = new ColorEditor(m_opening);
    // Once closing has begun a late pick is dropped, as it would overwrite the colour just
    // restored.
    editor->onPick = [this](std::array<float, 3> color) {
        if (VYRColorManager* colors = VYRColorManager::GetColorManager(); colors && !m_closing)
            colors->PickColor(color[0], color[1], color[2]);
    };
    // Enter and Escape take the same path as the buttons: the notification goes out and the
    // callbacks below close the panel.
    editor->onFinished = [this](bool accepted) { Emit(accepted ? DiaOK : DiaCANCEL); };
    // The cast is unchecked: the dialog's layout must be a box layout. The editor goes in first
    // and its stretch takes the spare height.
    static_cast<QBoxLayout*>(Native()->layout())->insertWidget(0, editor, 1);
    SetTitle(VYRMsgCatalog::BuildMessage("VYRVisColorEditorPanel", "Title"));
    SetDefaultButton(kDlgOkButton);
    AddAnalyseNotificationCB(this, DiaOK, [this] { Close(DiaOK); });
    AddAnalyseNotificationCB(this, DiaCANCEL, [this] { Close(DiaCANCEL); });
    AddAnalyseNotificationCB(this, WindClose, [this] { Close(WindClose); });
}

// Runs once. After OK, a second notification such as `WindClose` would otherwise put the opening
// colour back. The restoring is silent: `NEW_COLOR_CHANGED` is not sent for it.
void VYRVisColorEditorPanel::Close(VYREvent notification) {
    if (m_closing)
        return;
    m_closing = true;
    if (VYRColorManager* manager = VYRColorManager::GetColorManager(); manager && notification != DiaOK)
        manager->SetCurrentColor(m_opening[0], m_opening[1], m_opening[2]);
    RequestDelayedDestruction();
}

// VYRRbaLockColorDlg

VYRRbaLockColorDlg::VYRRbaLockColorDlg(VYRCommand* father, int link, unsigned style)
    : VYRDlgDialog(father, "VYRRbaLockColorDlg", style | kDlgOkButton | kDlgCancelButton), m_link(link) {}

// Level 0 is this class; a higher level is passed to the base one lower, so 1 here is the base's
// 0.
VYRString VYRRbaLockColorDlg::GetResourceFilename(int level) const {
    return level <= 0 ? "VYRRbaLockColorDlg" : VYRDlgDialog::GetResourceFilename(level - 1);
}

namespace {

/// One of the answers, which the dialog keeps apart from the others.
class Choice : public VYRDialog {
public:
    Choice(VYRCommand* father, const VYRString& name) : VYRDialog(father, name, 0, new QRadioButton) {}
    QRadioButton* Radio() const { return NativeAs<QRadioButton>(); }

protected:
    void ShowTitle(const VYRUnicodeString& title) override { Radio()->setText(ToQt(title)); }
};

} // namespace

void VYRRbaLockColorDlg::Build() {
    // Any link other than `DiffuseWithSpecular`, even an unknown number, asks about ambient and
    // diffuse.
    const bool ambient = m_link != DiffuseWithSpecular;
    const Answer choices[] = {ambient ? Ambient : Diffuse, ambient ? Diffuse : Specular};
    // Indexed by `Answer`, which starts at 1, so the first entry is only a filler.
    static constexpr const char* kNames[] = {"", "AmbientChoice", "DiffuseChoice", "SpecularChoice"};
    auto* question = new VYRDlgLabel(this, ambient ? "AmbientDiffuseQuestion" : "DiffuseSpecularQuestion");
    question->SetGridConstraints(0, 0, 1, 1, kDlgLeft | kDlgTop);
    auto* group = new QButtonGroup(Native());
    for (int row = 1; const Answer choice : choices) {
        auto* button = new Choice(this, kNames[choice]);
        // The answer itself is the button's id, so `idClicked` delivers it without a lookup.
        group->addButton(button->Radio(), choice);
        button->SetGridConstraints(row++, 0, 1, 1, kDlgLeft | kDlgTop);
    }
    // Checking a button from code emits no `idClicked`, so the answer is set by hand. Link 2
    // offers 2 and 3 and starts with 2.
    m_answer = choices[0];
    group->button(m_answer)->setChecked(true);
    QObject::connect(group, &QButtonGroup::idClicked, Native(), [this](int id) { m_answer = id; });
    SetDefaultButton(kDlgOkButton);
}
