#pragma once

#include "host/widgets/Widget.h"

/// Bits of a notification's style that choose its icon.
inline constexpr unsigned kNotifyError = 0x10000000, kNotifyWarning = 0x8000000;
/// The style bit of a window that blocks the others.
inline constexpr unsigned kWindowModal = 0x200;

/// A message with an OK button.
class VYRDlgNotify : public VYRWidget {
    VYR_CLASS(VYRDlgNotify, VYRWidget)
    VYRDlgNotify(VYRCommand* father, VYRString name, unsigned style);
    /// Returns when the user has closed the message.
    void DisplayBlocked(const VYRUnicodeString& message, const VYRUnicodeString& title);
};
using VYRFrmNotify = VYRDlgNotify;

/// Shows a blocking notification, and has it destroyed afterwards.
void VYRShowNotification(VYRCommand* father, VYRString name, unsigned style, const VYRUnicodeString& message,
                         const VYRUnicodeString& title);
