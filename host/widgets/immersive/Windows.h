#pragma once

#include "host/widgets/immersive/Controls.h"

/// A floating window around one widget. It starts hidden.
class VYRVidFraWindow : public VYRVidContainer {
    VYR_CLASS(VYRVidFraWindow, VYRVidWidget)
    /// The user has closed the window, with its close control or Escape.
    static constexpr VYREvent CloseNotification = "Close";
    /// A window that closes itself is about to be destroyed.
    static constexpr VYREvent BoxDestructionRequest = "BoxDestructionRequest";

    struct Options {
        /// Whether closing destroys the window. Otherwise it stays until its owner hides or ends it.
        bool autoClose = false;
        bool resizable = false;
        bool modal = false;
        /// Whether its title bar offers to minimise it.
        bool minimizable = false;
        /// A companion opens in a corner of the view, not in its middle, and leaves the keyboard where it is.
        bool aside = false;
    };

    VYRVidFraWindow(VYRCommand* father, VYRString name, const VYRUnicodeString& title, Options options);
    void SetApplicativeWidget(VYRVidWidget* widget) { SetContent(widget); }
    void SetIconName(const VYRString& iconName);
    void SetSize(VYRSize size);
    /// A minimised window is off the screen and blocks nothing. It comes back where it was.
    void SetMinimized(bool minimized);

protected:
    /// Ends the window, if it is one that closes itself.
    void AutoClose();

private:
    bool m_autoClose;
};
using VYRVidFraPanel = VYRVidFraWindow;

inline constexpr unsigned kButtonOk = 2, kButtonCancel = 16, kButtonApply = 128;

/// A window with a row of standard buttons, named "OK", "Cancel" and "Apply". Enter presses OK.
class VYRVidFraDialog : public VYRVidFraWindow {
    VYR_CLASS(VYRVidFraDialog, VYRVidFraWindow)
    static constexpr VYREvent Accept = "Accept", Reject = "Reject", Apply = "Apply";

    VYRVidFraDialog(VYRCommand* father, VYRString name, const VYRUnicodeString& title, unsigned buttons,
                    Options options);
};

/// A modal warning that asks for OK or Cancel, and closes itself.
class VYRVidFraMessageBox : public VYRVidFraDialog {
    VYR_CLASS(VYRVidFraMessageBox, VYRVidFraDialog)
    VYRVidFraMessageBox(VYRCommand* father, VYRString name, const VYRUnicodeString& title,
                        const VYRUnicodeString& text, const VYRUnicodeString& informativeText);
};
