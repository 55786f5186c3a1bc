/*
 * Runs the material editor as a command: it obtains an edition for the element's domain, docks the
 * edition's selector boxes, and then waits for the user. The dock knows nothing of the edition; it
 * only emits Accept or Reject, and the command answers by validating and committing, or by
 * cancelling. The command ends itself after a successful commit, after a cancel, or when it cannot
 * start.
 */
#include "host/frame/MaterialEditor.h"

#include "host/core/Catalogs.h"
#include "host/core/Dictionary.h"
#include "host/frame/PanelManager.h"
#include "host/widgets/Notify.h"
#include "host/widgets/QtParts.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>

namespace {

VYRUnicodeString Text(const char* key) { return VYRMsgCatalog::BuildMessage("VYRMatEditorCmd", key); }

struct SelectorBox : VYRBaseUnknown {
    SelectorBox(VYRUnicodeString boxTitle, VYRWidget* content)
        : title(std::move(boxTitle)), widget(content) {}
    VYRUnicodeString title;
    // Weak, because the box does not own its widget: once the widget is gone this tests as null,
    // and the dock leaves the box out.
    VYRWeak<VYRWidget> widget;
};

/// It hears Escape only when no popup or dialog has taken the key, which a shortcut would not wait for.
class Page : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onEscape;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Qt passes a key that a focused child ignores up to its parent, so Escape pressed in a
        // box can arrive here too. Other keys go to the base class, which lets them travel on.
        if (event->key() == Qt::Key_Escape)
            onEscape();
        else
            QWidget::keyPressEvent(event);
    }
};

/// The boxes above an OK and a Cancel button, at the right of the main window.
class Dock : public VYRWidget {
public:
    static constexpr VYREvent Accept = "Accept", Reject = "Reject";

    Dock(VYRCommand* father, const VYRListPtrVYRBaseUnknown& boxes)
        : VYRWidget(father, "MaterialEditor", new QDockWidget(ToQt(Text("Title")), MainWindow()->Native())) {
        auto* dock = NativeAs<QDockWidget>();
        auto* page = new Page(dock);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(4, 0, 6, 6);
        // Elements that are not a SelectorBox are skipped. Each box gets a stretch of 1, so the
        // boxes share the spare height, while the button row added after them has no stretch and
        // keeps its own height.
        for (const auto& element : boxes)
            if (const auto box = VYRQuery<SelectorBox>(element); box && box->widget)
                column->addWidget(Scrolling(*box, page), 1);
        column->addWidget(Buttons(page));
        // Set before the page is shown and focused, since keyPressEvent calls onEscape without
        // testing it, and an empty std::function would throw.
        page->onEscape = [this] { Emit(Reject); };

        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        dock->setWidget(page);
        static_cast<QMainWindow*>(MainWindow()->Native())->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->show();
        // Key presses go to the focused widget, so without this Escape would not reach the page
        // until the user had clicked into it.
        page->setFocus();
    }

private:
    /// On a low screen the box scrolls rather than pushing the buttons out of reach.
    QWidget* Scrolling(const SelectorBox& box, QWidget* parent) {
        constexpr int kComfortableWidth = 430;
        auto* area = new QScrollArea(parent);
        area->setObjectName(ToQt(box.title));
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setMinimumWidth(kComfortableWidth);
        area->setWidgetResizable(true);
        area->setWidget(Adopt(box.widget));
        // QScrollArea::setWidget turns the background fill on, so it can only be turned off after
        // that call.
        box.widget->Native()->setAutoFillBackground(false);
        return area;
    }

    QWidget* Buttons(QWidget* parent) {
        auto* buttons = new QDialogButtonBox(parent);
        AddStandardButton(buttons, QDialogButtonBox::Ok)->setObjectName("OK");
        AddStandardButton(buttons, QDialogButtonBox::Cancel)->setObjectName("Cancel");
        for (QAbstractButton* button : buttons->buttons())
            button->setIcon({});
        QObject::connect(buttons, &QDialogButtonBox::accepted, [this] { Emit(Accept); });
        QObject::connect(buttons, &QDialogButtonBox::rejected, [this] { Emit(Reject); });
        return buttons;
    }
};

class MaterialEditorCmd : public VYRCommand {
public:
    static VYRBaseUnknown* Create(VYRBaseUnknown* element) { return new MaterialEditorCmd(element); }

    VYRStatus Activate(VYRCommand*, const VYRNotification*) override {
        VYRListPtrVYRBaseUnknown boxes;
        // Two editions at once would each cancel to their own idea of how a material was.
        const bool isBusy = VYRRbaPanelManager::GetPanelManager()->HasPanels();
        if (isBusy)
            VYRShowNotification(nullptr, "BusyNotify", kNotifyWarning, Text("Busy"), Text("Title"));
        // The tests run from left to right, so no edition is begun while a panel is registered or
        // when there is no main window to dock in.
        if (isBusy || !VYRWidget::MainWindow() || !BeginEdition(boxes)) {
            RequestDelayedDestruction();
            return kFailed;
        }
        auto* dock = new Dock(this, boxes);
        // When validation or the commit fails, nothing ends: the dock stays open, and the user can
        // change the values and press OK again, or cancel.
        AddAnalyseNotificationCB(dock, Dock::Accept, [this] {
            if (m_edition->Validate() && Succeeded(m_edition->Commit()))
                RequestDelayedDestruction();
        });
        // The status of Cancel is not looked at; the command ends either way.
        AddAnalyseNotificationCB(dock, Dock::Reject, [this] {
            m_edition->Cancel();
            RequestDelayedDestruction();
        });
        return kOk;
    }

private:
    explicit MaterialEditorCmd(VYRBaseUnknown* element)
        : VYRCommand(nullptr, "VYRMatEditorCmd"),
          m_domain(VYRMaterialTools::GetDomain(VYRQuery<VYRIMaterialDomainContent>(element))) {}

    bool BeginEdition(VYRListPtrVYRBaseUnknown& boxes) {
        const auto hook = VYRQuery<VYRIMatEditDomain>(
            VYRCreateLateTypeObject("MatEditor_" + VYRMaterialTools::GetDomainRenderingType()));
        // Each step needs the one before: the hook is null when the late type does not provide the
        // interface, and GetComSB must have filled m_edition before it is used. An edition that
        // does not use selector boxes is refused, as the dock would have nothing to show.
        return hook && Succeeded(hook->GetComSB(m_domain, m_edition)) && m_edition->UseSelectorBoxes() &&
               Succeeded(m_edition->CreateSelectorBoxes(boxes));
    }

    VYRIMaterialDomain_var m_domain;
    VYRVar<VYRIMaterialComSB> m_edition;
};

// The constant exists for its initializer, which registers the command under its name during
// static initialization.
const bool kRegistered = VYRDictionary::Register({{"VYRMatEditorCmd", MaterialEditorCmd::Create}});

} // namespace

VYRBaseUnknown_var VYRMatSelectorBoxFactory::CreateSelectorBox(const VYRUnicodeString& title,
                                                               VYRWidget* widget) {
    return VYRMake<SelectorBox>(title, widget);
}
