#pragma once

#include "host/widgets/dialog/Dialog.h"
#include "support/Fixture.h"

/// A classic frame of the module, shown on its own in a window as the editor dialog would hold it, in
/// an editor whose interactive set holds a mapping manipulator.
class FrameTest : public HostTest {
public:
    FrameTest() {
        m_editor.GetISO()->AddElement(m_manipulator);
        m_redrawListener.AddCallback(m_editor.GetISO(), VYRISO::ElementUpdated, [this] { ++m_redraws; });
    }

    template <class F> F* Open(VYRIPlasticMaterial* material) {
        auto* window = new VYRDlgDialog(nullptr, "FrameWindow", kDlgOkButton | kDlgCancelButton);
        m_window.Reset(window);
        auto* frame = new F(window, "frame", 0, material);
        window->SetVisibility(kDlgShow);
        Settle();
        m_redraws = 0;
        return frame;
    }

    /// How many times the manipulator was redrawn since the frame opened.
    int m_redraws = 0;

private:
    class Manipulator : public VYRIRmaMappingManipulator {};

    VYRVar<Manipulator> m_manipulator = VYRMake<Manipulator>();
    VYREventSubscriber m_redrawListener;
    VYROwned<VYRDlgDialog> m_window;
};
