/*
 * Runs the classic material dialog as a user does: select an object, start the edit command, work
 * the widgets, then end with OK, Cancel, Escape or by closing the window. Edits go to the material
 * while the dialog is open, so Cancel must restore it and OK must keep it. Many tests take StateOf
 * before the opening and compare it at the end, where an empty text from Differences means nothing
 * changed. Others count notifications through m_listener. Environment variables and settings are
 * put in place before the dialog opens.
 */
#include "common/Shaders.h"
#include "host/core/Catalogs.h"
#include "host/model/ShaderFiles.h"
#include "host/widgets/dialog/Dialog.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr const char* kDialog = "VYRRmaRenderingMaterialDialog";
constexpr const char* kTypeCombo = "typeCombo";

class MaterialDialogTest : public HostTest {
public:
    MaterialDialogTest() { m_headers.emplace_back("LiveEditMaterial", "VYRRmaRenderingMaterialEditCmd"); }

    /// Opens the classic dialog on the sample's material, as when it is picked in the tree.
    VYRIPlasticMaterial* OpenDialog(const Sample& sample) {
        // The command takes its material from the selection, so this has to come before Start.
        Select(VYRMake<VYRPathElement>(sample.material->GetImpl()));
        Start("VYRRmaRenderingMaterialEditCmd");
        return sample.material;
    }
    static QComboBox* TypeCombo() { return Find<QComboBox>(kTypeCombo); }
    static void ChooseDefinition(const QString& text) { Choose(kTypeCombo, text); }

    /// Opens the sample, does `changes`, and expects Cancel to undo them all, to the last digit.
    void ExpectCancelUndoes(const Sample& sample, const std::function<void()>& changes) {
        const MaterialState before = StateOf(sample.material);
        OpenDialog(sample);
        changes();
        // Guards the check below: if the changes did nothing, Cancel would seem to work without
        // having undone anything.
        EXPECT_NE(StateOf(sample.material), before);
        Click("Cancel");
        EXPECT_FALSE(IsShown(kDialog));
        EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
    }

    /// Counts the notifications of one class on an object.
    void Count(const VYRBaseUnknown* object, const char* className, int& count) {
        // IsAKindOf also accepts derived classes, and its result adds 0 or 1. The callback refers
        // to the caller's counter, which must live as long as notifications can arrive.
        m_listener.AddCallback(
            VYRQuery<VYRIModelEvents>(object)->GetDispatcher(), VYRNotificationDispatcher::GetConnexion(),
            [className, &count](const VYRNotification& n) { count += n.IsAKindOf(className); });
    }

    VYREventSubscriber m_listener;
};

/// The ramp of a procedural material puts its cursors in order as it opens.
MaterialState WithoutCursorPositions(MaterialState state) {
    // Works on a copy, so the caller's snapshot stays whole. Only the positions are dropped; every
    // other entry is still compared.
    std::erase_if(state, [](const auto& entry) { return entry.first.ends_with(".position"); });
    return state;
}

} // namespace

TEST_F(MaterialDialogTest, OpeningAndOkChangeNothingOnAnySample) {
    for (const Sample& sample : m_samples) {
        // Some samples are objects without a material, which the dialog cannot open.
        if (!sample.material)
            continue;
        SCOPED_TRACE(sample.name);
        const MaterialState before = WithoutCursorPositions(StateOf(sample.material));
        OpenDialog(sample);
        ASSERT_TRUE(IsShown(kDialog));
        EXPECT_EQ(Find(kDialog)->windowTitle().toStdString(), sample.name);
        Click("OK");
        EXPECT_FALSE(IsShown(kDialog));
        EXPECT_EQ(Differences(before, WithoutCursorPositions(StateOf(sample.material))), "");
    }
}

TEST_F(MaterialDialogTest, CancelOrEscapeWithoutAnEditWritesNothingAndKeepsEveryDigit) {
    // Values that single precision cannot hold, on a procedural material that may not be changed.
    const Sample locked = CreateSample("Locked marble", {.readOnly = true});
    // Notify::No keeps the preparation silent. The colours chosen have components such as 0.95 and
    // 0.1 that would change if they were read into a float and written back.
    locked.material->SetMaterialType(VYRMaterialType::Marble, Notify::No);
    locked.material->SetAmbientColor({0.95, 0.1, 0.3}, Notify::No);
    VYRQuery<VYRI3DTextureMaterial>(locked.material)->SetCursorColor(1, {0.95, 0.95, 0.85}, Notify::No);
    const Sample lockedCarPaint = CreateSample("Locked car paint", {.readOnly = true});
    lockedCarPaint.material->SetMaterialType(VYRMaterialType::CarPaint, Notify::No);
    VYRQuery<VYRIOpenGLShaderMaterial>(lockedCarPaint.material)->UpdateFloatValue(1, 0.33f, Notify::No);
    // The list holds addresses, so the two local samples and m_samples must stay in place until
    // the loop ends.
    std::vector<const Sample*> samples = {&locked, &lockedCarPaint};
    for (const Sample& sample : m_samples)
        if (sample.material)
            samples.push_back(&sample);
    for (const Sample* sample : samples)
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(sample->name + (escape ? " Escape" : " Cancel"));
            const MaterialState before = StateOf(sample->material);
            // Every change of a value says so; the brackets of a shader's changes change nothing.
            int writes = 0;
            // Subscribed before the dialog opens, so a write made by the opening itself is counted
            // too.
            m_listener.AddCallback(
                VYRQuery<VYRIModelEvents>(sample->material)->GetDispatcher(),
                VYRNotificationDispatcher::GetConnexion(), [&writes](const VYRNotification& n) {
                    // The bracket notifications are kinds of VYRModifyAttribut as well, so they
                    // have to be excluded by name.
                    writes += n.IsAKindOf(VYRModifyAttribut::ClassName()) &&
                              !n.IsAKindOf(VYRRbaBeginShaderModifyNotification::ClassName()) &&
                              !n.IsAKindOf(VYRRbaEndShaderModifyNotification::ClassName());
                });
            OpenDialog(*sample);
            if (escape) {
                // The key press goes straight to the dialog, and Settle lets the closing finish
                // before the checks.
                QTest::keyClick(Find(kDialog), Qt::Key_Escape);
                Settle();
            } else {
                Click("Cancel");
            }
            EXPECT_FALSE(IsShown(kDialog));
            EXPECT_EQ(Differences(before, StateOf(sample->material)), "");
            EXPECT_EQ(writes, 0);
            // The callback refers to this pass's own counter, and the next pass may use the same
            // material, so it must go before the counter does.
            m_listener.RemoveAllCallbacks();
        }
}

TEST_F(MaterialDialogTest, CancelGivesBackTheMaterialAfterItsDefinitionChangedBackAndForth) {
    // Without this variable Bricks would not be offered the Procedural and Custom lines.
    SetEnv("VYRRndExtendedMaterials", "");
    // The lighting and mapping edits come first, so they must be undone even though the frames
    // they were made in have since been replaced several times.
    ExpectCancelUndoes(SampleNamed("Bricks"), [] {
        Drag("luminositySlider", 90);
        Click("manualRadioButton");
        Drag("manualMappingSlider", 12);
        for (const char* definition : {"Procedural", "Plastic", "Custom", "Complex", "Basic"})
            ChooseDefinition(definition);
    });

    const Sample& marble = SampleNamed("Marble");
    // Unequal scales reveal whether the way through other definitions evens them out or swaps
    // them.
    marble.material->SetScaleU(150, Notify::No);
    marble.material->SetScaleV(50, Notify::No);
    ExpectCancelUndoes(marble, [] {
        Choose("textTypeCmbLabel", "Rock");
        for (const char* definition : {"Basic", "Procedural", "Complex"})
            ChooseDefinition(definition);
    });

    // The effect's own values come back when it is chosen again, and the edited ones must.
    const Sample& carPaint = SampleNamed("Car paint");
    VYRQuery<VYRIOpenGLShaderMaterial>(carPaint.material)->UpdateFloatValue(1, 0.33f, Notify::No);
    ExpectCancelUndoes(carPaint, [] {
        for (const char* definition : {"Basic", "Custom"})
            ChooseDefinition(definition);
    });

    // This sample's shader belongs to no line of the combo, so choosing definitions cannot bring
    // it back; only Cancel can.
    ExpectCancelUndoes(SampleNamed("Blue satin"), [] {
        for (const char* definition : {"Basic", "Complex"})
            ChooseDefinition(definition);
    });
}

TEST_F(MaterialDialogTest, AShaderFilePickedStaysThroughAChangeOfDefinitionAndBack) {
    const std::string shaderFile =
        WriteFile("gloss.cgfx", "float Gloss = 2;\ntechnique Main { pass Shade {} }\n");
    // OK leaves a material of shader file, which keeps its definition; each ending takes its own.
    for (const auto& [ending, name] : {std::pair{"OK", "Marble"}, {"Cancel", "Vein"}}) {
        SCOPED_TRACE(ending);
        const Sample& sample = SampleNamed(name);
        const MaterialState before = StateOf(sample.material);
        // Queried once and used through all changes of definition, so the file name is read from
        // the same material throughout.
        const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(OpenDialog(sample));
        ChooseDefinition("Custom");
        Click("fileSelector/Browse");
        PickFile(shaderFile);
        ASSERT_EQ(file->GetShaderFileName(), shaderFile);
        // Procedural makes the material something other than a shader material, yet the picked
        // file must be there again on the way back.
        ChooseDefinition("Procedural");
        ChooseDefinition("Custom");
        EXPECT_EQ(file->GetShaderFileName(), shaderFile);
        // The field shows only the file's name, while the material holds the whole path that
        // WriteFile returned.
        EXPECT_EQ(Find<QLineEdit>("fileSelector")->text(), "gloss.cgfx");
        Click(ending);
        // Wrapping one side in std::string compares the characters and not the two pointers.
        if (ending == std::string("OK")) {
            EXPECT_EQ(file->GetShaderFileName(), shaderFile);
            EXPECT_EQ(sample.material->GetMaterialType(), VYRMaterialType::RealTimeShader);
        } else {
            EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
        }
    }
}

TEST_F(MaterialDialogTest, MappingWidgetsTakeTheirTextsFromTheCatalogOfTheirFrame) {
    // Each sample brings up a different frame with the same mapping widgets, so a frame that used
    // another's catalog would show here.
    for (const auto& [name, catalog] : {std::pair{"Bricks", "VYRRmaRenderingTextureFrame"},
                                        {"Marble", "VYRRmaRenderingProceduralMaterialFrame"},
                                        {"Glazed tiles", "VYRRmaShaderExtFrm"}}) {
        SCOPED_TRACE(name);
        OpenDialog(SampleNamed(name));
        const auto text = [catalog](const char* key) {
            return QString::fromStdString(VYRMsgCatalog::BuildMessage(catalog, key));
        };
        // The checks for empty texts are needed: two missing titles would be equal, and
        // QString::contains is true for an empty text.
        EXPECT_FALSE(text("mappingTypeLabel.Title").isEmpty());
        EXPECT_EQ(Find<QLabel>("mappingTypeLabel")->text(), text("mappingTypeLabel.Title"));
        EXPECT_FALSE(text("manualRadioButton.ShortHelp").isEmpty());
        EXPECT_TRUE(Find("manualRadioButton")->toolTip().contains(text("manualRadioButton.ShortHelp")))
            << Find("manualRadioButton")->toolTip().toStdString();
        Click("Cancel");
    }
}

TEST_F(MaterialDialogTest, EachDefinitionShowsItsOwnEditor) {
    SetEnv("VYRRndExtendedMaterials", "");
    int begins = 0, ends = 0;
    const Sample& sample = SampleNamed("Red");
    Count(sample.material, VYRRbaBeginShaderModifyNotification::ClassName(), begins);
    Count(sample.material, VYRRbaEndShaderModifyNotification::ClassName(), ends);
    OpenDialog(sample);
    Click("previewModeCheck");
    EXPECT_TRUE(IsShown("VYRRmaRenderingLightingFrame") && IsShown("VYRRmaRenderingTextureFrame"));
    ChooseDefinition("Procedural");
    EXPECT_TRUE(IsShown("VYRRmaText3DFrm"));
    // A basic material that turns procedural starts as marble.
    EXPECT_EQ(sample.material->GetMaterialType(), VYRMaterialType::Marble);
    ChooseDefinition("Custom");
    EXPECT_TRUE(IsShown("VYRRmaShaderExtFrm"));
    EXPECT_EQ(sample.material->GetMaterialType(), VYRMaterialType::RealTimeShader);
    ChooseDefinition("Complex");
    EXPECT_EQ(FirstShaderOf(sample.material)->GetName(), "mia_phen_material");
    EXPECT_FALSE(IsShown("VYRRmaShaderExtFrm"));
    // Three definitions were chosen, and each change must be enclosed by exactly one begin and one
    // end.
    EXPECT_EQ(begins, 3);
    EXPECT_EQ(ends, 3);
    Click("OK");
    EXPECT_TRUE(FirstShaderOf(sample.material)) << "OK keeps the new definition";
}

TEST_F(MaterialDialogTest, UncreatableShaderLeavesAWorkingBasicEditor) {
    SetEnv("VYRRndExtendedMaterials", "");
    // Plastic is built on this shader, so choosing that definition now fails.
    SetSetting("RenderingOptionsSettings", "DisabledShaders", "vyr_plastic");
    for (const char* name : {"Bricks", "Marble"}) {
        SCOPED_TRACE(name);
        const Sample& sample = SampleNamed(name);
        const MaterialState before = StateOf(sample.material);
        // Relies on the order of the enumeration, where the basic types come no later than
        // Textured: true for Bricks, false for Marble.
        const bool wasBasic = sample.material->GetMaterialType() <= VYRMaterialType::Textured;
        int begins = 0, ends = 0;
        Count(sample.material, VYRRbaBeginShaderModifyNotification::ClassName(), begins);
        Count(sample.material, VYRRbaEndShaderModifyNotification::ClassName(), ends);
        // Cleared for each sample, so that exactly one message has to come from this failure.
        m_messages.clear();
        OpenDialog(sample);
        ChooseDefinition("Plastic");
        EXPECT_EQ(m_messages.size(), 1u);
        EXPECT_EQ(TypeCombo()->currentText(), "Basic Material");
        EXPECT_FALSE(FirstShaderOf(sample.material));
        // The failed choice falls back to a basic definition. Bricks keeps its image and is
        // Textured again, while Marble has none and becomes plain Basic.
        EXPECT_EQ(sample.material->GetMaterialType(),
                  wasBasic ? VYRMaterialType::Textured : VYRMaterialType::Basic);
        EXPECT_EQ(bool(sample.material->GetTextureImage()), wasBasic) << "a texture stays";
        // The number of changes is left open, but a failure must not leave a bracket without its
        // end.
        EXPECT_EQ(begins, ends);

        Drag("luminositySlider", 5);
        // The texture frame's repeat box is used only for Bricks, which still has its texture.
        if (wasBasic)
            Click("repeatUCheck");
        EXPECT_NE(StateOf(sample.material), before) << "the editor works";
        Click("Cancel");
        EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
    }
}

TEST_F(MaterialDialogTest, SeparatorsChangeNothing) {
    SetEnv("VYRRndExtendedMaterials", "");
    const Sample& sample = SampleNamed("Bricks");
    const MaterialState before = StateOf(sample.material);
    OpenDialog(sample);
    const int current = TypeCombo()->currentIndex();
    for (int line = 0; line < TypeCombo()->count(); ++line)
        if (TypeCombo()->itemText(line).startsWith("---")) {
            // A separator can be picked like any line, so the combo must return to the line it
            // had.
            Choose(kTypeCombo, line);
            EXPECT_EQ(TypeCombo()->currentIndex(), current);
        }
    // Compared before Cancel, which would otherwise hide a write by restoring it.
    EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
    Click("Cancel");
}

TEST_F(MaterialDialogTest, ProceduralAndCustomDefinitionsAreOfferedToExtendedMaterialsOrTheirOwn) {
    struct Case {
        const char* sample;
        bool extended, offered;
    };
    // Marble is procedural already and gets both lines without the variable; Bricks gets them only
    // with it.
    for (const auto& [sample, extended, offered] :
         {Case{"Bricks", false, false}, Case{"Marble", false, true}, Case{"Bricks", true, true}}) {
        SCOPED_TRACE(sample + std::string(extended ? " extended" : ""));
        SetEnv("VYRRndExtendedMaterials", extended ? "" : nullptr);
        OpenDialog(SampleNamed(sample));
        // findText gives -1 for a missing line, so the comparison turns presence into a bool.
        for (const char* line : {"Procedural Texture", "Custom Shader"})
            EXPECT_EQ(TypeCombo()->findText(line) >= 0, offered) << line;
        Click("Cancel");
    }
}

TEST_F(MaterialDialogTest, RealTimeShaderMaterialKeepsItsDefinition) {
    OpenDialog(SampleNamed("Glazed tiles"));
    // The definition is shown but cannot be changed, unlike that of Car paint, which can leave the
    // custom shader and return to it.
    EXPECT_FALSE(TypeCombo()->isEnabled());
    EXPECT_EQ(TypeCombo()->currentText(), "Custom Shader");
    EXPECT_TRUE(IsShown("VYRRmaShaderExtFrm"));
    Click("Cancel");
}

TEST_F(MaterialDialogTest, MaterialWhoseShaderIsNoListedFamilySelectsNoLine) {
    OpenDialog(SampleNamed("Blue satin"));
    // No line is better than a wrong one: -1 is how QComboBox says that nothing is selected.
    EXPECT_EQ(TypeCombo()->currentIndex(), -1);
    Click("Cancel");
}

TEST_F(MaterialDialogTest, EachEditionFindsOutAnewWhetherItBeganWithAShader) {
    const Sample& sample = SampleNamed("Blue satin");
    // The first edition begins with a shader and accepts its removal. The second begins without
    // one, so its Cancel must remove the new shader and not bring back the one known to the first.
    OpenDialog(sample);
    ChooseDefinition("Basic");
    Click("OK");
    ASSERT_FALSE(FirstShaderOf(sample.material));
    ExpectCancelUndoes(sample, [] { ChooseDefinition("Complex"); });
    EXPECT_FALSE(FirstShaderOf(sample.material));
}

TEST_F(MaterialDialogTest, CancelLeavesAnUnresolvedImageLinkAsItIs) {
    // Removing the image document through the bag leaves the material with a link whose target is
    // gone.
    VYROmbLifeCycleRootsBag bag;
    bag.InsertRoot(SampleNamed("Bricks").material->GetTextureImage());
    bag.RemoveAll();
    // The edit has nothing to do with the image, so restoring the material must not clear or
    // replace the dead link.
    ExpectCancelUndoes(SampleNamed("Bricks"), [] { Drag("luminositySlider", 10); });
    EXPECT_EQ(SampleNamed("Bricks").material->GetTextureImageStatus(), VYRLinkStatus::Unresolved);
}

TEST_F(MaterialDialogTest, ClosingTheWindowDiscardsLikeCancel) {
    const Sample& sample = SampleNamed("Red");
    const MaterialState before = StateOf(sample.material);
    OpenDialog(sample);
    Drag("luminositySlider", 90);
    // Neither button is pressed, and the drag has already been written, so closing has to undo it.
    Close(kDialog);
    EXPECT_FALSE(IsShown(kDialog));
    EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
}

TEST_F(MaterialDialogTest, OkRefreshesTheMaterialInTheSession) {
    int refreshes = 0;
    // The refresh is sent on the sample's reference and not on the material, so the listener goes
    // there. It is expected once, even though nothing was edited.
    Count(SampleNamed("Marble").reference, VYRMaterialRefreshed::ClassName(), refreshes);
    OpenDialog(SampleNamed("Marble"));
    Click("OK");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(MaterialDialogTest, CommandFindsTheMaterialOfADomainAndEndsAtOnceWithoutOne) {
    // Selects the owner of the material's domain, from which the command must find its way to the
    // material.
    Select(VYRMake<VYRPathElement>(
        VYRQuery<VYRIMaterialDomainContent>(SampleNamed("Vein").material)->GetOwner()));
    Start("VYRRmaRenderingMaterialEditCmd");
    EXPECT_EQ(Find(kDialog)->windowTitle(), "Vein");
    Click("Cancel");

    Select(SampleNamed("Object without material").path);
    Start("VYRRmaRenderingMaterialEditCmd");
    EXPECT_FALSE(IsShown(kDialog));
    // An empty selection must end the command just as quietly as an object without material does.
    m_editor.GetCSO()->Empty();
    Start("VYRRmaRenderingMaterialEditCmd");
    EXPECT_FALSE(IsShown(kDialog));
}

TEST_F(MaterialDialogTest, EditMaterialOpensTheDialogForProceduralAndShaderFileMaterials) {
    for (const char* name : {"Chessboard", "Car paint", "Glazed tiles"}) {
        Edit(SampleNamed(name));
        EXPECT_TRUE(IsShown(kDialog)) << name;
        Click("Cancel");
    }
}

TEST_F(MaterialDialogTest, ASecondDialogOpensWhereTheFirstWasLeft) {
    OpenDialog(SampleNamed("Red"));
    QWidget* window = Find(kDialog)->window();
    EXPECT_EQ(window->width(), 520) << "the first opening";
    // The size differs from that of the first opening, so the second dialog can only have it by
    // remembering. Its position is not compared.
    window->setGeometry(100, 120, 640, 700);
    Settle();
    Click("OK");
    OpenDialog(SampleNamed("Marble"));
    EXPECT_EQ(Find(kDialog)->window()->size(), QSize(640, 700));
    Click("Cancel");
}

TEST_F(MaterialDialogTest, AnotherEditionInterruptsTheDialogWhichKeepsItsEdits) {
    VYRIPlasticMaterial* red = OpenDialog(SampleNamed("Red"));
    Drag("luminositySlider", 90);
    const double edited = red->GetAmbientCoefficient();
    // Starts a second edition while the first dialog is still open, with neither OK nor Cancel
    // pressed.
    OpenDialog(SampleNamed("Marble"));
    // The interrupted dialog may still exist as a hidden widget, so only visible ones are counted.
    const QWidgetList widgets = QApplication::allWidgets();
    EXPECT_EQ(std::ranges::count_if(
                  widgets, [](const QWidget* w) { return w->objectName() == kDialog && w->isVisible(); }),
              1);
    EXPECT_EQ(Find(kDialog)->windowTitle(), "Marble");
    EXPECT_EQ(red->GetAmbientCoefficient(), edited);
    // Makes sure the drag took effect; otherwise the comparison above would prove nothing.
    EXPECT_NE(edited, 0.25);
    Click("Cancel");
}

TEST_F(MaterialDialogTest, ReadOnlyMaterialOpensWithItsDefinitionAndEditorDisabled) {
    const Sample sample = CreateSample("Locked", {.readOnly = true});
    OpenDialog(sample);
    // A read-only material can still be looked at: the dialog opens, but its controls are
    // disabled.
    EXPECT_FALSE(TypeCombo()->isEnabled());
    EXPECT_FALSE(Find("luminositySlider")->isEnabled());
    Click("Cancel");
}

TEST_F(MaterialDialogTest, TextTypedButNotEnteredIsNotWrittenByCancel) {
    const Sample& sample = SampleNamed("Vein");
    const MaterialState before = StateOf(sample.material);
    OpenDialog(sample);
    auto* field = Find<QLineEdit>("filterWidthSld/Number");
    field->setFocus();
    field->selectAll();
    // No Return follows, so 250 is only pending. A line edit also finishes its editing when it
    // loses the focus, so a closing dialog could write the text after Cancel had restored the
    // material.
    QTest::keyClicks(field, "250");
    // Pressed by the keyboard, which leaves the focus in the field until the dialog goes.
    Find<QAbstractButton>(QString(kDialog) + "/Cancel")->click();
    Settle();
    EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
}
