/*
 * Drives the material edition panel through its widgets, docked and floating, and compares the
 * material before and after. A test opens a sample, changes it with sliders, lists and buttons,
 * and ends the edition by a button, Escape, closing the window or releasing the edition object.
 * Changes reach the material while the panel is open, so Cancel has to put the earlier state back,
 * which ExpectCancelUndoes checks from two snapshots. Count listens for notifications where what
 * is sent matters as well as what is stored. The last test follows image documents dropped on the
 * panel.
 */
#include "common/Panels.h"
#include "common/Shaders.h"
#include "host/core/Dictionary.h"
#include "host/core/System.h"
#include "immersive/EditMaterialDomain.h"
#include "mapchooser/MapFixture.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {

class EditionPanelTest : public HostTest {
public:
    static void ChooseType(const QString& text) { Choose(kPanelTypeCombo, text); }

    /// Opens the sample, does `changes`, and expects Cancel to undo them all.
    void ExpectCancelUndoes(const Sample& sample, const std::function<void()>& changes) {
        const MaterialState before = StateOf(sample.material);
        Edit(sample);
        changes();
        // Without a real change the comparison after Cancel would pass for nothing, so the changes
        // must show in the material while the panel is still open.
        EXPECT_NE(StateOf(sample.material), before);
        Click("Cancel");
        EXPECT_FALSE(Lookup("RenderingImmPanel"));
        EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
    }

    /// Counts the notifications of one class on an object.
    void Count(const VYRBaseUnknown* object, const char* className, int& count) {
        // The counter is captured by reference and has to outlive the callback's use. The test is
        // "kind of", so asking for the base class VYRNotification counts derived notifications
        // too.
        m_listener.AddCallback(
            VYRQuery<VYRIModelEvents>(object)->GetDispatcher(), VYRNotificationDispatcher::GetConnexion(),
            [className, &count](const VYRNotification& n) { count += n.IsAKindOf(className); });
    }

    VYREventSubscriber m_listener;
};

VYRIRshShader_var Connect(VYRIRshShader* shader, const char* slot, const std::string& file) {
    // The map is created in the container of the shader it feeds, then both added as its
    // sub-shader and connected to the slot.
    const auto map = VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(shader), "vyr_phen_texture");
    VYRFindParameter(map, "tex")->SetValue(VYRBaseUnknown_var(VYRCreateDocument(file)));
    shader->AddSubShader(map);
    VYRFindParameter(shader, slot)->SetConnectedShader(map);
    return map;
}

} // namespace

TEST_F(EditionPanelTest, OkKeepsTheChangesAndRefreshesTheMaterialInTheSession) {
    int refreshes = 0;
    // The listener sits on the reference to the material, not on the material, and expects one
    // refresh for the whole edition, however many changes were made.
    Count(SampleNamed("Red").reference, VYRMaterialRefreshed::ClassName(), refreshes);
    auto* material = Edit(SampleNamed("Red"));
    EXPECT_EQ(Find<QLabel>("NameId")->text(), "Red plastic");
    EXPECT_EQ(m_editor.GetCSO()->GetSize(), 0);
    ChooseType("Complex");
    // The slider works in hundredths: 65 is stored in the shader as 0.65.
    Drag("ReflectionStrength", 65);
    Click("OK");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(VYRFindParameter(FirstShaderOf(material), "ReflectionStrength")->GetValue(),
              VYRRshValue(0.65f));
}

TEST_F(EditionPanelTest, CancelAfterTypeChangesRestoresTextureAndValues) {
    // Values of the basic material are changed first and the type three times after that, so
    // Cancel has to get back past several shaders to the texture and numbers of the start.
    ExpectCancelUndoes(SampleNamed("Bricks"), [] {
        Drag("AmbientSlider", 90);
        Choose("MappingButtons/TypeCombo", "Manual");
        Drag("AdaptivSlider", 12);
        ChooseType("Plastic");
        ChooseType("Basic");
        ChooseType("MPM");
    });
}

TEST_F(EditionPanelTest, CancelBringsBackAShaderThatWasReplacedRemovedOrReset) {
    const Sample& sample = SampleNamed("Blue satin");
    // The texture gives the shader something below it, so bringing back the shader alone is not
    // enough. The three editions that follow share this sample, each starting from what the
    // previous Cancel restored.
    Connect(FirstShaderOf(sample.material), "default_slot_diffuse_color", WriteImage("a.png", Qt::red));
    ExpectCancelUndoes(sample, [] { ChooseType("Plastic"); });
    ExpectCancelUndoes(sample, [] { ChooseType("Basic"); });
    ExpectCancelUndoes(sample, [] {
        Click("ResetReload");
        Click("ResetValuesWarningPanel/OK");
    });
}

TEST_F(EditionPanelTest, CancelRestoresTextParametersAndTexturesThatWereEmpty) {
    const Sample& mpm = SampleNamed("Blue satin");
    const auto shader = FirstShaderOf(mpm.material);
    const auto map = Connect(shader, "default_slot_diffuse_color", WriteImage("a.png", Qt::red));
    ExpectCancelUndoes(mpm, [&] {
        Drag("default_slot_opacity", 20);
        // This is set directly on the connected map and not through a control, so Cancel must also
        // cover parameters below the main shader.
        VYRFindParameter(map, "group_names")->SetValue("root;layer");
    });
    EXPECT_TRUE(shader->IsEqual(FirstShaderOf(mpm.material))) << "the values go back into the same shader";

    // OK keeps the plastic shader, so the next edition starts from a shader whose diffuse map is
    // empty, and Cancel must empty it again after the file is picked.
    Edit(SampleNamed("Red"));
    ChooseType("Plastic");
    Click("OK");
    ExpectCancelUndoes(SampleNamed("Red"), [&] {
        Click("DiffuseMap/Browse");
        PickFile(WriteImage("b.png", Qt::blue));
    });
}

TEST_F(EditionPanelTest, CancelLeavesAnUnresolvedImageLinkAsItIs) {
    VYROmbLifeCycleRootsBag bag;
    bag.InsertRoot(SampleNamed("Bricks").material->GetTextureImage());
    // Removing the image from the session leaves the material with a link that no longer resolves.
    // Cancel must neither drop that link nor resolve it.
    bag.RemoveAll();
    ExpectCancelUndoes(SampleNamed("Bricks"), [] { Drag("DiffuseSlider", 10); });
    EXPECT_EQ(SampleNamed("Bricks").material->GetTextureImageStatus(), VYRLinkStatus::Unresolved);
}

TEST_F(EditionPanelTest, TextTypedButNotEnteredIsNotWrittenByCancel) {
    auto* material = Edit(SampleNamed("Red"));
    // The field needs the focus in an active window to receive the keys. Enter is not pressed, so
    // the 9 is still pending when Escape closes the panel and must not be committed on the way
    // out.
    Find("ambientEditor")->window()->activateWindow();
    Find("ambientEditor")->setFocus();
    Settle();
    QTest::keyClicks(Find("ambientEditor"), "9");
    QTest::keyClick(Find("ambientEditor"), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Lookup("RenderingImmPanel"));
    EXPECT_EQ(material->GetAmbientCoefficient(), 0.25);
}

TEST_F(EditionPanelTest, EscapeInAColorPickerClosesOnlyThePicker) {
    Edit(SampleNamed("Red"));
    Click("DiffuseColor");
    const QWidget* picker = Find("DiffuseColorPicker");
    EXPECT_TRUE(picker->screen()->geometry().contains(picker->window()->geometry()));
    QTest::keyClick(Find<QLineEdit>("DiffuseColorPicker"), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(IsShown("DiffuseColorPicker"));
    // A second click on the color button works only if Escape left the panel itself open. The
    // picked blue is then read from the material without pressing OK.
    Click("DiffuseColor");
    PickColor(Qt::blue);
    EXPECT_EQ(SampleNamed("Red").material->GetDiffuseColor(), (VYRColor{0, 0, 1}));
}

TEST_F(EditionPanelTest, SeparatorAndUncreatableShaderChangeNothing) {
    // With its shader disabled, the "Plastic" line stays in the list but cannot be carried out;
    // "Generic" is only a separator. After either, the list must return to the type still in
    // force.
    SetSetting("RenderingOptionsSettings", "DisabledShaders", "vyr_plastic");
    const Sample& sample = SampleNamed("Bricks");
    const MaterialState before = StateOf(sample.material);
    int ends = 0;
    Count(sample.material, VYRRbaEndShaderModifyNotification::ClassName(), ends);
    Edit(sample);
    for (const char* line : {"Generic", "Plastic"}) {
        ChooseType(line);
        EXPECT_EQ(Find<QComboBox>(kPanelTypeCombo)->currentText(), "Basic Material");
        EXPECT_TRUE(IsShown("AmbientSlider"));
    }
    EXPECT_EQ(ends, 1);
    // The panel is still open here, so the equal state is not owed to Cancel.
    EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
}

TEST_F(EditionPanelTest, EditionThatEndsWithLiveUpdateOffSendsTheEndNotification) {
    int ends = 0;
    Count(SampleNamed("Blue satin").material, VYRRbaEndShaderModifyNotification::ClassName(), ends);
    for (const char* button : {"OK", "Cancel"}) {
        Edit(SampleNamed("Blue satin"));
        Click("BufferizeModif");
        // Opening the panel and switching live update off may notify as well; resetting here
        // leaves only what the closing button sends.
        ends = 0;
        Click(button);
        EXPECT_EQ(ends, 1) << button;
    }
}

TEST_F(EditionPanelTest, ReplayWithoutLevelsHasTheOptionsOfOldCaptures) {
    SetEnv("RND_FORCE_MAT_RELOAD_KEEP", "");
    // No capture has run yet, so this replay has no recorded levels and gets the older set of
    // options. The main record is shared, which is why the test resets it at the end.
    VYRRecord::GetMain()->SetMode(VYRRecord::Mode::Replay);
    Edit(SampleNamed("Blue satin"));
    EXPECT_FALSE(Lookup("BufferizeModif") || Lookup("ResetReload"));
    EXPECT_TRUE(IsShown("ForceReload"));
    EXPECT_EQ(Find<QComboBox>(kPanelTypeCombo)->currentIndex(), -1) << "MPM types are not listed";
    Click("Cancel");

    // The order matters: the capture comes first, so the replay after it is no longer one without
    // levels and shows the same options as the capture.
    for (const auto mode : {VYRRecord::Mode::Capture, VYRRecord::Mode::Replay}) {
        VYRRecord::GetMain()->SetMode(mode);
        Edit(SampleNamed("Blue satin"));
        EXPECT_TRUE(IsShown("BufferizeModif") && IsShown("ResetReload"));
        Click("Cancel");
    }
    *VYRRecord::GetMain() = {};
}

TEST_F(EditionPanelTest, NothingThatThePanelOffersChangesAReadOnlyMaterialDockedOrFloating) {
    VYRFrmContext::GetContext()->SetWorkbenchName("LiveRenderingWorkbench");
    SetEnv("RND_FORCE_MAT_RELOAD_KEEP", "");
    // One material has no shader and the other a plastic one, so that the basic controls and the
    // shader controls both come up.
    const Sample basic = CreateSample("Locked basic", {.readOnly = true});
    const Sample shaded = CreateSample("Locked plastic", {.readOnly = true});
    const auto shader =
        VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(shaded.material), "vyr_plastic");
    VYRFindParameter(shader, "SpecularStrength")->SetValue(0.9f);
    VYRQuery<VYRIRshShaderSupport>(shaded.material)->SetShader(shader);

    const struct {
        const char* how;
        std::function<void(const Sample&)> open;
        const char *cancel, *ok;
    } editions[] = {
        {"docked", [this](const Sample& sample) { Edit(sample); }, "MaterialEditor/Cancel",
         "MaterialEditor/OK"},
        {"floating", [this](const Sample& sample) { Start("VYRRmaEditMaterialDomainCmd", sample.material); },
         "CancelButton", "OKButton"},
    };
    // Two ways to open, two materials and two ways to end give eight passes, each with its own
    // snapshot and counters.
    for (const auto& edition : editions)
        for (const Sample* sample : {&basic, &shaded})
            for (const char* end : {edition.cancel, edition.ok}) {
                const std::string where = std::string(edition.how) + ", " + sample->name + ", " + end;
                const MaterialState before = StateOf(sample->material);
                int notifications = 0, redraws = 0;
                Count(sample->material, VYRNotification::ClassName(), notifications);
                Count(sample->material, VYRRbaEndShaderModifyNotification::ClassName(), redraws);
                edition.open(*sample);
                // Which controls appear depends on the panel and the material, so only those shown
                // are checked.
                for (const char* control : {kPanelTypeCombo, "BufferizeModif", "ResetReload",
                                            "MapChooserButton", "AmbientSlider", "SpecularStrength"})
                    if (IsShown(control)) {
                        EXPECT_FALSE(Find(control)->isEnabled()) << where << ": " << control;
                    }
                EXPECT_ANY_THROW(ChooseType("Plastic")) << where;
                // Redrawing the material from its shader is offered, and is all that it tells.
                if (sample == &shaded)
                    Click("ForceReload");
                // The comparison yields 1 for the shaded material, whose reload was clicked, and 0
                // for the basic one.
                EXPECT_EQ(redraws, sample == &shaded) << where;
                Click(end);
                // The counters belong to this pass, so their callbacks must go before the next one
                // begins.
                m_listener.RemoveAllCallbacks();
                EXPECT_EQ(Differences(before, StateOf(sample->material)), "") << where;
                // A redraw is counted in both numbers, once as its own class and once as a
                // VYRNotification. Equal totals therefore mean that no other kind was sent.
                EXPECT_EQ(notifications, redraws) << where;
            }
}

TEST_F(EditionPanelTest, PanelLeavesItsOwnWindowAlsoWhenTheEditionIsOnlyReleased) {
    const auto hook =
        VYRQuery<VYRIMatEditDomain>(VYRCreateLateTypeObject("MatEditor_dsc_matref_rep_Rendering"));
    const auto domainOf = [&](const char* name) {
        return VYRQuery<VYRIMaterialDomainContent>(SampleNamed(name).material)->GetOwner();
    };
    VYRVar<VYRIMaterialComSB> edition;
    // The procedural Marble is refused here, although the floating panel accepts it.
    EXPECT_EQ(hook->GetComSB(domainOf("Marble"), edition), kFailed);
    ASSERT_EQ(hook->GetComSB(domainOf("Red"), edition), kOk);
    VYRListPtrVYRBaseUnknown boxes;
    ASSERT_EQ(edition->CreateSelectorBoxes(boxes), kOk);
    EXPECT_TRUE(EditionPanel::In(m_window));

    const auto other = VYRMake<VYRFrmWindow>();
    // Another window is made current before the release, so the panel has to be taken out of the
    // window it was placed in, not the current one.
    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(other);
    edition = nullptr;
    EXPECT_FALSE(VYRRbaPanelManager::GetPanelManager()->HasPanels());

    SetEnv("VYRRndOldMaterialUI", "");
    EXPECT_EQ(hook->GetComSB(domainOf("Red"), edition), kFailed);
}

TEST_F(EditionPanelTest, FloatingPanelCancelsOnCloseEvenForAProceduralMaterial) {
    VYRIPlasticMaterial* marble = SampleNamed("Marble").material;
    const MaterialState before = StateOf(marble);
    Start("VYRRmaEditMaterialDomainCmd", marble);
    Start("VYRRmaEditMaterialDomainCmd", SampleNamed("Red").material);
    // The panel still holds Marble after the second start, so the edits below go to Marble and not
    // to Red.
    EXPECT_TRUE(marble->IsEqual(EditionPanel::In(m_window)->GetPlasticMaterial()))
        << "a second one ends at once";
    Drag("DiffuseSlider", 5);
    ChooseType("Basic");
    // Closing the window counts as Cancel, so both the slider value and the type change are
    // undone.
    Close("RenderingMatEditionPanel");
    EXPECT_EQ(Differences(before, StateOf(marble)), "");
}

TEST_F(EditionPanelTest, FloatingPanelOffersToBeMinimised) {
    Start("VYRRmaEditMaterialDomainCmd", SampleNamed("Red").material);
    EXPECT_TRUE(Find("RenderingMatEditionPanel")->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    Click("ReflectivityButton");
    EXPECT_FALSE(Find("ReflectivityImagePanel")->windowFlags().testFlag(Qt::WindowMinimizeButtonHint))
        << "other windows do not";
    Click("CancelButton");
}

TEST_F(EditionPanelTest, WindowChangeEndsTheFloatingPanelAndKeepsItsEdits) {
    VYRIPlasticMaterial* material = SampleNamed("Red").material;
    Start("VYRRmaEditMaterialDomainCmd", material);
    Drag("DiffuseSlider", 5);
    // Unlike closing the panel, changing the window keeps the edits: slider position 5 remains in
    // the material as 0.05.
    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(VYRMake<VYRFrmWindow>());
    Settle();
    EXPECT_FALSE(Lookup("RenderingMatEditionPanel"));
    EXPECT_EQ(material->GetDiffuseCoefficient(), 0.05);
}

TEST_F(EditionPanelTest, FloatingPanelWithoutMaterialDoesNothing) {
    // No material is passed, so each control used below must cope with having nothing to write to.
    Start("VYRRmaEditMaterialDomainCmd");
    Click("LightingExpander");
    Drag("AmbientSlider", 50);
    Click("AmbientLinkButton");
    ChooseType("Plastic");
    Click("CancelButton");
    EXPECT_FALSE(Lookup("RenderingMatEditionPanel"));
}

TEST_F(EditionPanelTest, PreviewWindowFollowsTheTypeAndMayBeClosedFirst) {
    Edit(SampleNamed("Blue satin"));
    const QColor middle = MiddleOf(PictureOf("Pre3DViewerMPMIBL"));
    // The preview has to show the material's own color: blue in the middle of the picture must be
    // more than twice the red.
    EXPECT_GT(middle.blue(), 2 * middle.red());
    ChooseType("Plastic");
    EXPECT_FALSE(IsShown("PreviewiID"));
    ChooseType("MPM");
    // The preview is closed by hand while its type is active, so the type change and Cancel that
    // follow must work without it.
    Close("PreviewiID");
    EXPECT_FALSE(Lookup("PreviewiID"));
    ChooseType("Basic");
    Click("Cancel");

    VYRFrmContext::GetContext()->SetWorkbenchName("LiveRenderingWorkbench");
    Edit(SampleNamed("Blue satin"));
    EXPECT_FALSE(Lookup("PreviewiID"));
}

namespace {

class PanelMapsTest : public MapTest {};

} // namespace

TEST_F(PanelMapsTest, CancelRemovesTheDocumentsOfMapsThatTheEditionAssignedAndNothingUses) {
    EditIn(kDropping);
    // Holding the documents here allows asking each one after Cancel whether it was removed. The
    // second drop replaces the first, so the wood document is already out of use by then and must
    // still be removed along with the oak one.
    std::vector<VYRIPLMDmtDocument_var> assigned;
    for (const char* file : {"wood_diffuse_color.png", "oak_diffuse_color.png"}) {
        ASSERT_TRUE(Drop("dpiEditor", {WriteImage(file, Qt::red)}));
        Accept();
        assigned.push_back(DocumentIn(kDiffuse));
    }
    Click("MaterialEditor/Cancel");
    for (const auto& document : assigned)
        EXPECT_TRUE(document && document->IsRemoved());
}
