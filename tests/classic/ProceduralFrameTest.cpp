/*
 * Drives the procedural material frame through its widgets and checks what reaches the material
 * behind them. A test picks a named sample, gives it unusual values where it needs them, opens the
 * frame with Open, edits through helpers such as Type, Drag and Choose, then reads the material
 * back or compares two StateOf snapshots. Two counters show how the frame reports its edits:
 * m_refreshes counts updates of the 3D view's elements, m_notifications counts attribute changes
 * of the material. Open restarts the second but not the first, so a test that needs a fresh
 * refresh count clears it after opening.
 */
#include "classic/RenderingProceduralMaterialFrame.h"
#include "host/frame/Editor.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// sizeof is ill-formed on an incomplete type, which makes the requirement false instead of
// stopping the build. The answer for a type may not change within the program, so the types
// asserted below must not be completed further down either.
template <class T>
concept Complete = requires {
    sizeof(T);
};
// A sibling module that builds the frame sees none of the editor's own parts.
static_assert(!Complete<MappingBox> && !Complete<ProceduralRecord> && !Complete<TextureTypeSpec>);

using enum VYRMaterialType;

/// The lines of the type combo.
enum Line { kMarble, kVein, kAlternateVein, kRock, kChessboard };

/// Stands in the 3D view for a mapping's manipulator.
class Manipulator : public VYRIRmaMappingManipulator {};

// Holds one dialog with one frame at a time. Opening on another material first closes the dialog
// before it, so a test can loop over samples without clean-up of its own.
class ProceduralFrameTest : public HostTest {
public:
    ProceduralFrameTest() {
        // The element must stand in the view before the frame opens: its updates are what
        // m_refreshes counts.
        m_editor.GetISO()->AddElement(m_manipulator);
        m_watcher.AddCallback(m_editor.GetISO(), VYRISO::ElementUpdated, [this] { ++m_refreshes; });
    }

    /// Opens the frame on the sample's material, in a dialog of its own, as the editor dialog does.
    VYRIPlasticMaterial* Open(const Sample& sample) { return Open(sample.material); }
    // Leaves the frame settled, the material remembered for Texture() and the notification count
    // at zero, so that what a test counts afterwards comes from its own edits.
    VYRIPlasticMaterial* Open(VYRIPlasticMaterial* material) {
        CloseDialog();
        m_dialog = new VYRDlgDialog(m_frame->GetMainWindow(), "ProceduralDialog");
        // The frame takes its type as a separate argument. Here it is the material's own type; the
        // test of non-procedural types passes another one.
        m_procedural = new VYRRmaRenderingProceduralMaterialFrame(
            m_dialog, material, static_cast<int>(material->GetMaterialType()), 0xC0000);
        m_dialog->SetVisibility(kDlgShow);
        Settle();
        m_material = material;
        // Cleared after Settle, because a subscription left from an earlier Open on the same
        // material may have counted during this opening.
        m_notifications = 0;
        const auto events = VYRQuery<VYRIModelEvents>(material);
        // Without this, a second Open on the same material would leave two callbacks on its
        // dispatcher and count each change twice.
        m_materialWatcher.RemoveAllCallbacks();
        m_materialWatcher.AddCallback(events->GetDispatcher(), VYRNotificationDispatcher::GetConnexion(),
                                      [this](const VYRNotification& notification) {
                                          // A notification of another kind adds 0 here, but the
                                          // hook below still runs for it.
                                          m_notifications += notification.IsAKindOf("VYRModifyAttribut");
                                          if (m_onNotification)
                                              m_onNotification();
                                      });
        return material;
    }
    // Does nothing but settle when no dialog is open. It resets neither m_procedural nor
    // m_material, so Cancel() belongs between an Open and the next CloseDialog.
    void CloseDialog() {
        if (m_dialog)
            m_dialog->RequestDelayedDestruction();
        m_dialog = nullptr;
        // Destruction was only requested above, so events are settled before the caller builds or
        // compares anything.
        Settle();
    }
    // Calls the frame's own cancel and leaves the dialog standing, so Positions() and the fields
    // can still be read afterwards.
    void Cancel() {
        m_procedural->CancelDialog();
        Settle();
    }
    // Valid once Open has set m_material.
    VYRI3DTextureMaterial* Texture() const { return VYRQuery<VYRI3DTextureMaterial>(m_material); }

    /// A sample of the type, its cursors at these positions.
    Sample WithPositions(VYRMaterialType type, std::array<double, 5> positions) {
        // A type other than Marble and Vein falls through to the Alternate vein sample, so this
        // helper serves these three types alone.
        const Sample& sample = SampleNamed(type == Marble ? "Marble" : type == Vein ? "Vein" : "Alternate");
        // Written silently and before the frame exists, so the frame meets these positions as the
        // material's opening values.
        for (int i = 0; i < 5; ++i)
            VYRQuery<VYRI3DTextureMaterial>(sample.material)
                ->SetCursorCoefficient(i, positions[i], Notify::No);
        return sample;
    }
    // Read from the material and not from the ramp, so this shows what the frame wrote.
    std::array<double, 5> Positions() const {
        std::array<double, 5> positions;
        for (int i = 0; i < 5; ++i)
            positions[i] = Texture()->GetCursorCoefficient(i);
        return positions;
    }

    static QString TextOf(const QString& path) { return Find<QLineEdit>(path)->text(); }
    static double NumberIn(const QString& path) { return TextOf(path).toDouble(); }

    // The colour ramp, as the designer sees it: a bar, and a cursor under it for each colour.
    static QWidget* RampView() { return Find("RampView"); }
    // Maps a position from 0 to 1 onto the view's width less a margin at both ends. In a view 214
    // pixels wide, 0.25 gives 7 + 200 * 0.25, so x = 57. The constants have to agree with where
    // the view draws and hit-tests its cursors.
    static QPoint CursorPoint(double position) {
        constexpr int kMargin = 7, kCursorY = 28;
        return {kMargin + static_cast<int>(std::lround((RampView()->width() - 2 * kMargin) * position)),
                kCursorY};
    }
    // Reads the bar from a grabbed picture, on row 12, well above the cursors at row 28. The clamp
    // stays two pixels inside the bar's ends: in a picture 214 wide, position 0 is read at x = 9
    // instead of 7, and position 1 at 205 instead of 207.
    static QColor RampColorAt(double position) {
        const QImage picture = RampView()->grab().toImage();
        constexpr int kMargin = 7;
        return picture.pixelColor(
            std::clamp(CursorPoint(position).x(), kMargin + 2, picture.width() - kMargin - 2), 12);
    }
    // Grabs the cursor where the material says it stands, so material and view must agree before
    // the drag. Two cursors at one position could not be told apart.
    void DragCursor(int cursor, double to) {
        QTest::mousePress(RampView(), Qt::LeftButton, {},
                          CursorPoint(Texture()->GetCursorCoefficient(cursor)));
        QTest::mouseMove(RampView(), CursorPoint(to));
        QTest::mouseRelease(RampView(), Qt::LeftButton, {}, CursorPoint(to));
        Settle();
    }
    // A double click on the cursor opens the colour dialog, PickColor sets the colour in it, and
    // accepting it hands the colour over.
    void RecolorCursor(int cursor, const QColor& color) {
        QTest::mouseDClick(RampView(), Qt::LeftButton, {},
                           CursorPoint(Texture()->GetCursorCoefficient(cursor)));
        Settle();
        PickColor(color);
        // Visibility is tested because a colour dialog from an earlier call may still exist
        // hidden, and must not be accepted again.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QColorDialog*>(widget); dialog && dialog->isVisible())
                dialog->accept();
        Settle();
    }

    VYRVar<Manipulator> m_manipulator = VYRMake<Manipulator>();
    // Two subscribers, because Open drops all callbacks of the material's one; the view's
    // subscription, made in the constructor, has to outlive that.
    VYREventSubscriber m_watcher, m_materialWatcher;
    VYRDlgDialog* m_dialog = nullptr;
    VYRRmaRenderingProceduralMaterialFrame* m_procedural = nullptr;
    VYRIPlasticMaterial* m_material = nullptr;
    int m_refreshes = 0, m_notifications = 0;
    // Runs inside the notification, so a test sees the material halfway through a change. A test
    // that captures its locals here must empty it before they go out of scope.
    std::function<void()> m_onNotification;
};

// Allows 3 steps of 255 per channel, for blending and rounding in the drawn ramp: 200 matches 203
// but not 204. Alpha is not compared.
bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

} // namespace

// Runs through all five lines of the type combo, one sample for each.
TEST_F(ProceduralFrameTest, EachSampleOpensWithTheWidgetsOfItsTypeAndOpeningWritesNothing) {
    const struct {
        const char* sample;
        int line;
        const char* subFrame;
        const char* ramp;
        // The two lists ask for different things: a shown widget must exist and be visible, an
        // absent one must not exist at all, so hiding it would not be enough.
        std::vector<QString> shown, absent;
    } cases[] = {
        {"Marble",
         kMarble,
         "marbleFrm",
         "MarbleRamp",
         {"chkTurbulence", "octaveSld", "lacunaritySld", "gainSld", "filterWidthSld"},
         {"amplitudeSld", "tileWSld"}},
        {"Vein",
         kVein,
         "veinFrm",
         "VeinRamp",
         {"chkTurbulence", "amplitudeSld", "octaveSld", "lacunaritySld", "gainSld", "filterWidthSld"},
         {"tileWSld"}},
        {"Alternate vein",
         kAlternateVein,
         "veinFrm",
         "VeinRamp",
         {"amplitudeSld", "filterWidthSld"},
         {"decalSld"}},
        {"Rock", kRock, "rockFrm", "RockRamp", {"chkTurbulence", "gainSld"}, {"amplitudeSld", "mortarWSld"}},
        {"Chessboard",
         kChessboard,
         "chessboardFrm",
         "ChessBoardRamp",
         {"tileWSld", "tileHSld", "mortarWSld", "mortarHSld", "decalSld"},
         {"chkTurbulence", "octaveSld", "gainSld"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        const Sample& sample = SampleNamed(c.sample);
        // Taken before Open, so that a value rounded or normalized by the opening would show up as
        // a difference.
        const MaterialState before = StateOf(sample.material);
        Open(sample);
        EXPECT_EQ(Find<QComboBox>("textTypeCmbLabel")->currentIndex(), c.line);
        EXPECT_EQ(Find<QComboBox>("textTypeCmbLabel")->count(), 5);
        EXPECT_TRUE(IsShown(c.subFrame));
        EXPECT_TRUE(IsShown(c.ramp));
        for (const QString& name : c.shown)
            EXPECT_TRUE(IsShown(name)) << name.toStdString();
        for (const QString& name : c.absent)
            EXPECT_FALSE(Lookup(name)) << name.toStdString();
        for (const char* name :
             {"bumpSld", "xScaling", "zRotation", "yTrans", "VYRRmaRenderingLightingFrame", "iconBox"})
            EXPECT_TRUE(IsShown(name)) << name;
        // The samples' scaling of 100 shows as 1.
        EXPECT_EQ(NumberIn("xScaling"), 1);
        // Closed without Cancel on purpose: a cancel could put back a value that the opening had
        // written, and hide it from the comparison.
        CloseDialog();
        EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
        // Open does not clear this counter, so it covers all the cases up to this one.
        EXPECT_EQ(m_refreshes, 0);
    }
}

TEST_F(ProceduralFrameTest, EachControlWritesItsValueAndRefreshesTheManipulators) {
    using T = VYRI3DTextureMaterial;
    // Wraps a getter so that one table can hold getters of various result types; the std::function
    // converts each result to double, and a turbulence that is off reads as 0.
    const auto get = [](auto member) { return [member](const T& t) { return std::invoke(member, t); }; };
    const struct {
        const char* sample;
        std::function<void()> act;
        std::function<double(const T&)> read;
        // What the material must store, which often differs from what is typed. A scaling of 2 is
        // stored as 200, and 90 degrees as pi / 2 in float precision. The filter width follows 2 +
        // 2 * typed: 0 gives 2, 0.5 gives 3 and 1 gives 4. A gain of 0.3 is stored as the nearest
        // float.
        double expected;
        // Bump is the one case that sets this to false: its edit notifies the material's listeners
        // but must leave the manipulators alone.
        bool refreshes = true;
    } cases[] = {
        {"Marble", [] { Type("gainSld/Number", "1.25"); }, get(&T::GetGain), 1.25},
        {"Marble", [] { Type("gainSld/Number", "0.3"); }, get(&T::GetGain), double(0.3f)},
        {"Marble", [] { Drag("octaveSld/Slider", 3); }, get(&T::GetOctave), 3},
        {"Marble", [] { Type("lacunaritySld/Number", "3.5"); }, get(&T::GetLacunarity), 3.5},
        {"Marble", [] { Type("filterWidthSld/Number", "0"); }, get(&T::GetFilterWidth), 2},
        {"Marble", [] { Type("filterWidthSld/Number", "0.5"); }, get(&T::GetFilterWidth), 3},
        {"Rock", [] { Type("filterWidthSld/Number", "1"); }, get(&T::GetFilterWidth), 4},
        {"Vein", [] { Type("amplitudeSld/Number", "2.5"); }, get(&T::GetAmplitude), 2.5},
        {"Vein", [] { Click("chkTurbulence"); }, get(&T::GetTurbulence), 0},
        {"Chessboard", [] { Type("tileWSld", "12.5"); }, [](const T& t) { return t.GetTile().width; }, 12.5},
        {"Chessboard", [] { Type("mortarHSld", "2"); }, [](const T& t) { return t.GetMortar().height; }, 2},
        {"Chessboard", [] { Type("decalSld", "0.25"); }, get(&T::GetDecal), 0.25},
        {"Marble", [] { Type("xScaling", "2"); }, [](const T& t) { return t.GetScaling().x; }, 200},
        {"Rock", [] { Type("zScaling", "0.5"); }, [](const T& t) { return t.GetScaling().z; }, 50},
        {"Vein", [] { Type("yRotation", "90"); }, [](const T& t) { return t.GetRotation().y; },
         double(std::numbers::pi_v<float> / 2)},
        {"Chessboard", [] { Type("yTrans", "-12.5"); }, [](const T& t) { return t.GetTranslation().y; },
         -12.5},
        {"Marble", [] { Type("bumpSld/Number", "1.5"); }, get(&T::GetBump), 1.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        Open(SampleNamed(c.sample));
        // The opening may have refreshed the view, and Open leaves this counter as it is.
        m_refreshes = 0;
        c.act();
        // EXPECT_DOUBLE_EQ allows 4 units in the last place, far less than the gap between 0.3 and
        // 0.3f, so the precision of the stored value is tested too.
        EXPECT_DOUBLE_EQ(c.read(*Texture()), c.expected);
        EXPECT_GT(m_notifications, 0);
        EXPECT_EQ(m_refreshes > 0, c.refreshes);
        CloseDialog();
    }
}

TEST_F(ProceduralFrameTest, RampCursorsTakeNewColoursAndPositionsWhereTheirTypeAllowsIt) {
    Open(SampleNamed("Vein"));
    RecolorCursor(2, QColor(200, 30, 40));
    const VYRColor color = Texture()->GetCursorColor(2);
    // The colour channels run from 0 to 1, so the 200 picked is stored as about 0.784.
    EXPECT_NEAR(color.r, 200 / 255.0, 1e-6);
    EXPECT_NEAR(color.b, 40 / 255.0, 1e-6);
    EXPECT_GT(m_refreshes, 0);
    DragCursor(2, 0.6);
    // A drag ends on a whole pixel, so the position is only as fine as the view is wide: one pixel
    // of a 200 pixel bar is 0.005.
    EXPECT_NEAR(Texture()->GetCursorCoefficient(2), 0.6, 0.01);

    // A Marble ramp's cursors stay where they are.
    Open(SampleNamed("Marble"));
    DragCursor(2, 0.6);
    // Compared exactly, since a refused drag must not even write a nearby value.
    EXPECT_EQ(Texture()->GetCursorCoefficient(2), 0.5);
    // Fixed positions do not fix the colours: the same cursors still open the colour dialog.
    RecolorCursor(1, Qt::blue);
    EXPECT_EQ(Texture()->GetCursorColor(1), (VYRColor{0, 0, 1}));
}

TEST_F(ProceduralFrameTest, MarbleAndVeinSpreadTheirCursorsFromEndToEnd) {
    using P = std::array<double, 5>;
    // The rows show the rule for each type. Marble gets even steps whatever it had. Vein gets them
    // when all its positions coincide at 0; otherwise its ends move to 0 and 1 and the inner three
    // stay, so 0.1, 0.3, 0.6, 0.8, 0.9 becomes 0, 0.3, 0.6, 0.8, 1. Alternate Vein keeps its
    // positions.
    const struct {
        VYRMaterialType type;
        P positions, spread;
    } cases[] = {
        {Marble, {0, 0, 0, 0, 0}, {0, 0.25, 0.5, 0.75, 1}},
        {Vein, {0, 0, 0, 0, 0}, {0, 0.25, 0.5, 0.75, 1}},
        {Vein, {0.1, 0.3, 0.6, 0.8, 0.9}, {0, 0.3, 0.6, 0.8, 1}},
        {Marble, {0, 1, 1, 1, 1}, {0, 0.25, 0.5, 0.75, 1}},
        {AlternateVein, {0.1, 0.3, 0.6, 0.8, 0.9}, {0.1, 0.3, 0.6, 0.8, 0.9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Open(WithPositions(c.type, c.positions));
        EXPECT_EQ(Positions(), c.spread);
        // The ramp shows the colour of a cursor where the cursor now stands: blended there for Marble and
        // Vein, held from there on for Alternate Vein.
        const double after = c.type == AlternateVein ? 0.02 : 0;
        // For Alternate Vein, cursor 1 at 0.3 is looked up at 0.32, past the step to its colour
        // and well before cursor 2 takes over at 0.6.
        for (int i : {1, 2}) {
            const VYRColor color = Texture()->GetCursorColor(i);
            EXPECT_TRUE(Near(RampColorAt(c.spread[i] + after), QColor::fromRgbF(color.r, color.g, color.b)))
                << i;
        }
        // Cancel gives the positions back as they were before.
        Cancel();
        EXPECT_EQ(Positions(), c.positions);
    }
}

TEST_F(ProceduralFrameTest, ChangingTheTypeKeepsTheAspectAndShowsTheMaterialsCurrentValues) {
    const Sample& sample = SampleNamed("Marble");
    // U is three times V. This ratio is the aspect that the change of type below has to keep.
    sample.material->SetScaleU(150, Notify::No);
    sample.material->SetScaleV(50, Notify::No);
    auto* material = Open(sample);

    // The same type again writes nothing.
    const MaterialState opened = StateOf(material);
    Choose("textTypeCmbLabel", kMarble);
    EXPECT_EQ(Differences(opened, StateOf(material)), "");
    EXPECT_EQ(m_notifications, 0);

    Type("gainSld/Number", "1.25");
    Click("chkTurbulence");
    RecolorCursor(0, Qt::red);
    // Each entry holds scale V, scale U and type, in the order in which they are expected to
    // change.
    std::vector<std::tuple<double, double, VYRMaterialType>> writes;
    m_onNotification = [&] {
        writes.emplace_back(material->GetScaleV(), material->GetScaleU(), material->GetMaterialType());
    };
    Choose("textTypeCmbLabel", kRock);
    // The later choices would go on appending to writes, so the hook is taken off as soon as the
    // first change is done.
    m_onNotification = nullptr;
    // A fatal assertion, because the three lines below index the vector.
    ASSERT_GE(writes.size(), 3u);
    // V goes to 100 first, then U to 100 * 150 / 50 = 300, and the type comes last. A listener
    // told of the new type thus finds both scales already in place.
    EXPECT_EQ(writes[0], std::tuple(100.0, 150.0, Marble));
    EXPECT_EQ(writes[1], std::tuple(100.0, 300.0, Marble));
    EXPECT_EQ(writes[2], std::tuple(100.0, 300.0, Rock));
    EXPECT_TRUE(IsShown("rockFrm"));
    EXPECT_FALSE(Lookup("marbleFrm"));
    // Gain and turbulence were edited as Marble; the Rock widgets must take them from the material
    // and not start from defaults.
    EXPECT_EQ(NumberIn("gainSld/Number"), 1.25);
    EXPECT_FALSE(Find<QCheckBox>("chkTurbulence")->isChecked());
    EXPECT_TRUE(Near(RampColorAt(0.1), Qt::red));

    Choose("textTypeCmbLabel", kChessboard);
    EXPECT_FALSE(Lookup("chkTurbulence"));
    EXPECT_FALSE(Lookup("gainSld"));
    // Written while Chessboard is current, then checked after a detour through Vein, which has no
    // widget for it: the material keeps the values of types not on display.
    Type("tileWSld", "40");
    Choose("textTypeCmbLabel", kVein);
    EXPECT_EQ(NumberIn("gainSld/Number"), 1.25);
    EXPECT_EQ(NumberIn("amplitudeSld/Number"), Texture()->GetAmplitude());
    Choose("textTypeCmbLabel", kChessboard);
    EXPECT_EQ(NumberIn("tileWSld"), 40);
    EXPECT_EQ(material->GetMaterialType(), Chessboard);
    // The ratio of 3 holds through all the later changes of type as well.
    EXPECT_EQ(material->GetScaleU(), 300);
    EXPECT_EQ(material->GetScaleV(), 100);
}

TEST_F(ProceduralFrameTest, CancelGivesBackEveryProceduralValueOfTheOpeningUnrounded) {
    const Sample& sample = SampleNamed("Vein");
    auto* texture = VYRQuery<VYRI3DTextureMaterial>(sample.material).Get();
    // This value does not survive a pass through a float or a field of few decimals, so restoring
    // it exactly takes a copy of the stored double.
    texture->SetGain(0.123456789, Notify::No);
    texture->SetBump(-0.987654321, Notify::No);
    texture->SetTile({3.3, 4.4}, Notify::No);
    texture->SetRotation({0.1, 0.2, 0.3}, Notify::No);
    for (int i = 0; i < 5; ++i)
        texture->SetCursorCoefficient(i, std::array{0.1, 0.3, 0.6, 0.8, 0.9}[i], Notify::No);
    // Not const: the entries that the frame does not give back are erased before the comparison.
    MaterialState before = StateOf(sample.material);
    Open(sample);

    for (const auto& [slider, value] : {std::pair{"amplitudeSld", "3"},
                                        {"octaveSld", "7"},
                                        {"lacunaritySld", "4"},
                                        {"gainSld", "1.5"},
                                        {"filterWidthSld", "0.7"},
                                        {"bumpSld", "-4"}})
        Type(QString(slider) + "/Number", value);
    for (const char* spinner : {"xScaling", "yRotation", "zTrans"})
        Type(spinner, "3");
    Click("chkTurbulence");
    RecolorCursor(1, Qt::green);
    DragCursor(3, 0.7);
    // The type is changed twice in mid-edit, so that Cancel has to restore values whose widgets
    // are no longer there.
    Choose("textTypeCmbLabel", kChessboard);
    Type("tileHSld", "9");
    Type("mortarWSld", "2");
    Type("decalSld", "0.4");
    Choose("textTypeCmbLabel", kMarble);
    // Cleared here so that the count at the end covers the cancel alone.
    m_notifications = 0;
    Cancel();

    MaterialState after = StateOf(sample.material);
    // The type and the scales that the type change wrote are the editor dialog's to give back.
    for (const char* name : {"plastic.MaterialType", "plastic.ScaleU", "plastic.ScaleV"})
        before.erase(name), after.erase(name);
    EXPECT_EQ(Differences(before, after), "");
    EXPECT_EQ(texture->GetGain(), 0.123456789);
    // The whole restoration is announced once, not once for each value.
    EXPECT_EQ(m_notifications, 1);
}

TEST_F(ProceduralFrameTest, AnEditOfOneAxisWritesThatAxisAndKeepsTheOthersBeyondTheirSpinnersRange) {
    using T = VYRI3DTextureMaterial;
    // Turns a vector getter into a reader that returns all three axes, so one comparison covers
    // the edited axis and those that must not move.
    const auto vector = [](VYRMathVector (T::*get)() const) {
        return [get](const T& t) {
            const VYRMathVector v = (t.*get)();
            return std::vector{v.x, v.y, v.z};
        };
    };
    const auto extent = [](VYRExtent (T::*get)() const) {
        return [get](const T& t) {
            const VYRExtent e = (t.*get)();
            return std::vector{e.width, e.height};
        };
    };
    const struct {
        const char* spinner;
        const char* typed;
        std::function<std::vector<double>(const T&)> read;
        // One entry differs from the values set in the loop. Typing 5 in yTrans turns {150, 0,
        // -250} into {150, 5, -250}; had the frame written back all three spinners, 150 and -250
        // would have come out cut to their range.
        std::vector<double> expected;
    } cases[] = {
        {"yTrans", "5", vector(&T::GetTranslation), {150, 5, -250}},
        {"zRotation", "90", vector(&T::GetRotation), {7, 0, double(std::numbers::pi_v<float> / 2)}},
        {"xScaling", "2", vector(&T::GetScaling), {200, 100, 50000}},
        {"tileHSld", "3", extent(&T::GetTile), {150, 3}},
        {"mortarWSld", "2", extent(&T::GetMortar), {2, -4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spinner);
        const Sample& sample = SampleNamed("Chessboard");
        T* texture = VYRQuery<T>(sample.material).Get();
        // The cases share one sample, so each sets all five values again to undo the edit of the
        // case before.
        texture->SetTranslation({150, 0, -250}, Notify::No);
        texture->SetRotation({7, 0, 0}, Notify::No);
        texture->SetScaling({100, 100, 50000}, Notify::No);
        texture->SetTile({150, 25}, Notify::No);
        texture->SetMortar({1, -4}, Notify::No);
        Open(sample);
        Type(c.spinner, c.typed);
        EXPECT_EQ(c.read(*texture), c.expected);
        CloseDialog();
    }
}

TEST_F(ProceduralFrameTest, AFrameBuiltForATypeThatIsNotProceduralReadsAndWritesNothing) {
    // A sibling module may build the frame for any type: the widgets stand, and are left empty.
    for (const int type : {1, 7}) {
        SCOPED_TRACE(type);
        const Sample& sample = SampleNamed("Vein");
        const MaterialState before = StateOf(sample.material);
        CloseDialog();
        // Built by hand because Open passes the material's own type. m_material is not set on this
        // path, so Texture() is not for use here.
        m_dialog = new VYRDlgDialog(m_frame->GetMainWindow(), "ProceduralDialog");
        m_procedural = new VYRRmaRenderingProceduralMaterialFrame(m_dialog, sample.material, type, 0xC0000);
        m_dialog->SetVisibility(kDlgShow);
        Settle();
        EXPECT_EQ(Find<QComboBox>("textTypeCmbLabel")->count(), 0);
        // Cancel is called as well: with nothing read at the opening, it must not write anything
        // back.
        m_procedural->CancelDialog();
        Settle();
        EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
    }
}

TEST_F(ProceduralFrameTest, NoNumberThatIsNotFiniteIsShownOrWritten) {
    const Sample& sample = SampleNamed("Marble");
    auto* texture = VYRQuery<VYRI3DTextureMaterial>(sample.material).Get();
    // Three kinds of bad number follow: not a number, infinite, and finite but far beyond what a
    // field can show.
    const double nan = std::nan("");
    texture->SetGain(nan, Notify::No);
    texture->SetFilterWidth(-INFINITY, Notify::No);
    texture->SetAmplitude(1e300, Notify::No);
    texture->SetScaling({nan, 100, 1e300}, Notify::No);
    for (int i = 0; i < 5; ++i)
        texture->SetCursorCoefficient(i, nan, Notify::No);
    sample.material->SetScaleV(0, Notify::No);
    Open(sample);

    // Searches every text field of the dialog, so fields added to the frame later are covered too.
    for (QLineEdit* field : m_dialog->Native()->findChildren<QLineEdit*>())
        EXPECT_FALSE(field->text().contains("nan", Qt::CaseInsensitive) ||
                     field->text().contains("inf", Qt::CaseInsensitive))
            << field->parentWidget()->objectName().toStdString();
    // The cursors are spread, and a scale V of 0 counts as a ratio of 1.
    EXPECT_EQ(Positions(), (std::array<double, 5>{0, 0.25, 0.5, 0.75, 1}));
    Choose("textTypeCmbLabel", kVein);
    EXPECT_EQ(sample.material->GetScaleU(), 100);
    EXPECT_EQ(sample.material->GetScaleV(), 100);
    // The 1e300 in the material shows as 10, yet the check after Cancel finds the 1e300 untouched.
    EXPECT_EQ(NumberIn("amplitudeSld/Number"), 10);

    Cancel();
    // What was not a number stays as it was; the rest is finite, the largest double included.
    const MaterialState state = StateOf(sample.material);
    // NotFinite prints an entry whole when one of its numbers is bad, which is why 100 and 1e+300
    // appear in the scaling. The amplitude of 1e300 is finite, so it is not listed.
    EXPECT_EQ(NotFinite(state), "procedural.FilterWidth: -inf\nprocedural.Gain: nan\n"
                                "procedural.Scaling: nan 100 1e+300\n");
    EXPECT_EQ(texture->GetAmplitude(), 1e300);
    // Positions that were not numbers are not given back: the even spread of the opening stays,
    // unlike finite positions, which Cancel restores.
    EXPECT_EQ(Positions(), (std::array<double, 5>{0, 0.25, 0.5, 0.75, 1}));
}

TEST_F(ProceduralFrameTest, ManualMappingShowsItsDensityWhichOnlyItWrites) {
    const Sample& sample = SampleNamed("Rock");
    auto rendering = VYRQuery<VYRIRenderingMaterial>(sample.material);
    // Pairs of a stored coefficient and the density shown. Even densities from 2 to 16 fit the
    // slider; 1 and 17 lie outside and show as 6.
    for (const auto& [coefficient, shown] : {std::pair{1, 6}, {2, 2}, {16, 16}, {17, 6}}) {
        rendering->SetMappingType(VYRMappingType::ManualAdaptive);
        rendering->SetAdaptiveCoefficient(coefficient);
        Open(sample);
        EXPECT_TRUE(IsShown("manualMappingSlider"));
        // The slider counts steps of 2 from 2, so density 6 is step 2 and density 16 is step 7.
        EXPECT_EQ(Find<QAbstractSlider>("manualMappingSlider")->value(), (shown - 2) / 2) << coefficient;
        CloseDialog();
    }
    rendering->SetAdaptiveCoefficient(6);
    Open(sample);
    Click("planRadioButton");
    EXPECT_EQ(rendering->GetMappingType(), VYRMappingType::Planar);
    EXPECT_FALSE(IsShown("manualMappingSlider"));
    Click("manualRadioButton");
    EXPECT_EQ(rendering->GetMappingType(), VYRMappingType::ManualAdaptive);
    Drag("manualMappingSlider", 5);
    // Step 5 writes 2 + 2 * 5 = 12.
    EXPECT_EQ(rendering->GetAdaptiveCoefficient(), 12);
}

TEST_F(ProceduralFrameTest, RockKeepsItsPatternCloseBelowItsRamp) {
    // The blank labels that a Rock ramp brings hold room, but open no band across the frame.
    const auto gapBelowRamp = [this](const char* sample, const QString& ramp) {
        Open(SampleNamed(sample));
        // Measured in global coordinates, since the ramp and the separator below it need not share
        // a parent widget.
        const int rampBottom = Find(ramp)->mapToGlobal(QPoint(0, Find(ramp)->height())).y();
        const int gap = Find("noiseSepFrame")->mapToGlobal(QPoint(0, 0)).y() - rampBottom;
        CloseDialog();
        return gap;
    };
    // The Vein layout serves as the measure, so the check does not depend on the style's absolute
    // spacing; Rock may exceed it by three text heights.
    const int usual = gapBelowRamp("Vein", "VeinRamp");
    EXPECT_LE(gapBelowRamp("Rock", "RockRamp") - usual, 3 * kTextHeight);
}
