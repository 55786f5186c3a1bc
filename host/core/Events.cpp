/*
 * Delivers events to subscribers and puts work off until no callback is running. Publisher and
 * subscriber share each subscription, and either ends it by clearing its publisher, which dispatch
 * checks before every call. Scopes count the running callbacks; when the last one closes, waiting
 * work is posted to the event loop, which runs it through RunDeferred.
 */
#include "host/core/Events.h"

#include <QCoreApplication>

#include <deque>

struct VYRSubscription {
    VYRCallbackId id;
    /// Null once the subscription has ended. Both parties drop ended ones when they next subscribe.
    const VYRCallbackManager* publisher;
    VYREvent event;
    VYRCallback callback;
};

namespace {

int g_runningCallbacks = 0;
bool g_runPosted = false;
std::deque<std::function<void()>> g_deferred;

// At most one run is posted at a time. Without an application object the work stays queued until
// RunDeferred is called or a later scope or Defer can post it.
void PostRun() {
    if (g_runPosted || g_runningCallbacks > 0 || g_deferred.empty() || !QCoreApplication::instance())
        return;
    g_runPosted = true;
    const auto run = [] {
        // Cleared first, because RunDeferred returns at once if a callback is turning the event
        // loop; the end of that callback's scope must then be able to post again.
        g_runPosted = false;
        VYRCallbackScope::RunDeferred();
    };
    QMetaObject::invokeMethod(QCoreApplication::instance(), run, Qt::QueuedConnection);
}

void Keep(std::vector<std::shared_ptr<VYRSubscription>>& list, std::shared_ptr<VYRSubscription> added) {
    std::erase_if(list, [](const auto& subscription) { return !subscription->publisher; });
    list.push_back(std::move(added));
}

} // namespace

VYRCallbackManager::~VYRCallbackManager() {
    for (const auto& subscription : m_subscriptions)
        subscription->publisher = nullptr;
}

void VYRCallbackManager::DispatchCallbacks(VYREvent event, const VYRNotification& notification) {
    const VYRCallbackScope scope;
    // The copy keeps the subscriptions alive and the loop valid when a callback subscribes,
    // unsubscribes or destroys this publisher. One added meanwhile waits for the next dispatch.
    const auto subscriptions = m_subscriptions;
    for (const auto& subscription : subscriptions)
        if (subscription->publisher && subscription->event == event)
            subscription->callback(notification);
}

bool VYRCallbackManager::HasSubscribers(VYREvent event) const {
    return std::ranges::any_of(m_subscriptions, [&](const auto& subscription) {
        return subscription->publisher && subscription->event == event;
    });
}

VYRCallbackId VYREventSubscriber::AddCallback(VYRCallbackManager* publisher, VYREvent event,
                                              VYRCallback callback) {
    static VYRCallbackId lastId = 0;
    if (!publisher)
        return 0;
    const auto subscription =
        std::make_shared<VYRSubscription>(VYRSubscription{++lastId, publisher, event, std::move(callback)});
    Keep(publisher->m_subscriptions, subscription);
    Keep(m_subscribed, subscription);
    return subscription->id;
}

void VYREventSubscriber::RemoveCallback(VYRCallbackId id) {
    RemoveWhere([id](const VYRSubscription& subscription) { return subscription.id == id; });
}

void VYREventSubscriber::RemoveCallbacksOn(const VYRCallbackManager* publisher, VYREvent event) {
    RemoveWhere([&](const VYRSubscription& subscription) {
        return subscription.publisher == publisher && subscription.event == event;
    });
}

void VYREventSubscriber::RemoveAllCallbacks() {
    RemoveWhere([](const VYRSubscription&) { return true; });
}

// Entries are marked, not erased, so a dispatch that is under way skips them.
void VYREventSubscriber::RemoveWhere(const std::function<bool(const VYRSubscription&)>& matches) {
    for (const auto& subscription : m_subscribed)
        if (matches(*subscription))
            subscription->publisher = nullptr;
}

VYRCallbackScope::VYRCallbackScope() { ++g_runningCallbacks; }

VYRCallbackScope::~VYRCallbackScope() {
    --g_runningCallbacks;
    PostRun();
}

void VYRCallbackScope::Defer(std::function<void()> work) {
    g_deferred.push_back(std::move(work));
    PostRun();
}

void VYRCallbackScope::RunDeferred() {
    if (g_runningCallbacks > 0)
        return;
    // Counts as a running callback, so a nested RunDeferred returns at once and work deferred
    // meanwhile is taken up by this same loop.
    const VYRCallbackScope scope;
    while (!g_deferred.empty()) {
        // Taken out of the queue before it runs, since the work may itself defer more.
        const auto work = std::move(g_deferred.front());
        g_deferred.pop_front();
        work();
    }
}
