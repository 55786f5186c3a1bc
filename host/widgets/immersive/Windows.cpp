/*
 * Builds floating windows on QDialog: a plain window, a dialog that adds a row of standard
 * buttons, and a message box that fills such a dialog with an icon and two texts. Closing by the
 * user reaches Window::reject, whose callback emits CloseNotification and then calls AutoClose. A
 * button emits its own event instead and, unless it is Apply, ends in the same AutoClose, which
 * does nothing for a window without that option.
 */
#include "host/widgets/immersive/Windows.h"

#include "host/core/Catalogs.h"
#include "host/widgets/QtParts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QPushButton>

namespace {

/// Leaves it to its wrapper what closing means.
class Window : public QDialog {
public:
    std::function<void()> onClose;
    // Qt routes Escape and the close control of a visible dialog through here. The base version is
    // not called, so nothing hides the dialog by itself, and onClose must be set before either can
    // happen: an empty std::function throws when called.
    void reject() override { onClose(); }
};

} // namespace

VYRVidFraWindow::VYRVidFraWindow(VYRCommand* father, VYRString name, const VYRUnicodeString& title,
                                 Options options)
    : VYRVidContainer(father, std::move(name), new Window), m_autoClose(options.autoClose) {
    BecomeWindow();
    auto* window = NativeAs<Window>();
    window->setWindowTitle(ToQt(title));
    window->setModal(options.modal);
    window->setWindowFlag(Qt::WindowMinimizeButtonHint, options.minimizable);
    if (const auto* main = qobject_cast<QMainWindow*>(window->parentWidget());
        options.aside && main && main->centralWidget()) {
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        // An explicit position also keeps QDialog from centring the window on its parent. With the
        // central widget's corner at (100, 80) on the screen, the window goes to (112, 92).
        window->move(main->centralWidget()->mapToGlobal(QPoint(12, 12)));
    }
    window->setAcceptDrops(true);
    window->onClose = [this] {
        Emit(CloseNotification);
        AutoClose();
    };
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(6, 6, 6, 6);
    // SetFixedSize holds the window at its layout's size hint, so it follows its content and a
    // SetSize does not last.
    if (!options.resizable)
        column->setSizeConstraint(QLayout::SetFixedSize);
    SetPlace(column);
}

void VYRVidFraWindow::SetIconName(const VYRString& iconName) { Native()->setWindowIcon(IconNamed(iconName)); }

void VYRVidFraWindow::SetSize(VYRSize size) { Native()->resize(ToQt(size)); }

// Hidden rather than iconified, which many desktops would do to the main window as well.
void VYRVidFraWindow::SetMinimized(bool minimized) {
    // Moving the window to where it already is marks it as placed, so QDialog does not centre it
    // again when it comes back.
    if (minimized)
        Native()->move(Native()->pos());
    Native()->setVisible(!minimized && IsVisible() && !IsEnding());
}

void VYRVidFraWindow::AutoClose() {
    if (!m_autoClose)
        return;
    Emit(BoxDestructionRequest);
    RequestDelayedDestruction();
}

VYRVidFraDialog::VYRVidFraDialog(VYRCommand* father, VYRString name, const VYRUnicodeString& title,
                                 unsigned buttons, Options options)
    : VYRVidFraWindow(father, std::move(name), title, options) {
    struct Standard {
        unsigned bit;
        const char* name;
        VYREvent event;
    };
    auto* row = new QHBoxLayout;
    static_cast<QBoxLayout*>(Native()->layout())->addLayout(row);
    row->addStretch();
    // The buttons stand in this order whatever their bits. A mask of 18 is OK (2) and Cancel (16);
    // 18 & 128 is 0, so Apply is skipped.
    for (const Standard standard : {Standard{kButtonOk, "OK", Accept},
                                    {kButtonApply, "Apply", Apply},
                                    {kButtonCancel, "Cancel", Reject}}) {
        if (!(buttons & standard.bit))
            continue;
        auto* button = VYRVidCtlButton::CreatePushButton(
            this, standard.name, VYRMsgCatalog::BuildMessage("VYRVidControls", standard.name));
        row->addWidget(button->Native());
        static_cast<QPushButton*>(button->Native())->setDefault(standard.bit == kButtonOk);
        // The entry is captured by value, because the callback runs long after the loop variable
        // is gone.
        AddAnalyseNotificationCB(button, VYRVidCtlButton::Click, [this, standard] {
            Emit(standard.event);
            if (standard.bit != kButtonApply)
                AutoClose();
        });
    }
}

VYRVidFraMessageBox::VYRVidFraMessageBox(VYRCommand* father, VYRString name, const VYRUnicodeString& title,
                                         const VYRUnicodeString& text,
                                         const VYRUnicodeString& informativeText)
    : VYRVidFraDialog(father, std::move(name), title, kButtonOk | kButtonCancel,
                      {.autoClose = true, .modal = true}) {
    auto* grid = new VYRVidLayGrid(this, "Message");
    grid->SetCellSpacing(6);
    auto* icon = new VYRVidGPSquare(grid, "Icon", {40, 40});
    icon->SetTexture("VYRRbaWarning_20x20.png");
    grid->SetConstraints(icon, {0, 0, 1, 2}, kAttachTop);
    grid->SetConstraints(new VYRVidGPLabel(grid, "Text", text, 15), {1, 0});
    grid->SetConstraints(new VYRVidGPLabel(grid, "InformativeText", informativeText), {1, 1});
    SetApplicativeWidget(grid);
}
