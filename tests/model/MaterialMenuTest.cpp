/*
 * Opens the material context menu by sending right clicks to a viewer and checks its entries, what
 * choosing one edits, and which window the menu follows. The fixture replaces the menu headers by
 * a single entry, shows a sample in the window and then calls Init, which reads the headers and
 * attaches the menu. RightClick plays the user from a timer and returns the entry texts, or an
 * empty string when no menu opens.
 */
#include "common/Session.h"
#include "host/frame/Menus.h"
#include "host/visu/VisManager.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace {

class MaterialMenuTest : public HostTest {
public:
    MaterialMenuTest() {
        m_headers.clear();
        m_headers.emplace_back("EditMaterialMenu", "VYRRmaEditMaterial", "Edit");
        m_window->SetShownPath(SampleNamed("Chrome").path);
        m_menu->Init();
    }

    /// The entries that a right click in the window offers. The first is chosen, or the menu dismissed.
    static std::string RightClick(VYRFrmWindow* window, bool choose = false) {
        QStringList entries;
        QTimer user;
        // The open menu may hold sendEvent until it is closed, so the timer must be running before
        // the click is sent.
        user.callOnTimeout([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // The timer repeats until it goes out of scope, so it also fires when no menu is open.
            if (!menu)
                return;
            for (const QAction* action : menu->actions())
                entries << action->text();
            // Return triggers the active action, so the first entry is made active before the key
            // is sent.
            menu->setActiveAction(menu->actions().front());
            QTest::keyClick(menu, choose ? Qt::Key_Return : Qt::Key_Escape);
        });
        user.start(1);
        QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
        QApplication::sendEvent(window->GetViewer()->Native(), &click);
        Settle();
        return entries.join(' ').toStdString();
    }
    static bool IsEdited(const Sample& sample) {
        return VYRIsSame(FirstSelectedPath()->Elements().front(), sample.material);
    }

    VYRVar<VYRIRmaMaterialMenu> m_menu = VYRQuery<VYRIRmaMaterialMenu>(VYRVisManager::GetVisManager());
};

} // namespace

TEST_F(MaterialMenuTest, OffersTheAvailableCommandsInOrderWhenSomethingIsSelected) {
    // Adding at the front gives the list Copy, Pick, Remove, Edit. The menu shows Edit, Copy,
    // Remove: it has an order of its own and drops Pick, whose command does not exist.
    m_headers.emplace_front("MaterialRemoveCmd2", "VYRRmaEditMaterial", "Remove");
    m_headers.emplace_front("MaterialPickerCmd2", "NoSuchCommand", "Pick");
    m_headers.emplace_front("MaterialCopyCmd2", "VYRRmaEditMaterial", "Copy");
    m_menu->Init();
    m_window->SetShownPath(nullptr);
    const bool wasFilled = m_menu->IsMenuFilled();
    EXPECT_EQ(RightClick(m_window), "");
    EXPECT_EQ(m_menu->IsMenuFilled(), wasFilled);

    m_window->SetShownPath(SampleNamed("Chrome").path);
    EXPECT_EQ(RightClick(m_window), "Edit Copy Remove");
    EXPECT_TRUE(m_menu->IsMenuFilled());
}

TEST_F(MaterialMenuTest, EntryEditsTheShownObjectAndLeavesNoContextualSelection) {
    for (const char* name : {"Green glass", "Chrome"})
        for (const bool choose : {true, false}) {
            m_window->SetShownPath(SampleNamed(name).path);
            RightClick(m_window, choose);
            // Bricks was the last material edited when a menu is dismissed, so IsEdited is false
            // unless the dismissed menu edited after all.
            EXPECT_EQ(IsEdited(SampleNamed(name)), choose) << name;

            // Starts the command from the plain selection. Had the click left its contextual
            // selection behind, the editor would open on the clicked sample instead of Bricks.
            Select(SampleNamed("Bricks").path);
            Start("VYRRmaEditMaterial");
            EXPECT_TRUE(IsEdited(SampleNamed("Bricks"))) << "after " << name;
        }
}

TEST_F(MaterialMenuTest, FollowsTheActiveWindowUntilThatIsDeleted) {
    VYRFrmLayout* layout = VYRFrmLayout::GetCurrentLayout();
    auto other = VYRMake<VYRFrmWindow>();
    other->SetShownPath(SampleNamed("Bricks").path);
    layout->SetCurrentWindow(other);
    VYRMake<VYRFrmWindow>(); // The end of a window that is not followed changes nothing.
    EXPECT_EQ(RightClick(other), "Edit");
    EXPECT_EQ(RightClick(m_window), "");

    // The end of the followed window ends the following. Making another window current does not
    // resume it; that takes a new Init.
    other = nullptr;
    layout->SetCurrentWindow(m_window);
    EXPECT_EQ(RightClick(m_window), "");
    m_menu->Init();
    EXPECT_EQ(RightClick(m_window), "Edit");
    m_menu->Dispose();
    EXPECT_EQ(RightClick(m_window), "");
}

TEST_F(MaterialMenuTest, WaitsForAWindowWhenThereIsNone) {
    m_menu->Dispose();
    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(nullptr);
    m_menu->Init();
    // The second Init while waiting must not attach the menu twice, which would show as "Edit
    // Edit".
    m_menu->Init();
    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(m_window);
    EXPECT_EQ(RightClick(m_window), "Edit");
}
