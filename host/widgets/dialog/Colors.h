#pragma once

#include "host/widgets/dialog/Frames.h"

#include <array>

/// The colour that the host's colour editors work on. There is one, for the whole application; its
/// subscribers hear `NEW_COLOR_CHANGED` each time the user picks another colour in an editor panel.
/// Components run from 0 to 1; what is not finite counts as 0.
class VYRColorManager : public VYRCallbackManager {
public:
    static constexpr VYREvent NEW_COLOR_CHANGED = "NEW_COLOR_CHANGED";
    /// Never null once Qt's application exists; null before.
    static VYRColorManager* GetColorManager();

    void SetCurrentColor(float r, float g, float b);
    void GetCurrentColor(float& r, float& g, float& b) const;
    /// Accepted for the host: an editor panel gives back the colour that it opened with, whatever this one.
    void SetReferenceColor(float, float, float) {}

    /// What an editor panel does when the user picks a colour: it becomes current and is announced.
    void PickColor(float r, float g, float b);

private:
    std::array<float, 3> m_current{1, 1, 1};
};

/// A window that edits the colour manager's colour: each colour picked becomes the manager's current one
/// at once. OK keeps it, Cancel and the window's close control give back the colour that the panel opened
/// with. Either way the panel sends its notification, then closes and destroys itself.
class VYRVisColorEditorPanel : public VYRDlgDialog {
    VYR_CLASS(VYRVisColorEditorPanel, VYRDlgDialog)
    VYRVisColorEditorPanel(VYRCommand* father, const VYRString& name, unsigned style = 0);

private:
    void Close(VYREvent notification);

    std::array<float, 3> m_opening{};
    bool m_closing = false;
};

/// Asks the user which of two colours to keep when they are tied: for `AmbientWithDiffuse` the ambient or
/// the diffuse colour, for `DiffuseWithSpecular` the diffuse or the specular colour. Its owner destroys it.
class VYRRbaLockColorDlg : public VYRDlgDialog {
    VYR_CLASS(VYRRbaLockColorDlg, VYRDlgDialog)
    enum Link { AmbientWithDiffuse = 1, DiffuseWithSpecular = 2 };
    enum Answer { Ambient = 1, Diffuse = 2, Specular = 3 };

    VYRRbaLockColorDlg(VYRCommand* father, int link, unsigned style = kDlgOkButton | kDlgCancelButton);
    /// Makes the choices; the first is chosen until the user picks the other.
    void Build();
    int GetChoosenColor() const { return m_answer; }
    VYRString GetResourceFilename(int level = 0) const override;

private:
    int m_link;
    int m_answer = 0;
};
