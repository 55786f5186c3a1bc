/*
 * Drives the texture frame through its widgets and checks what it shows, what it writes to the
 * material and what Cancel gives back. Placed builds a textured material whose translations show
 * as chosen positions, OpenOn opens the frame on it, and the small readers look widgets up by
 * name. The frame reads the unit settings when it opens, so a test writes them first and opens
 * again after a change. The count of redraws comes from the base fixture and shows how many edits
 * reached the view.
 */
#include "classic/FrameFixture.h"
#include "classic/RenderingTextureFrame.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <numbers>

namespace {

using M = VYRIPlasticMaterial;

class TextureFrameTest : public FrameTest {
public:
    TextureFrameTest() {
        // Positions in metres read as the numbers that the frame computes.
        SetSetting("wzo", "LENGTH", "2");
    }
    /// A textured material with those scales and the translations that show as those positions.
    M* Placed(double scaleU, double scaleV, double positionU, double positionV,
              const VYRMaterialOptions& options = {}) {
        // The sample stays in m_placed until the fixture goes, so what it holds outlasts this call
        // although a bare pointer is returned.
        Sample& sample = m_placed.emplace_back(CreateSample("Placed", options));
        M* material = sample.material;
        material->SetMaterialType(VYRMaterialType::Textured, Notify::No);
        material->SetTextureImage(VYRCreateDocument(WriteImage("placed.png", Qt::red)));
        material->SetScaleU(scaleU, Notify::No);
        material->SetScaleV(scaleV, Notify::No);
        // A position is translation times scale over 1000, so 0.5 at scale 200 needs a translation
        // of 2.5. Scales passed here must not be zero; the test of zero scales sets them
        // afterwards.
        material->SetTranslationU(positionU * 1000 / scaleU, Notify::No);
        material->SetTranslationV(positionV * 1000 / scaleV, Notify::No);
        return material;
    }
    VYRRmaRenderingTextureFrame* OpenOn(M* material) { return Open<VYRRmaRenderingTextureFrame>(material); }
    static QString FieldOf(const char* wheel) { return Find<QLineEdit>(wheel)->text(); }
    // A text that is no number reads as 0, so the values expected through this are all other than
    // 0.
    static double NumberIn(const char* wheel) { return FieldOf(wheel).toDouble(); }
    static QString UnitOf(const char* wheel) { return Find<QLabel>(QString(wheel) + "/Unit")->text(); }
    static bool IsUsable(const char* name) { return Find(name)->isEnabled(); }

    std::vector<Sample> m_placed;
};

} // namespace

TEST_F(TextureFrameTest, ShowsScaleRatioAndPositionsInTheUsersUnits) {
    const struct {
        // Several settings share a symbol: angle 4 shows deg as 0 and 1 do, and length 10 shows mm
        // as 0 and 1 do.
        const char *angle, *length, *angleSymbol, *lengthSymbol;
    } settings[] = {{"0", "0", "deg", "mm"},  {"1", "1", "deg", "mm"}, {"2", "2", "rad", "m"},
                    {"3", "3", "grad", "cm"}, {"4", "5", "deg", "in"}, {"1", "10", "deg", "mm"}};
    M* material = Placed(200, 100, 0.5, 0.25);
    material->SetRotation(std::numbers::pi / 2, Notify::No);
    for (const auto& setting : settings) {
        SetSetting("wzo", "ANGLE", setting.angle);
        SetSetting("wzo", "LENGTH", setting.length);
        OpenOn(material);
        EXPECT_EQ(UnitOf("rotateWheel"), setting.angleSymbol) << setting.angle;
        EXPECT_EQ(UnitOf("translateUWheel"), setting.lengthSymbol) << setting.length;
        EXPECT_EQ(UnitOf("translateVWheel"), setting.lengthSymbol) << setting.length;
    }
    SetSetting("wzo", "ANGLE", "1");
    SetSetting("wzo", "LENGTH", "2");
    OpenOn(material);
    // The scale comes from V, 100 / 100, and the ratio is U over V, 200 / 100. The positions are
    // those given to Placed, back through translations of 2.5 each.
    EXPECT_EQ(NumberIn("scaleWheel"), 1);
    EXPECT_EQ(NumberIn("ratioWheel"), 2);
    EXPECT_EQ(NumberIn("translateUWheel"), 0.5);
    EXPECT_EQ(NumberIn("translateVWheel"), 0.25);
    EXPECT_EQ(NumberIn("rotateWheel"), 90);
}

TEST_F(TextureFrameTest, ScaleAndRatioKeepThePositionsShown) {
    M* material = Placed(300, 100, 1, 2);
    OpenOn(material);
    // V becomes 200 and U follows at the ratio of 3. To keep the positions 1 and 2, the
    // translations become 1000 / 600 and 2000 / 200. All four values change at the cost of a
    // single redraw.
    Type("scaleWheel", "2");
    EXPECT_DOUBLE_EQ(material->GetScaleV(), 200);
    EXPECT_DOUBLE_EQ(material->GetScaleU(), 600);
    EXPECT_DOUBLE_EQ(material->GetTranslationV(), 10);
    EXPECT_DOUBLE_EQ(material->GetTranslationU(), 10.0 / 6);
    EXPECT_EQ(m_redraws, 1);

    material = Placed(100, 100, 0, 0);
    OpenOn(material);
    Type("translateUWheel", "5");
    // V stays at 100, so U becomes 50. The position 5 needed a translation of 50 at scale 100 and
    // needs 100 at half that scale.
    Type("ratioWheel", "0.5");
    EXPECT_DOUBLE_EQ(material->GetScaleU(), 50);
    EXPECT_DOUBLE_EQ(material->GetTranslationU(), 100);
    EXPECT_EQ(NumberIn("translateUWheel"), 5);
}

TEST_F(TextureFrameTest, OldDataScaleTheirPositionsByTheirSizeCoefficient) {
    // The coefficient of 2 counts up to version 205 and no longer at 206: a translation of 10 at
    // scale 100 shows as 2 in the first case and as 1 in the second.
    for (const auto& [version, shown] : {std::pair{205, 2.0}, {206, 1.0}}) {
        M* material = Placed(100, 100, 0, 0, {.version = version, .sizeCoefficient = 2});
        material->SetTranslationU(10, Notify::No);
        OpenOn(material);
        EXPECT_EQ(NumberIn("translateUWheel"), shown) << version;
        // The way back divides by the same coefficient: 4 is written as 20 for version 205 and as
        // 40 for 206.
        Type("translateVWheel", "4");
        EXPECT_DOUBLE_EQ(material->GetTranslationV(), 40 / shown) << version;
    }
}

TEST_F(TextureFrameTest, ScalesOfZeroShowNoNumberThatIsNotOneAndKeepTheirTranslations) {
    // With V at 0 the ratio is undefined and counts as 1, so typing scale 1 gives 100 by 100. With
    // U at 0 and V at 100 the ratio is a real 0, so scale 2 gives 0 by 200. Typing a ratio of 2
    // over a V of 0 makes U 0 as well.
    const struct {
        double scaleU, scaleV;
        const char *wheel, *typed;
        double expectedScaleU, expectedScaleV;
    } cases[] = {
        {100, 0, "ratioWheel", "2", 0, 0},        {100, 0, "translateVWheel", "3", 100, 0},
        {100, 0, "scaleWheel", "1", 100, 100},    {0, 100, "scaleWheel", "2", 0, 200},
        {0, 100, "translateUWheel", "3", 0, 100}, {0, 0, "scaleWheel", "1", 100, 100},
    };
    for (const auto& scales : cases) {
        // Starts from scales of 100 so that both translations are a finite 10 before the zeros go
        // in.
        M* material = Placed(100, 100, 1, 1);
        material->SetScaleU(scales.scaleU, Notify::No);
        material->SetScaleV(scales.scaleV, Notify::No);
        const double translationU = material->GetTranslationU(), translationV = material->GetTranslationV();
        OpenOn(material);
        const std::string which = std::string(scales.wheel) + " on " + std::to_string(scales.scaleU) + " x " +
                                  std::to_string(scales.scaleV);
        if (scales.scaleV == 0) {
            EXPECT_EQ(NumberIn("ratioWheel"), 1) << which;
        }
        Type(scales.wheel, scales.typed);
        EXPECT_EQ(NotFinite(StateOf(material)), "") << which;
        EXPECT_EQ(material->GetScaleU(), scales.expectedScaleU) << which;
        EXPECT_EQ(material->GetScaleV(), scales.expectedScaleV) << which;
        // Under a zero scale every translation shows as position 0, and dividing by the scale to
        // find one would give no finite number, so the old translation has to survive.
        if (scales.expectedScaleU == 0) {
            EXPECT_EQ(material->GetTranslationU(), translationU) << which;
        }
        if (scales.expectedScaleV == 0) {
            EXPECT_EQ(material->GetTranslationV(), translationV) << which;
        }
    }
}

TEST_F(TextureFrameTest, ManualMappingShowsItsDensitySlider) {
    M* material = Placed(100, 100, 0, 0);
    auto rendering = VYRQuery<VYRIRenderingMaterial>(material);
    rendering->SetMappingType(VYRMappingType::ManualAdaptive);
    rendering->SetAdaptiveCoefficient(20);
    OpenOn(material);
    // The slider's 2 stands for 6 here and its 5 for 12 below, which fits a coefficient of twice
    // the slider's value plus 2.
    EXPECT_EQ(Find<QSlider>("manualMappingSlider")->value(), 2) << "a density out of range shows as 6";
    Click("planRadioButton");
    EXPECT_EQ(rendering->GetMappingType(), VYRMappingType::Planar);
    EXPECT_FALSE(IsShown("manualMappingSlider"));
    Click("manualRadioButton");
    EXPECT_EQ(rendering->GetMappingType(), VYRMappingType::ManualAdaptive);
    Drag("manualMappingSlider", 5);
    EXPECT_EQ(rendering->GetAdaptiveCoefficient(), 12);
    // Neither the mapping type nor the density counts as a redraw.
    EXPECT_EQ(m_redraws, 0);
    EXPECT_FALSE(Lookup("uvRadioButton"));

    // The UV choice is there only with this setting on, and the frame has to be opened again to
    // pick it up.
    SetSetting("RenderingOptionsSettings", "Unwrap", "1");
    OpenOn(material);
    Click("uvRadioButton");
    EXPECT_EQ(rendering->GetMappingType(), VYRMappingType::UV);
}

TEST_F(TextureFrameTest, ClearingTheImageMakesTheMaterialPlainAndCancelBringsItBack) {
    M* material = SampleNamed("Bricks").material;
    // Holds the document across the clearing, so that there is something to compare with after
    // Cancel.
    const VYRIPLMDmtDocument_var bricks = material->GetTextureImage();
    auto* frame = OpenOn(material);
    Click("fileSelector/Clear");
    EXPECT_EQ(material->GetMaterialType(), VYRMaterialType::Basic);
    EXPECT_FALSE(material->GetTextureImage());
    for (const char* name : {"scaleWheel", "bumpWheel", "iconBox", "flipUCheck"})
        EXPECT_FALSE(IsUsable(name)) << name;
    // The selector stays usable while the other controls are off.
    EXPECT_TRUE(IsUsable("fileSelector"));
    EXPECT_EQ(m_redraws, 1);

    // Both halves have to come back: the image, and the type that clearing turned to Basic.
    frame->CancelDialog();
    EXPECT_EQ(material->GetMaterialType(), VYRMaterialType::Textured);
    EXPECT_TRUE(VYRIsSame(material->GetTextureImage(), bricks));
}

TEST_F(TextureFrameTest, CancelWritesBackWhatTheFrameOpenedOn) {
    M* material = SampleNamed("Bricks").material;
    const MaterialState before = StateOf(material);
    auto* frame = OpenOn(material);
    for (const char* check : {"repeatUCheck", "flipVCheck"})
        Click(check);
    EXPECT_FALSE(material->GetRepeatU());
    EXPECT_TRUE(material->GetFlipV());
    Type("rotateWheel", "45");
    EXPECT_DOUBLE_EQ(material->GetRotation(), std::numbers::pi / 4);
    Type("bumpWheel", "0.1");
    // The typed bump passes through single precision, so it equals 0.1f widened to double and not
    // the double 0.1.
    EXPECT_EQ(VYRQuery<VYRI3DTextureMaterial>(material)->GetBump(), static_cast<double>(0.1f));
    Type("scaleWheel", "3");
    Type("translateUWheel", "0.2");
    Click("fileSelector/Clear");
    // Seven edits were made: two checks, rotation, bump, scale, translation and clearing. All but
    // the bump redraw.
    EXPECT_EQ(m_redraws, 6) << "the bump redraws nothing";

    frame->CancelDialog();
    EXPECT_EQ(Differences(before, StateOf(material)), "");
}

TEST_F(TextureFrameTest, CancelLeavesAnImageThatCannotBeFoundAsItIs) {
    M* material = SampleNamed("Bricks").material;
    VYROmbLifeCycleRootsBag bag;
    bag.InsertRoot(material->GetTextureImage());
    bag.RemoveAll();
    // Makes sure that removing the document left a broken link rather than no link, which is what
    // this test is about.
    ASSERT_EQ(material->GetTextureImageStatus(), VYRLinkStatus::Unresolved);
    const MaterialState before = StateOf(material);
    auto* frame = OpenOn(material);
    EXPECT_FALSE(IsUsable("scaleWheel"));
    // Cancel has no document to set again here, so it must leave the broken link alone instead of
    // emptying it.
    frame->CancelDialog();
    EXPECT_EQ(Differences(before, StateOf(material)), "");
    EXPECT_EQ(material->GetTextureImageStatus(), VYRLinkStatus::Unresolved);
}

TEST_F(TextureFrameTest, ABumpBeyondSinglePrecisionIsGivenBackWithoutOverflow) {
    M* material = SampleNamed("Bricks").material;
    // Far beyond the largest float, about 3.4e38: a saved copy kept as a float could not return
    // this value, so the exact comparison shows that the double came back.
    VYRQuery<VYRI3DTextureMaterial>(material)->SetBump(-1e300, Notify::No);
    OpenOn(material)->CancelDialog();
    EXPECT_EQ(VYRQuery<VYRI3DTextureMaterial>(material)->GetBump(), -1e300);
}
