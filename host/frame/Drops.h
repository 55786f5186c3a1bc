#pragma once

#include "host/core/Events.h"

class QObject;

// Files dropped on any window of the application go, one by one, to the drop handler that was subscribed
// last for the rendering domain. Without one they are sent on the layout as `TEXTURE_DROPPED`. While
// nobody listens, the windows refuse them.

class VYRIMatDropOnEditor : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMatDropOnEditor)
    virtual VYRStatus OnFileDropped(VYRUnicodeString path) = 0;
};
using VYRMatDropOnEditorAdaptor = VYRIMatDropOnEditor;

/// The interface of the component "SubscriptionManagerAccess". It keeps no handler alive.
class VYRIDropSubscriptionManagerAccess : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIDropSubscriptionManagerAccess)
    virtual void Subscribe(VYRIMatDropOnEditor* handler, const VYRString& domainType) = 0;
    virtual void Unsubscribe(VYRIMatDropOnEditor* handler) = 0;
};

struct VYRRbaUIEvents {
    static constexpr VYREvent TEXTURE_DROPPED = "TEXTURE_DROPPED";
};

class VYRRbaUIFileDropNotification : public VYRNotification {
    VYR_CLASS(VYRRbaUIFileDropNotification, VYRNotification)
    explicit VYRRbaUIFileDropNotification(VYRUnicodeString path) : m_path(std::move(path)) {}
    const VYRUnicodeString& GetPath() const { return m_path; }

private:
    VYRUnicodeString m_path;
};

/// Takes the files that users drop, for as long as the Qt object `owner` lives.
void VYRReceiveDroppedFiles(QObject* owner);
