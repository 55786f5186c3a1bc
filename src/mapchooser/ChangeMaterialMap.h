#pragma once

#include "common/Module.h"
#include "host/core/Command.h"
#include "host/frame/Drops.h"

// The two ways in which a file reaches the change-map dialog. Each needs an edition in the current
// window, and gives the file to the open dialog or opens one.

class VYRRmaChangeMaterialMapCmd : public VYRCommand {
public:
    /// The argument is the file's path, boxed.
    explicit VYRRmaChangeMaterialMapCmd(VYRBaseUnknown* argument);

    VYRStatus Activate(VYRCommand*, const VYRNotification*) override;
    VYRStatus Cancel(VYRCommand*, const VYRNotification*) override;

private:
    /// Fails only without a panel manager; a file that finds no edition, or no picture, is no failure.
    VYRStatus PassFileToDialog();

    VYRUnicodeString m_path;
};

class VYRRmaMatDropOnEditor : public VYRMatDropOnEditorAdaptor {
    RMA_CLASS(VYRRmaMatDropOnEditor, VYRMatDropOnEditorAdaptor)
    VYRStatus OnFileDropped(VYRUnicodeString path) override;
};

/// Keeps a drop handler subscribed for as long as it lives.
class DropSubscription {
public:
    DropSubscription();
    DropSubscription(const DropSubscription&) = delete;
    ~DropSubscription();

private:
    VYRVar<VYRIDropSubscriptionManagerAccess> m_manager;
    VYRVar<VYRIMatDropOnEditor> m_handler = VYRMake<VYRRmaMatDropOnEditor>();
};
