/*
 * Takes files that are dropped anywhere in the application and hands their paths on. An event
 * filter on the application sees drags before the widgets do and accepts them only while somebody
 * listens. Accepted files are delivered later, one by one: to a subscribed handler of the
 * rendering domain if there is one, otherwise to the subscribers of the current layout.
 */
#include "host/frame/Drops.h"

#include "host/core/Dictionary.h"
#include "host/frame/Frame.h"
#include "host/model/Materials.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>

namespace {

struct Subscription {
    VYRWeak<VYRIMatDropOnEditor> handler;
    VYRString domainType;
};
std::vector<Subscription> g_subscriptions;

class SubscriptionManagerAccess : public VYRIDropSubscriptionManagerAccess {
public:
    void Subscribe(VYRIMatDropOnEditor* handler, const VYRString& domainType) override {
        // Put in front, so that of several handlers for a domain the newest is found first.
        g_subscriptions.insert(g_subscriptions.begin(), {handler, domainType});
    }
    void Unsubscribe(VYRIMatDropOnEditor* handler) override {
        // Ends all subscriptions of the handler, whatever their domain.
        std::erase_if(g_subscriptions, [&](const Subscription& s) { return s.handler == handler; });
    }
};

const bool kRegistered =
    VYRDictionary::Register({{"SubscriptionManagerAccess", VYRCreate<SubscriptionManagerAccess>}});

VYRVar<VYRIMatDropOnEditor> Handler() {
    for (const Subscription& subscription : g_subscriptions)
        if (subscription.handler && subscription.domainType == VYRMaterialTools::GetDomainRenderingType())
            return subscription.handler.Get();
    return nullptr;
}

bool SomebodyListens() {
    const VYRFrmLayout* layout = VYRFrmLayout::GetCurrentLayout();
    return Handler() || (layout && layout->HasSubscribers(VYRRbaUIEvents::TEXTURE_DROPPED));
}

// Looks for the receiver anew, since a handler may have gone between the drop and this deferred
// call. With neither handler nor layout the path is dropped.
void Deliver(const VYRUnicodeString& path) {
    if (const auto handler = Handler())
        handler->OnFileDropped(path);
    else if (VYRFrmLayout* layout = VYRFrmLayout::GetCurrentLayout())
        layout->DispatchCallbacks(VYRRbaUIEvents::TEXTURE_DROPPED, VYRRbaUIFileDropNotification(path));
}

/// It watches every widget, since a field under the mouse would take a file's address for text.
class DropFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // File dialogs are left out, so they handle drops in their own way.
        const QEvent::Type type = event->type();
        if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) ||
            !watched->isWidgetType() || qobject_cast<QFileDialog*>(static_cast<QWidget*>(watched)->window()))
            return false;
        // Holds for all three types, since Qt derives its drag enter and drag move events from the
        // drop event.
        auto* drop = static_cast<QDropEvent*>(event);
        QList<QUrl> files = drop->mimeData()->urls();
        files.removeIf([](const QUrl& url) { return !url.isLocalFile(); });
        if (files.isEmpty())
            return false;
        // Never a move, after which the desktop would delete the files.
        drop->setDropAction(Qt::CopyAction);
        // Qt falls back to another action when the source does not offer a copy, so the action is
        // read back, and a source that only moves is refused.
        drop->setAccepted(drop->dropAction() == Qt::CopyAction && SomebodyListens());
        // Put off, so that the desktop does not wait while pictures are read.
        if (type == QEvent::Drop && drop->isAccepted())
            for (const QUrl& file : files)
                VYRCallbackScope::Defer([path = file.toLocalFile().toStdString()] { Deliver(path); });
        // Also when the drop is refused, so that the widget under the mouse never sees the files.
        return true;
    }
};

} // namespace

// Needs the application object to exist. The filter belongs to the owner, and Qt stops calling it
// once it is deleted with that owner.
void VYRReceiveDroppedFiles(QObject* owner) { qApp->installEventFilter(new DropFilter(owner)); }
