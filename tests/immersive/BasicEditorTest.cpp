/*
 * Drives the material editor by widget name and checks what reaches the material: numbers, linked
 * colours, texture placement, images and the life of their documents. A typical test takes or
 * creates a sample, opens it with Edit, drags, types or clicks, then reads the material's getters
 * or compares a MaterialState taken earlier. Gestures are expected to reach the material before
 * OK, so values are often read straight after them, and Cancel has to bring the old state back.
 * Two tests need no editor and call the colour link and slider curve functions directly. Where
 * several open panels hold widgets of the same name, the name is qualified, as in
 * "LockChoice1Panel/OK".
 */
#include "common/ColorLinks.h"
#include "common/Panels.h"
#include "common/Shaders.h"
#include "host/core/Dictionary.h"
#include "host/core/System.h"
#include "host/imaging/TextureImages.h"
#include "immersive/SliderCurves.h"
#include "support/Fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

namespace {

class BasicEditorTest : public HostTest {
public:
    static QString TextOf(const char* name) { return Find<QLineEdit>(name)->text(); }
    static int PositionOf(const char* name) { return Find<QSlider>(name)->value(); }

    // Builds a textured sample without the editor. The version decides how its translation is
    // stored, and the size coefficient of 2 enters that calculation for version 205 but not for
    // 300.
    Sample Textured(int version) {
        Sample sample = CreateSample("Old", {.version = version, .sizeCoefficient = 2});
        sample.material->SetMaterialType(VYRMaterialType::Textured, Notify::No);
        sample.material->SetTextureImage(VYRCreateDocument(WriteImage("old.png", Qt::green)));
        return sample;
    }
    // Needs an open editor, since Browse opens the picker that PickFile then answers. Reflection
    // and shader maps have Browse buttons of their own and don't go through here.
    static void ChooseTexture(const std::string& file) {
        Click("TextureEditor/Browse");
        PickFile(file);
    }
    /// A new material whose rendering domain is cloned from the sample's, and so shares its documents.
    Sample CloneOf(const Sample& sample) {
        const Sample clone = CreateSample("Clone");
        // Takes the second domain of the rendering type, so both samples must have at least two.
        const auto domainOf = [](const Sample& of) {
            return of.reference->GetDomains({VYRMaterialTools::GetDomainRenderingType()})[1];
        };
        const auto manager = VYRCreateLateTypeObject("Rendering_MaterialDomainManager");
        // The source comes first and the target second. EXPECT is used because ASSERT would need a
        // function returning void, so after a failed clone the test goes on with a sample that
        // shares nothing.
        EXPECT_EQ(VYRQuery<VYRIMaterialDomainAuthoring>(manager)->Clone(domainOf(sample), domainOf(clone)),
                  kOk);
        return clone;
    }
    // The picker panel carries the button's name plus "Picker", for example "SpecularColorPicker",
    // and is closed here so that it doesn't stay open for the next pick.
    static void PickFor(const QString& button, const QColor& color) {
        Click(button);
        PickColor(color);
        Close(button + "Picker");
    }
};

} // namespace

// The positions differ from row to row, and the checks start after the last drag, so a slider that
// wrote into a neighbour's value would show up as a mismatch.
TEST_F(BasicEditorTest, EachRowWritesItsOwnValueAndReopensWhereItWasLeft) {
    using M = VYRIPlasticMaterial;
    // Stored values are position / 100 except for roughness, which is stored inverted: position 30
    // shows 0.30 and stores 1 - 0.30 = 0.7.
    const struct {
        const char *slider, *editor;
        double (M::*get)() const;
        int position;
        double stored;
    } rows[] = {{"AmbientSlider", "ambientEditor", &M::GetAmbientCoefficient, 29, 0.29},
                {"DiffuseSlider", "diffuseEditor", &M::GetDiffuseCoefficient, 57, 0.57},
                {"SpecularSlider", "specularEditor", &M::GetSpecularCoefficient, 12, 0.12},
                {"RoughnessSlider", "RoughnessEditor", &M::GetRoughness, 30, 0.7},
                {"ReflectivitySlider", "reflectivityEditor", &M::GetReflectivityCoefficient, 41, 0.41},
                {"TransparencySlider", "transparencyEditor", &M::GetTransparencyCoefficient, 8, 0.08},
                {"RefractionSlider", "refractionEditor", &M::GetRefractionIndex, 150, 1.5}};
    auto* material = Edit(SampleNamed("Red"));
    for (const auto& row : rows)
        Drag(row.slider, row.position);
    Click("OK");
    // Positions and texts must come from a newly opened editor, otherwise they would merely repeat
    // what the drags left on screen.
    Edit(SampleNamed("Red"));
    for (const auto& row : rows) {
        EXPECT_NEAR((material->*row.get)(), row.stored, 1e-12) << row.slider;
        EXPECT_EQ(PositionOf(row.slider), row.position) << row.slider;
        // Exact comparison works here because parsing "0.29" and dividing 29 by 100.0 both give
        // the double nearest to 0.29.
        EXPECT_EQ(TextOf(row.editor).toDouble(), row.position / 100.0) << row.editor;
    }
    Type("RoughnessEditor", "0.1");
    EXPECT_DOUBLE_EQ(material->GetRoughness(), 0.9);
}

// A comma is taken as the decimal separator. The slider stops at its end of 100 while the material
// keeps 1.5.
TEST_F(BasicEditorTest, TypedNumbersAreNotClampedAndAnythingElseIsRefused) {
    auto* material = Edit(SampleNamed("Red"));
    Type("ambientEditor", "1,5");
    EXPECT_EQ(PositionOf("AmbientSlider"), 100);
    // 1e999 is well formed but overflows a double, so it is refused like the words and the blank,
    // and the last good text comes back.
    for (const char* text : {"nan", "inf", "1e999", "red", " "}) {
        Type("ambientEditor", text);
        EXPECT_EQ(TextOf("ambientEditor"), "1.5") << text;
    }
    Click("OK");
    Edit(SampleNamed("Red"));
    // Reopening must not pull the value back to 1.00, although the slider can't show more than
    // that.
    EXPECT_EQ(material->GetAmbientCoefficient(), 1.5);
}

// The link state is a bit set: 1 ties ambient to diffuse, 2 ties diffuse to specular, and 3 ties
// the three together.
TEST_F(BasicEditorTest, LinkedColorsChangeTogetherAfterTheUserChoseWhichToKeep) {
    auto* material = Edit(SampleNamed("Red"));
    const VYRColor white{1, 1, 1}, blue{0, 0, 1};
    Click("AmbientLinkButton");
    EXPECT_FALSE(Lookup("LockChoice1Panel")) << "equal colours link at once";
    Click("DiffuseLinkButton");
    // The second link waits for the answer in its dialog, because diffuse and specular differ, so
    // just the first bit is set so far.
    EXPECT_EQ(material->GetColorLinkState(), 1);
    Click("ChoiceRadio2");
    // Closing the panel applies the checked choice. Choice 2 keeps the specular white, which
    // reaches ambient as well through the link made before.
    Close("LockChoice2Panel");
    EXPECT_EQ(material->GetColorLinkState(), 3);
    EXPECT_EQ(material->GetAmbientColor(), white);

    PickFor("SpecularColor", Qt::blue);
    EXPECT_EQ(material->GetAmbientColor(), blue);
    EXPECT_EQ(MiddleOf(PictureOf("AmbientColor")), QColor(Qt::blue));
    // A second click undoes the ambient link and leaves state 2, so the green below reaches
    // specular while ambient stays blue.
    Click("AmbientLinkButton");
    PickFor("DiffuseColor", Qt::green);
    EXPECT_EQ(material->GetAmbientColor(), blue);
    EXPECT_EQ(material->GetSpecularColor(), (VYRColor{0, 1, 0}));
    EXPECT_EQ(material->GetTransparencyColor(), white);
}

// Both dialogs are open together, and each must act on its own pair and its own radio button,
// whichever way the first one is dismissed.
TEST_F(BasicEditorTest, TwoLockDialogsEachApplyTheirOwnChoice) {
    const VYRColor red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    for (const bool closeFirst : {false, true}) {
        const Sample sample = CreateSample("Three colours");
        // Three different colours make sure that both link buttons have to ask. Equal ones would
        // link without a dialog.
        sample.material->SetAmbientColor(red, Notify::No);
        sample.material->SetDiffuseColor(green, Notify::No);
        sample.material->SetSpecularColor(blue, Notify::No);
        auto* material = Edit(sample);
        Click("AmbientLinkButton");
        Click("DiffuseLinkButton");
        Click("LockChoice2Panel/ChoiceRadio2");
        EXPECT_TRUE(Find<QAbstractButton>("LockChoice1Panel/ChoiceRadio1")->isChecked());

        closeFirst ? Close("LockChoice1Panel") : Click("LockChoice1Panel/OK");
        // The second dialog is still unanswered, so specular must stay out of the first link and
        // keep its blue.
        EXPECT_EQ(material->GetColorLinkState(), 1);
        EXPECT_EQ(material->GetDiffuseColor(), red) << "the ambient colour is kept";
        EXPECT_EQ(material->GetSpecularColor(), blue);
        EXPECT_FALSE(IsShown("LockChoice1Panel"));
        ASSERT_TRUE(IsShown("LockChoice2Panel"));

        // Specular blue goes to diffuse and, through the first link, on to ambient, replacing the
        // red that the first dialog had kept.
        Click("LockChoice2Panel/OK");
        EXPECT_EQ(material->GetColorLinkState(), 3);
        for (const ColorRole role : {ColorRole::Ambient, ColorRole::Diffuse, ColorRole::Specular})
            EXPECT_EQ(GetColor(*material, role), blue) << "the specular colour is kept";
        EXPECT_FALSE(Lookup("LockChoice2Panel"));
        // Ends this edition so that the next pass starts with no editor left open.
        Click("Cancel");
    }
}

TEST(ColorLinks, PartnersAndOverwrittenColorsFollowTheState) {
    using enum ColorRole;
    using Roles = std::vector<ColorRole>;
    EXPECT_EQ(ColorLinkState{3}.PartnersOf(Specular), (Roles{Ambient, Diffuse}));
    // State 2 has no ambient link, so ambient has no partners even though diffuse and specular are
    // tied.
    EXPECT_EQ(ColorLinkState{2}.PartnersOf(Ambient), Roles{});
    EXPECT_EQ(ColorLinkState{3}.PartnersOf(Transparency), Roles{});
    // Keeping ambient overwrites diffuse, and specular too, because state 2 already ties it to
    // diffuse.
    EXPECT_EQ(ColorLinkState{2}.OverwrittenBy(ColorLink::AmbientDiffuse, Ambient),
              (Roles{Diffuse, Specular}));
    // Ambient is not listed, since state 1 means that it already follows the diffuse colour being
    // kept.
    EXPECT_EQ(ColorLinkState{1}.OverwrittenBy(ColorLink::DiffuseSpecular, Diffuse), Roles{Specular});
    // 5 lies outside the states 0 to 3 that the two links can form. Toggle returns true and leaves
    // such a value as it was.
    ColorLinkState unknown{5};
    EXPECT_TRUE(unknown.Toggle(ColorLink::AmbientDiffuse, false));
    EXPECT_EQ(unknown.value, 5);
}

TEST(SliderCurves, ReachTheirEndsAndInvertEachOther) {
    // Divided by 1e13 to make the tolerance relative, as an absolute 1e-9 is finer than a double
    // can resolve at that size.
    EXPECT_NEAR(ScaleAtPosition(1000) / 1e13, 1, 1e-9);
    EXPECT_NEAR(ScaleAtPosition(-1000), 0.001, 1e-12);
    // Negative positions give the reciprocal of the positive ones: 10 stands for 1.99 and -10 for
    // 1 / 1.99.
    EXPECT_NEAR(RatioAtPosition(-10), 1 / 1.99, 1e-12);
    // Covers both signs, zero and its neighbours. The scale is tried at ten times the ratio's
    // position, so that it spans -1000 to 1000.
    for (const int position : {-100, -37, -1, 0, 1, 64, 100}) {
        EXPECT_EQ(Rounded(PositionOfScale(ScaleAtPosition(10 * position))), 10 * position);
        EXPECT_EQ(Rounded(PositionOfRatio(RatioAtPosition(position))), position);
    }
}

TEST_F(BasicEditorTest, PlacementIsWrittenInTheUsersUnitsAndReset) {
    // Under this setting one shown unit is 10 stored ones, so position 1 stores 10 and a typed
    // -0.5 stores -5.
    SetSetting("wzo", "LENGTH", "3");
    auto* material = Edit(SampleNamed("Bricks"));
    const MaterialState before = StateOf(material);
    Drag("ScaleRatioSlider", 10);
    Type("scaleEditor", "2.5");
    EXPECT_EQ(PositionOf("ScaleSlider"), 31);
    // U carries the ratio on top of the scale: ratio position 10 gives 1.99, and 2.5 * 1.99 =
    // 4.975.
    EXPECT_DOUBLE_EQ(material->GetScaleU(), 2.5 * 1.99);
    for (int position = 1; position <= 12; ++position) {
        Drag("PositionUSlider", position);
        EXPECT_NEAR(material->GetTranslationU(), 10 * position, 1e-9);
    }
    Type("positionVEditor", "-0.5");
    EXPECT_DOUBLE_EQ(material->GetTranslationV(), -5);
    Type("orientationEditor", "90");
    EXPECT_DOUBLE_EQ(material->GetRotation(), std::numbers::pi / 2);
    // The slider counts hundredths of a degree, while the material stores radians.
    EXPECT_EQ(PositionOf("OrientationSlider"), 9000);
    Type("bumpEditor", "0.257");
    // 0.257 is 25.7 steps, and the slider shows 25: the position is cut off, not rounded to 26.
    EXPECT_EQ(PositionOf("BumpSlider"), 25);
    Click("FlipVCheckBox");
    EXPECT_TRUE(material->GetFlipV());

    // FlipV has no reset button, so its check box is clicked a second time to take the flip back.
    for (const char* reset : {"ScaleReset", "ScaleRatioReset", "PositionUReset", "PositionVReset",
                              "OrientationReset", "BumpReset", "FlipVCheckBox"})
        Click(reset);
    EXPECT_EQ(Differences(before, StateOf(material)), "");
}

// Version 205 stores translation divided by scale and size coefficient. A typed 40 is 40 / (100 *
// 2) = 0.2, and once the scale is 250 it must become 40 / (250 * 2) = 0.08 to stay where it was.
TEST_F(BasicEditorTest, OldDataKeepTheShownPositionWhenTheScaleChanges) {
    const Sample sample = Textured(205);
    auto* material = Edit(sample);
    Type("positionUEditor", "40");
    EXPECT_DOUBLE_EQ(material->GetTranslationU(), 40.0 / (100 * 2));
    Type("scaleEditor", "2.5");
    EXPECT_DOUBLE_EQ(material->GetScaleV(), 250);
    EXPECT_DOUBLE_EQ(material->GetTranslationU(), 40.0 / (250 * 2));
    Drag("RoughnessSlider", 30);
    // Data of this version store roughness as shown, without the inversion that the "Red" sample
    // has.
    EXPECT_DOUBLE_EQ(material->GetRoughness(), 0.3);
}

TEST_F(BasicEditorTest, EveryStepOfAPositionSliderMovesTheTexture) {
    // Data before the texture size count their translation in textures, of the scale times the factor.
    const struct {
        int version;
        // Zero marks a version whose translation is already in shown units and needs no
        // conversion.
        double millimetresPerScale;
    } cases[] = {{205, 2}, {300, 1}, {417, 0}};
    for (const auto& [version, millimetresPerScale] : cases)
        for (const auto& [slider, editor, axis] :
             {std::tuple{"PositionUSlider", "positionUEditor", kAxisU},
              std::tuple{"PositionVSlider", "positionVEditor", kAxisV}}) {
            const Sample sample = Textured(version);
            auto* material = Edit(sample);
            // Turns the stored translation back into the shown position. For version 205 at scale
            // 100, position 3 is stored as 3 / (100 * 2) = 0.015 and comes back as 3.
            const auto shown = [&] {
                const double perTranslation =
                    millimetresPerScale ? axis.Scale(*material) * millimetresPerScale : 1;
                return axis.Translation(*material) * perTranslation;
            };
            const std::string where = std::to_string(version) + " " + slider;
            // Goes up and then down again, so that a step lost to rounding in either direction is
            // noticed.
            for (const int position : {1, 2, 3, 4, 5, 6, 5, 4}) {
                Drag(slider, position);
                EXPECT_NEAR(shown(), position, 1e-9) << where;
            }
            // Starts from a typed value between two steps. The drag must land on the whole step, 3
            // after 2.4, and not carry the fraction along.
            for (const auto& [typed, step] : {std::pair{"2.4", 3}, {"2.6", 2}, {"-7.5", -8}}) {
                Type(editor, typed);
                Drag(slider, step);
                EXPECT_NEAR(shown(), step, 1e-9) << where << " after " << typed;
            }
            Click("Cancel");
        }
}

// The actions follow one another on the same material, so a small shift in any of them would also
// spoil the checks after it.
TEST_F(BasicEditorTest, ScaleAndRatioKeepTheTypedPositionOfOldData) {
    const struct {
        const char* action;
        const char* value;
    } actions[] = {{"scaleEditor", "2.5"},      {"ScaleSlider", "-40"},    {"ScaleReset", ""},
                   {"scaleRatioEditor", "0.3"}, {"ScaleRatioSlider", "7"}, {"ScaleRatioReset", ""}};
    for (const char* unit : {"", "3"})
        for (const int version : {205, 300}) {
            SetSetting("wzo", "LENGTH", unit);
            const Sample sample = Textured(version);
            auto* material = Edit(sample);
            // The size coefficient of 2 from Textured counts for 205 and has no effect from
            // kVersionWithoutSizeCoefficient on.
            const double factor = version < kVersionWithoutSizeCoefficient ? 2 : 1;
            const auto shown = [&](const TextureAxis& axis) {
                return axis.Translation(*material) * axis.Scale(*material) * factor;
            };
            Type("positionUEditor", "2.4");
            Type("positionVEditor", "-0.7");
            // Read once before the actions, so that they are compared with the typed position and
            // not with each other.
            const double u = shown(kAxisU), v = shown(kAxisV);
            EXPECT_NEAR(u, *unit ? 24 : 2.4, 1e-9);
            for (const auto& [action, value] : actions) {
                // The ending of the widget's name selects the gesture. Resets ignore the value
                // column.
                const QString name = action;
                if (name.endsWith("Reset"))
                    Click(name);
                else if (name.endsWith("Slider"))
                    Drag(name, std::stoi(value));
                else
                    Type(name, value);
                const std::string where = std::to_string(version) + " '" + unit + "' " + action;
                EXPECT_NEAR(shown(kAxisU), u, 1e-9) << where;
                EXPECT_NEAR(shown(kAxisV), v, 1e-9) << where;
            }
            Click("Cancel");
        }
}

TEST_F(BasicEditorTest, ZeroScalesAndHugeNumbersWriteNothingThatIsNotFinite) {
    const Sample sample = Textured(300);
    // Set before the editor opens, so that it has to cope with a ratio of 0 / 0 and shows 1
    // instead.
    sample.material->SetScaleU(0, Notify::No);
    sample.material->SetScaleV(0, Notify::No);
    auto* material = Edit(sample);
    EXPECT_EQ(TextOf("scaleRatioEditor"), "1");
    Type("positionUEditor", "5");
    // 5 divided by a scale of 0 would be infinite, so the translation is left at 0.
    EXPECT_EQ(material->GetTranslationU(), 0);
    Type("scaleEditor", "2");
    // A typed scale replaces the zero: 2 is stored as 200.
    EXPECT_EQ(material->GetScaleU(), 200);
    for (const char* editor :
         {"scaleEditor", "scaleRatioEditor", "positionVEditor", "orientationEditor", "bumpEditor"})
        Type(editor, "1.7e308");
    EXPECT_EQ(PositionOf("BumpSlider"), 100);
    EXPECT_EQ(NotFinite(StateOf(material)), "");
}

TEST_F(BasicEditorTest, TextureIsChosenMeasuredAndCleared) {
    auto* material = Edit(SampleNamed("Red"));
    Click("TextureExpander");
    // Placement widgets stay disabled until the material has a texture.
    EXPECT_FALSE(Find("ScaleSlider")->isEnabled());
    ChooseTexture(WriteImage("tall.png", Qt::blue, {100, 400}));
    EXPECT_EQ(material->GetMaterialType(), VYRMaterialType::Textured);
    // The longer side is what the material stores, 400 of 100 x 400, while the two fields show
    // width and height.
    EXPECT_EQ(material->GetTextureSize(), 400);
    EXPECT_EQ(TextOf("sizeEditor") + " x " + TextOf("SizeHeight"), "100.00 x 400.00");
    EXPECT_TRUE(Find("ScaleSlider")->isEnabled());

    Click("TextureEditor/Clear");
    EXPECT_EQ(material->GetMaterialType(), VYRMaterialType::Basic);
    // Clearing leaves the stored size at 400, although the field goes back to 100.0.
    EXPECT_EQ(material->GetTextureSize(), 400);
    EXPECT_EQ(TextOf("sizeEditor"), "100.0");
    EXPECT_FALSE(Find("BumpReset")->isEnabled());
}

TEST_F(BasicEditorTest, UnreadableFileIsRefusedWithAMessage) {
    auto* material = Edit(SampleNamed("Bricks"));
    const MaterialState before = StateOf(material);
    ChooseTexture(WriteFile("broken.png", "no picture"));
    // ASSERT, because the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages[0].find("cannot be read as an image"), std::string::npos);
    // The refused file must leave the previous texture and the rest of the state in place.
    EXPECT_EQ(Differences(before, StateOf(material)), "");
}

TEST_F(BasicEditorTest, ReplacedDocumentSurvivesCancelAndIsRemovedAfterOk) {
    const auto first = SampleNamed("Bricks").material->GetTextureImage();
    // Cancel has to come first: the pass with OK removes the document that both passes look at.
    for (const bool accept : {false, true}) {
        Edit(SampleNamed("Bricks"));
        ChooseTexture(WriteImage("b.png", Qt::blue));
        Click(accept ? "OK" : "Cancel");
        EXPECT_EQ(first->IsRemoved(), accept);
        // Holds either way, with the old image after Cancel and the new one after OK.
        EXPECT_TRUE(SampleNamed("Bricks").material->GetTextureImage());
    }
}

// The document has a second user that the edited material doesn't know of: a cloned domain in one
// row, a shader parameter in the other.
TEST_F(BasicEditorTest, DocumentThatAnotherMaterialStillUsesIsNotRemoved) {
    std::vector<Sample> clones;
    const auto shareByCloning = [&](const Sample& owner) { clones.push_back(CloneOf(owner)); };
    // Creates a texture map in the same container as the other material's shader, points it at the
    // document and connects it to the diffuse slot.
    const auto shareAsAMap = [this](const Sample& owner) {
        const auto shader = FirstShaderOf(SampleNamed("Blue satin").material);
        const auto map =
            VYRRshShaderManager::GetManager()->CreateShader(ContainerOf(shader), "vyr_phen_texture");
        VYRFindParameter(map, "tex")->SetValue(VYRBaseUnknown_var(owner.material->GetTextureImage()));
        shader->AddSubShader(map);
        VYRFindParameter(shader, "default_slot_diffuse_color")->SetConnectedShader(map);
    };
    const struct {
        const char* user;
        std::function<void(const Sample&)> share;
        std::function<void()> replace;
    } rows[] = {
        {"a material cloned from it, when the texture is cleared", shareByCloning,
         [] { Click("TextureEditor/Clear"); }},
        {"a map of another material's shader, when another image is chosen", shareAsAMap,
         [this] { ChooseTexture(WriteImage("other.png", Qt::blue)); }},
    };
    for (const auto& row : rows) {
        // Each row gets its own owner and document, so the first row can't influence the second.
        const Sample owner = Textured(kVersionWithTextureSize);
        const auto document = owner.material->GetTextureImage();
        row.share(owner);
        Edit(owner);
        row.replace();
        Click("OK");
        EXPECT_FALSE(document->IsRemoved()) << row.user;
    }
    // The clone was kept in the vector so that its link can be checked after the loop.
    EXPECT_EQ(clones.at(0).material->GetTextureImageStatus(), VYRLinkStatus::Resolved);
}

// The edition brings a.png, b.png and grey.png. Bricks takes the first one meanwhile, so Cancel
// must remove the other two and spare that one.
TEST_F(BasicEditorTest, CancelRemovesTheDocumentsThatTheEditionBroughtAndNothingUses) {
    auto* material = Edit(SampleNamed("Red"));
    Click("TextureExpander");
    ChooseTexture(WriteImage("a.png", Qt::red));
    const auto first = material->GetTextureImage();
    ChooseTexture(WriteImage("b.png", Qt::blue));
    const auto second = material->GetTextureImage();
    SampleNamed("Bricks").material->SetTextureImage(first);
    Click("ReflectivityButton");
    Click("ReflectionMapEditor/Browse");
    PickFile(WriteImage("grey.png", Qt::gray));
    const auto reflection = material->GetReflectionImage();
    // Qualified to reach the main editor, as the reflection panel is still open.
    Click("MaterialEditor/Cancel");
    EXPECT_FALSE(material->GetTextureImage());
    EXPECT_FALSE(material->GetReflectionImage());
    EXPECT_TRUE(second->IsRemoved());
    EXPECT_TRUE(reflection->IsRemoved());
    EXPECT_FALSE(first->IsRemoved()) << "another material took it meanwhile";

    // The shader is accepted with OK in an edition of its own, so that the later Cancel concerns
    // just the image given to its map.
    Edit(SampleNamed("Red"));
    Choose(kPanelTypeCombo, "Plastic");
    Click("OK");
    Edit(SampleNamed("Red"));
    Click("DiffuseMap/Browse");
    PickFile(WriteImage("c.png", Qt::green));
    // std::get throws if the parameter holds another type, and the ASSERT below stops the test
    // when it holds no object.
    const auto map =
        std::get<VYRBaseUnknown_var>(VYRFindParameter(FirstShaderOf(material), "DiffuseMap")->GetValue());
    ASSERT_TRUE(map);
    Click("MaterialEditor/Cancel");
    EXPECT_TRUE(VYRQuery<VYRIPLMDmtDocument>(map)->IsRemoved());
}

// The classic dialog has cleared the clone's image but can still be cancelled, so for a while no
// material uses the document although it may be needed again.
TEST_F(BasicEditorTest, DocumentThatAnOpenClassicDialogMayGiveBackOutlivesTheEdition) {
    const Sample owner = Textured(kVersionWithTextureSize);
    const Sample clone = CloneOf(owner);
    const auto document = clone.material->GetTextureImage();
    Edit(owner);
    // The classic command works on the selection, so the clone must be selected before it starts.
    Select(VYRMake<VYRPathElement>(clone.material->GetImpl()));
    Start("VYRRmaRenderingMaterialEditCmd");
    Click("VYRRmaRenderingMaterialDialog/fileSelector/Clear");
    Click("TextureEditor/Clear");
    Click("MaterialEditor/OK");
    EXPECT_FALSE(document->IsRemoved());
    // Gives the clone its image back, which requires that the editor's OK has left the document
    // alone.
    Click("VYRRmaRenderingMaterialDialog/Cancel");
    EXPECT_EQ(clone.material->GetTextureImageStatus(), VYRLinkStatus::Resolved);
}

TEST_F(BasicEditorTest, EarlierImageCanBeChosenAgainAfterATripThroughAShader) {
    auto* material = Edit(SampleNamed("Bricks"));
    // Copied before the type changes, since the trip through the shader leaves the material
    // without a texture.
    const std::string bricks = material->GetTextureImagePath();
    Choose(kPanelTypeCombo, "Plastic");
    Choose(kPanelTypeCombo, "Basic");
    EXPECT_FALSE(Find("TextureEditor/Clear")->isEnabled());
    ChooseTexture(bricks);
    EXPECT_EQ(material->GetTextureImagePath(), bricks);
}

TEST_F(BasicEditorTest, ReflectionDialogWritesAtOnceAndGoesWithCancel) {
    const MaterialState before = StateOf(SampleNamed("Chrome").material);
    auto* material = Edit(SampleNamed("Chrome"));
    Click("ReflectivityButton");
    Click("ReflectionMapEditor/Browse");
    PickFile(WriteImage("grey.png", QColor(100, 100, 100)));
    EXPECT_EQ(MiddleOf(PictureOf("ReflectivityImagePreview")).red(), 100);
    // Height and width can be edited once the type is "Custom", not before.
    EXPECT_FALSE(Find("HeightSlider")->isEnabled());

    Choose("ReflectionTypeCombo", "Custom");
    Drag("WidthSlider", 35);
    Type("HeightEditor", "0.951");
    EXPECT_EQ(material->GetReflectionWidth(), 0.35);
    EXPECT_EQ(PositionOf("HeightSlider"), 95);
    // The curve lifts the grey of 100 almost to white, which shows that the preview follows the
    // new width and height.
    EXPECT_GT(MiddleOf(PictureOf("ReflectivityImagePreview")).red(), 240);

    // This OK closes the panel but doesn't end the edition: the editor's Cancel still has to undo
    // what was written here.
    Click("ReflectivityImagePanel/OK");
    Click("ReflectivityButton");
    EXPECT_EQ(TextOf("WidthEditor"), "0.35");
    Click("MaterialEditor/Cancel");
    EXPECT_FALSE(Lookup("ReflectivityImagePanel"));
    EXPECT_EQ(Differences(before, StateOf(material)), "");
}

// Memory touched for the first time causes minor page faults, so their number tells whether a step
// filled a newly mapped picture or reused one.
TEST_F(BasicEditorTest, StepsOfTheReflectionCurveOnALargeImageMapNoFreshPicture) {
    const auto minorFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    constexpr QSize kLarge(4096, 2048);
    const std::string file = WriteImage("large.png", QColor(100, 100, 100), kLarge);
    Edit(SampleNamed("Chrome"));
    Click("ReflectivityButton");
    Click("ReflectionMapEditor/Browse");
    PickFile(file);
    Choose("ReflectionTypeCombo", "Custom");
    // The first curve may allocate its picture, so it is drawn before counting starts.
    Drag("WidthSlider", 20);
    constexpr int kSteps = 4;
    const long before = minorFaults();
    for (int step = 1; step <= kSteps; ++step)
        Drag("WidthSlider", 20 + step);
    // Four bytes a pixel: with pages of 4096 bytes this is 4 * 4096 * 2048 / 4096 = 8192 pages.
    // The four steps together may cost 8192 faults, a quarter of a picture per step.
    const long pagesOfOnePicture = qsizetype{4} * kLarge.width() * kLarge.height() / getpagesize();
    EXPECT_LT(minorFaults() - before, kSteps * pagesOfOnePicture / 4);

    // A curve that somebody holds is not written over by the next.
    const auto image = VYRPixelImage::CreateFromFile(file);
    // Both results are held before either is read. If the second reused the memory of the first,
    // the first would turn black as well.
    const auto bright = ComputeNonLinearImage(*image, 0.9, 0);
    const auto dark = ComputeNonLinearImage(*image, 0.1, 0);
    EXPECT_EQ(QColor(bright->Native().pixel(0, 0)), Qt::white);
    EXPECT_EQ(QColor(dark->Native().pixel(0, 0)), Qt::black);
    Click("MaterialEditor/Cancel");
}

// Closes the panel in three ways, then changes the reflection from the editor, from code and from
// the classic dialog while the panel is gone.
TEST_F(BasicEditorTest, ClosedReflectionDialogIsLeftAloneWhileTheReflectionChanges) {
    m_headers.emplace_back("LiveEditMaterial", "VYRRmaRenderingMaterialEditCmd");
    auto* material = Edit(SampleNamed("Chrome"));
    // Sends the keys and no Enter, so the text is still pending when Escape closes the panel.
    const auto typeWithoutEnter = [](const char* text) {
        auto* editor = Find<QLineEdit>("WidthEditor");
        editor->setFocus();
        editor->selectAll();
        QTest::keyClicks(editor, text);
    };
    const std::function<void()> closings[] = {
        [] { Click("ReflectivityImagePanel/OK"); },
        [] { Close("ReflectivityImagePanel"); },
        [&] {
            typeWithoutEnter("0.5");
            QTest::keyClick(Find("WidthEditor"), Qt::Key_Escape);
            Settle();
        },
    };
    // Raised before each drag, so the slider really moves each time: 11, 12, 13.
    int reflectivity = 10;
    for (const auto& close : closings) {
        Click("ReflectivityButton");
        Choose("ReflectionTypeCombo", "Custom");
        close();
        EXPECT_FALSE(Lookup("ReflectivityImagePanel"));
        Drag("ReflectivitySlider", ++reflectivity);
        material->SetReflectionWidth(0.3, Notify::Yes);
    }
    Select(VYRMake<VYRPathElement>(material->GetImpl()));
    Start("VYRRmaRenderingMaterialEditCmd");
    Drag("reflectivitySlider", 33);
    Click("VYRRmaRenderingMaterialDialog/OK");
    EXPECT_NEAR(material->GetReflectivityCoefficient(), 0.33, 1e-6);

    Click("ReflectivityButton");
    // Shows the width set from code, not the 0.5 that was pending when Escape was pressed.
    EXPECT_EQ(TextOf("WidthEditor"), "0.3");
    EXPECT_TRUE(Find("WidthSlider")->isEnabled());
    Drag("HeightSlider", 40);
    EXPECT_EQ(material->GetReflectionHeight(), 0.4);
}

TEST_F(BasicEditorTest, ReflectionPreviewSearchesItsSourcesInOrder) {
    // Opens the panel anew for each look, so the preview is built from the settings and selection
    // of that moment.
    const auto shown = [&] {
        Click("ReflectivityButton");
        const QImage picture = PictureOf("ReflectivityImagePreview");
        Close("ReflectivityImagePanel");
        return picture;
    };
    auto* material = Edit(SampleNamed("Chrome"));
    const QImage byDefault = shown();
    SetSetting("MaterialOptionsSettings", "EnvImagePath", WriteImage("setting.png", Qt::green));
    EXPECT_EQ(MiddleOf(shown()), QColor(Qt::green));
    // The path of the green image is still set, but this type makes the preview fall back to the
    // default picture.
    SetSetting("MaterialOptionsSettings", "EnvImageType", "2");
    EXPECT_EQ(shown(), byDefault);

    // The selected material's image is used once the reflection mode below is set, and it wins
    // over the environment settings.
    SampleNamed("Red").material->SetReflectionImage(VYRCreateDocument(WriteImage("selected.png", Qt::blue)));
    Select(SampleNamed("Red").path);
    SetSetting("RenderingOptionsSettings", "ReflectionMode", "1");
    EXPECT_EQ(MiddleOf(shown()), QColor(Qt::blue));

    // The material's own image comes before the selected one, which is still selected. An HDR file
    // is not decoded, even with its extension in capitals, and a fixed picture stands in for it.
    material->SetReflectionImage(VYRCreateDocument(WriteFile("own.HDR", "not decoded")));
    const QImage placeholder(VYRGetImagePathName("Environment_HDR.jpg").c_str());
    EXPECT_EQ(MiddleOf(shown()), MiddleOf(placeholder));
}
