#pragma once

#include "host/core/Object.h"

#include <functional>

/// An event is known by its name, which must outlive the subscriptions to it.
using VYREvent = std::string_view;

/// What an event carries. It lives on its sender's stack: a callback does not keep it.
class VYRNotification : public VYRBaseUnknown {
    VYR_CLASS(VYRNotification, VYRBaseUnknown)
    explicit VYRNotification(VYRBaseUnknown* sender = nullptr) : m_sender(sender) {}
    VYRBaseUnknown* GetSender() const { return m_sender; }
    const char* GetNotificationName() const { return IsA(); }

private:
    VYRBaseUnknown* m_sender;
};

/// A function, or `{object, &Class::Method}`, that takes the notification or nothing.
class VYRCallback {
public:
    template <std::invocable<const VYRNotification&> F>
    VYRCallback(F function) : m_call(std::move(function)) {}
    template <std::invocable F>
    VYRCallback(F function) : m_call([function](const VYRNotification&) { function(); }) {}
    template <class Object, class Method>
    VYRCallback(Object* object, Method method)
        : m_call([object, method]([[maybe_unused]] const VYRNotification& notification) {
              if constexpr (std::invocable<Method, Object*>)
                  (object->*method)();
              else
                  (object->*method)(notification);
          }) {}

    void operator()(const VYRNotification& notification) const { m_call(notification); }

private:
    std::function<void(const VYRNotification&)> m_call;
};

/// Identifies a subscription; 0 stands for none.
using VYRCallbackId = int;
struct VYRSubscription;

/// The publishing side of events. Its subscriptions end with it.
class VYRCallbackManager {
public:
    VYRCallbackManager() = default;
    VYRCallbackManager(const VYRCallbackManager&) = delete;
    ~VYRCallbackManager();

    /// Calls the subscribers in order. Any of them may unsubscribe anyone or destroy the publisher.
    void DispatchCallbacks(VYREvent event, const VYRNotification& notification);
    bool HasSubscribers(VYREvent event) const;

private:
    friend class VYREventSubscriber;
    std::vector<std::shared_ptr<VYRSubscription>> m_subscriptions;
};

/// The listening side of events, as a base or as a member. Its subscriptions end with it.
class VYREventSubscriber {
public:
    VYREventSubscriber() = default;
    VYREventSubscriber(const VYREventSubscriber&) = delete;
    ~VYREventSubscriber() { RemoveAllCallbacks(); }

    /// Gives 0 for a null publisher.
    VYRCallbackId AddCallback(VYRCallbackManager* publisher, VYREvent event, VYRCallback callback);
    /// Does nothing for a subscription that has ended.
    void RemoveCallback(VYRCallbackId id);
    void RemoveCallbacksOn(const VYRCallbackManager* publisher, VYREvent event);
    void RemoveAllCallbacks();

private:
    void RemoveWhere(const std::function<bool(const VYRSubscription&)>& matches);
    std::vector<std::shared_ptr<VYRSubscription>> m_subscribed;
};

/// Marks a running callback. Work put off with `Defer` waits until none runs, even when a callback
/// turns the event loop itself to show a blocking message.
class VYRCallbackScope {
public:
    VYRCallbackScope();
    VYRCallbackScope(const VYRCallbackScope&) = delete;
    ~VYRCallbackScope();

    static void Defer(std::function<void()> work);
    /// Runs the deferred work now, unless a callback is running.
    static void RunDeferred();
};

/// Passes a model object's notifications on, all under one event.
class VYRNotificationDispatcher : public VYRCallbackManager {
public:
    static constexpr VYREvent GetConnexion() { return "Connexion"; }
};

class VYRIModelEvents : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIModelEvents)
    virtual void Dispatch(const VYRNotification& notification) = 0;
    virtual VYRNotificationDispatcher* GetDispatcher() = 0;
};

/// The standard dispatch, for objects and extensions to derive from.
class VYRExtIModelEvents : public VYRIModelEvents {
    VYR_INTERFACE(VYRExtIModelEvents)
    void Dispatch(const VYRNotification& notification) override {
        m_dispatcher.DispatchCallbacks(VYRNotificationDispatcher::GetConnexion(), notification);
    }
    VYRNotificationDispatcher* GetDispatcher() override { return &m_dispatcher; }

private:
    VYRNotificationDispatcher m_dispatcher;
};

/// A model object has changed.
class VYRModify : public VYRNotification {
    VYR_CLASS(VYRModify, VYRNotification)
    using VYRNotification::VYRNotification;
};

/// An attribute that the object's graphic material shows has changed.
class VYRModifyAttribut : public VYRNotification {
    VYR_CLASS(VYRModifyAttribut, VYRNotification)
    using VYRNotification::VYRNotification;
};

/// An object asks those who display it to read its graphic material again.
class VYRModifyReloadVisProperties : public VYRNotification {
    VYR_CLASS(VYRModifyReloadVisProperties, VYRNotification)
    using VYRNotification::VYRNotification;
};
