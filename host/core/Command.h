#pragma once

#include "host/core/Events.h"

enum class VYRCommandMode {
    Shared = 0,
    /// Interrupted when the user starts another exclusive command.
    Exclusive = 1,
    /// Listens on behalf of a state command.
    Agent = 3,
};

/// A node of the tree of commands and widgets; it both sends and receives notifications.
///
/// A command is made with `new` and ended by `RequestDelayedDestruction`. A widget also ends with its
/// father; any other command outlives the one that made it.
class VYRCommand : public virtual VYRBaseUnknown, public VYREventSubscriber, public VYRCallbackManager {
    VYR_CLASS(VYRCommand, VYRBaseUnknown)
    VYRCommand(VYRCommand* father, VYRString name, VYRCommandMode mode = VYRCommandMode::Shared);
    ~VYRCommand() override;

    const VYRString& GetName() const { return m_name; }
    VYRCommandMode GetMode() const { return m_mode; }
    /// Null when there is none, or it is gone.
    VYRCommand* GetFather() const { return m_father; }
    void SetFather(VYRCommand* father);

    /// The starting command and the notification may be null.
    virtual VYRStatus Activate(VYRCommand*, const VYRNotification*) { return kOk; }
    virtual VYRStatus Desactivate(VYRCommand*, const VYRNotification*) { return kOk; }
    virtual VYRStatus Cancel(VYRCommand*, const VYRNotification*) { return kOk; }
    /// Another exclusive command is starting.
    virtual void Interrupt() { Cancel(nullptr, nullptr); }

    /// Listens to a notification of a widget or of another command.
    VYRCallbackId AddAnalyseNotificationCB(VYRCommand* sender, VYREvent notification, VYRCallback callback) {
        return AddCallback(sender, notification, std::move(callback));
    }
    void SendNotification(VYREvent notification) { DispatchCallbacks(notification, VYRNotification(this)); }

    /// Destroys the command once the running callback has returned. Asking again does no harm.
    virtual void RequestDelayedDestruction();
    /// Whether the destruction of this command, or of one that takes it along, has been asked for.
    bool IsEnding() const;

    /// Ends every command that is still running, as the application closes.
    static void DestroyAll();

protected:
    virtual bool EndsWithFather() const { return false; }
    /// Stops listening, then destroys the children that end with this command. The destructor does it
    /// last; a class whose children need it whole calls it earlier.
    void DestroyChildren();

private:
    void Destroy();
    void StopListening();

    VYRString m_name;
    VYRCommandMode m_mode;
    VYRCommand* m_father = nullptr;
    std::vector<VYRCommand*> m_children;
    bool m_ending = false;
    bool m_released = false;
};

/// Holds a command or widget and asks for its destruction when it lets go. It reads as null when the
/// command has gone by other means, as a window does that closes itself.
template <class T> class VYROwned {
public:
    VYROwned() = default;
    VYROwned(const VYROwned&) = delete;
    ~VYROwned() { Reset(); }

    void Reset(T* command = nullptr) {
        if (T* previous = std::exchange(m_command, command))
            previous->RequestDelayedDestruction();
    }
    T* Get() const { return m_command; }
    T* operator->() const { return m_command; }
    operator T*() const { return m_command; }

private:
    VYRWeak<T> m_command;
};
