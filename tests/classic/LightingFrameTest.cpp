/*
 * Drives the lighting frame through its own widgets and checks both ends: what sliders, swatches
 * and link buttons show, and what the material then holds. Edits reach the material at once, while
 * a colour editor or dialog is still open, so Cancel has to undo writes already made. Tests that
 * prepare a material do so before the Open whose frame they check, and that call also sets
 * m_redraws back to zero. Expected colours come either from the material as doubles or from the
 * drawn swatch as pixels.
 */
#include "classic/FrameFixture.h"
#include "classic/RenderingLightingFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {

using M = VYRIPlasticMaterial;

class LightingFrameTest : public FrameTest {
public:
    M* OpenOn(const char* sample) {
        M* material = SampleNamed(sample).material;
        Open<VYRRmaRenderingLightingFrame>(material);
        return material;
    }
    // Reads the middle pixel of the swatch as drawn, so it tests the display apart from the stored
    // value.
    static QRgb SwatchColor(const char* swatch) { return MiddleOf(PictureOf(swatch)).rgb(); }
    // Goes through QColor to reach the eight bits per channel of a pixel: 0.8f becomes 204.
    static QRgb Rgb(float r, float g, float b) { return QColor::fromRgbF(r, g, b).rgb(); }
    // The number field answers to the same name as its slider; the type given to Find decides
    // which of the two comes back.
    static QString FieldOf(const char* slider) { return Find<QLineEdit>(slider)->text(); }
    /// Opens the colour editor of a swatch and picks a colour in it.
    static void PickFor(const char* swatch, const QColor& color) {
        // The editor stays open afterwards. The caller ends it with OK or Cancel, or opens another
        // one over it.
        Click(swatch);
        PickColor(color);
    }
};

// Red plastic starts with kRed as ambient and diffuse colour and kWhite as specular and
// transparency colour. 0.8 and 0.1 have no exact float, so equality with kRed fails if a colour
// passed through single precision on its way back.
constexpr VYRColor kRed{0.8, 0.1, 0.1}, kWhite{1, 1, 1}, kBlue{0, 0, 1}, kGreen{0, 1, 0};

} // namespace

TEST_F(LightingFrameTest, ShowsTheMaterialAsItIsStored) {
    // The refraction slider is given the angle unit, and shows the plain index all the same.
    SetSetting("wzo", "ANGLE", "2");
    OpenOn("Green glass");
    EXPECT_EQ(FieldOf("transparencySlider"), "0.65");
    EXPECT_EQ(FieldOf("refractionSlider"), "1.50");
    EXPECT_EQ(FieldOf("shininessExpSlider"), "0.90");
    // Position 50 gives an index of 1.5 in the slider test below, so positions count hundredths
    // above 1 here, while the other sliders count them from 0.
    EXPECT_EQ(Find<QSlider>("refractionSlider")->maximum(), 200);
    EXPECT_EQ(Find<QSlider>("luminositySlider")->maximum(), 100);
    EXPECT_EQ(SwatchColor("transparencyColor"), Rgb(0.7f, 1, 0.85f));
    EXPECT_EQ(Find<QLabel>("filterLabel")->text(), "Filter");
    EXPECT_EQ(Find<QWidget>("VYRRmaRenderingLightingFrame")->findChildren<QSlider*>().size(), 7);
    EXPECT_FALSE(Lookup("viewerAmbient")) << "no viewers without MAT_ADVANCED_UI";
    EXPECT_FALSE(Lookup("transparencyIcon"));
}

TEST_F(LightingFrameTest, SlidersWriteSinglePrecisionAndOnlyTheFirstFiveRedrawTheManipulators) {
    // Each row names the getter that must return the dragged value. The positions all differ, so a
    // slider that wrote to another row's property would be noticed.
    const struct {
        const char* slider;
        double (M::*get)() const;
        int position;
        float value;
        bool redraws;
    } rows[] = {{"luminositySlider", &M::GetAmbientCoefficient, 29, 0.29f, true},
                {"contrastSlider", &M::GetDiffuseCoefficient, 57, 0.57f, true},
                {"shininessSlider", &M::GetSpecularCoefficient, 12, 0.12f, true},
                {"shininessExpSlider", &M::GetRoughness, 30, 0.3f, true},
                {"reflectivitySlider", &M::GetReflectivityCoefficient, 41, 0.41f, true},
                {"transparencySlider", &M::GetTransparencyCoefficient, 8, 0.08f, false},
                {"refractionSlider", &M::GetRefractionIndex, 50, 1.5f, false}};
    M* material = OpenOn("Red plastic");
    for (const auto& row : rows) {
        // The count runs on from row to row, so it starts again for each slider.
        m_redraws = 0;
        Drag(row.slider, row.position);
        // The float is widened, not retyped as a double: 0.3f widens to about 0.300000012, which
        // is not equal to 0.3.
        EXPECT_EQ((material->*row.get)(), static_cast<double>(row.value)) << row.slider;
        // Once while dragging and once as the drag ends.
        EXPECT_EQ(m_redraws, row.redraws ? 2 : 0) << row.slider;
    }
    // Typing into the field must round to single precision just as dragging does.
    Type("luminositySlider", "0.1");
    EXPECT_EQ(material->GetAmbientCoefficient(), static_cast<double>(0.1f));
}

TEST_F(LightingFrameTest, LinkedColorsFollowThePickAndCancelGivesThemBack) {
    M* material = OpenOn("Red plastic");
    // The link state adds up two bits: 1 ties ambient to diffuse and 2 ties diffuse to specular,
    // so 3 moves all three colours together. The frame is opened again to start from this state.
    material->SetColorLinkState(3);
    Open<VYRRmaRenderingLightingFrame>(material);
    PickFor("ambientColor", Qt::blue);
    for (const VYRColor color :
         {material->GetAmbientColor(), material->GetDiffuseColor(), material->GetSpecularColor()})
        EXPECT_EQ(color, kBlue);
    EXPECT_EQ(SwatchColor("specularColor"), QColor(Qt::blue).rgb());
    // The transparency colour belongs to neither link.
    EXPECT_EQ(material->GetTransparencyColor(), kWhite);
    EXPECT_GT(m_redraws, 0);

    // The pick has already reached three colours, so Cancel must restore them all and not just the
    // one whose editor was open.
    Click("colorEditor/Cancel");
    EXPECT_EQ(material->GetAmbientColor(), kRed) << "as it was, not rounded to single precision";
    EXPECT_EQ(material->GetSpecularColor(), kWhite);
    EXPECT_EQ(SwatchColor("diffuseColor"), Rgb(0.8f, 0.1f, 0.1f));
    EXPECT_FALSE(Find<QAbstractButton>("ambientColor")->isChecked());

    // Diffuse is the middle of the chain, so its pick has to travel both ways.
    PickFor("diffuseColor", Qt::green);
    Click("colorEditor/OK");
    EXPECT_EQ(material->GetAmbientColor(), kGreen);
    EXPECT_EQ(material->GetSpecularColor(), kGreen);
}

TEST_F(LightingFrameTest, EachLinkTakesAlongOnlyItsOwnColors) {
    M* material = OpenOn("Red plastic");
    // Only diffuse and specular are tied: the ambient pick must stay alone, and the later diffuse
    // pick must take specular along but leave ambient blue.
    material->SetColorLinkState(2);
    Open<VYRRmaRenderingLightingFrame>(material);
    PickFor("ambientColor", Qt::blue);
    Click("colorEditor/OK");
    EXPECT_EQ(material->GetDiffuseColor(), kRed);
    PickFor("diffuseColor", Qt::green);
    Click("colorEditor/OK");
    EXPECT_EQ(material->GetSpecularColor(), kGreen);
    EXPECT_EQ(material->GetAmbientColor(), kBlue);

    // Opening the editor, picking and accepting are all counted here, and none of them may redraw
    // the manipulators for a transparency colour.
    m_redraws = 0;
    PickFor("transparencyColor", Qt::blue);
    Click("colorEditor/OK");
    EXPECT_EQ(material->GetTransparencyColor(), kBlue);
    EXPECT_EQ(material->GetSpecularColor(), kGreen);
    EXPECT_EQ(m_redraws, 0);
}

TEST_F(LightingFrameTest, CancelGivesBackTheColorsOfTheOpeningAfterALinkWasSwitchedOn) {
    M* material = OpenOn("Red plastic");
    // A diffuse colour unlike the ambient one makes the link button ask which to keep. Green is
    // also never picked here, so finding it again proves a restore.
    material->SetDiffuseColor(kGreen, Notify::No);
    Open<VYRRmaRenderingLightingFrame>(material);
    PickFor("ambientColor", Qt::blue);
    Click("ambientLinkButton");
    // Accepting without a choice keeps the ambient colour, so blue overwrites the green diffuse
    // while the colour editor is still open.
    Click("VYRRbaLockColorDlg/OK");
    ASSERT_EQ(material->GetColorLinkState(), 1);
    ASSERT_EQ(material->GetDiffuseColor(), kBlue) << "the ambient colour was kept";

    Click("colorEditor/Cancel");
    EXPECT_EQ(material->GetAmbientColor(), kRed);
    EXPECT_EQ(material->GetDiffuseColor(), kGreen);
    EXPECT_EQ(SwatchColor("diffuseColor"), QColor(Qt::green).rgb());
}

TEST_F(LightingFrameTest, AColorPickedForOneSwatchIsNeverWrittenToAnother) {
    M* material = OpenOn("Red plastic");
    PickFor("ambientColor", Qt::blue);
    // The second editor takes over from the first, which keeps what it was given.
    PickFor("specularColor", Qt::green);
    Click("colorEditor/OK");
    EXPECT_EQ(material->GetAmbientColor(), kBlue);
    EXPECT_EQ(material->GetSpecularColor(), kGreen);
    // Being replaced must release the first swatch too, although its editor saw neither OK nor
    // Cancel.
    EXPECT_FALSE(Find<QAbstractButton>("ambientColor")->isChecked());
}

TEST_F(LightingFrameTest, LinkButtonsLinkEqualColorsAtOnceAndAskWhichToKeepOtherwise) {
    M* material = OpenOn("Red plastic");
    material->SetColorLinkState(2);
    Open<VYRRmaRenderingLightingFrame>(material);
    // With state 2 one button is linked and the other is not, so these pictures serve as
    // references for both buttons.
    const QImage linked = PictureOf("diffuseLinkButton"), unlinked = PictureOf("ambientLinkButton");
    EXPECT_NE(linked, unlinked);

    Click("ambientLinkButton");
    EXPECT_FALSE(IsShown("VYRRbaLockColorDlg")) << "ambient and diffuse are equal";
    EXPECT_EQ(material->GetColorLinkState(), 3);
    EXPECT_EQ(PictureOf("ambientLinkButton"), linked);

    // Clearing bit 2 from 3 leaves 1, and the colours stay as they are.
    Click("diffuseLinkButton");
    EXPECT_EQ(material->GetColorLinkState(), 1) << "a set link always unlinks";
    EXPECT_EQ(PictureOf("diffuseLinkButton"), unlinked);
    EXPECT_EQ(material->GetSpecularColor(), kWhite);

    // Diffuse is red and specular white, so this time the dialog asks. Cancel leaves link and
    // colours alone but still redraws the manipulators.
    m_redraws = 0;
    Click("diffuseLinkButton");
    Click("VYRRbaLockColorDlg/Cancel");
    EXPECT_EQ(material->GetColorLinkState(), 1);
    EXPECT_EQ(material->GetSpecularColor(), kWhite);
    EXPECT_GT(m_redraws, 0);

    Click("diffuseLinkButton");
    // Ambient is already tied to diffuse, so the white kept from specular must reach both.
    Click("SpecularChoice");
    Click("VYRRbaLockColorDlg/OK");
    EXPECT_EQ(material->GetColorLinkState(), 3);
    for (const VYRColor color : {material->GetAmbientColor(), material->GetDiffuseColor()})
        EXPECT_EQ(color, kWhite) << "the specular colour was kept";
    EXPECT_EQ(SwatchColor("ambientColor"), QColor(Qt::white).rgb());
}

TEST_F(LightingFrameTest, AdvancedModeShowsFiveViewersOfTheMaterial) {
    SetEnv("MAT_ADVANCED_UI", "");
    OpenOn("Red plastic");
    EXPECT_TRUE(IsShown("viewerAmbient"));
    // Four viewers share one object name and have to be counted; viewerAmbient is the fifth.
    EXPECT_EQ(Find<QWidget>("VYRRmaRenderingLightingFrame")->findChildren<QWidget*>("viewerDiffuse").size(),
              4);
    EXPECT_TRUE(IsShown("transparencyIcon"));
    EXPECT_TRUE(IsShown("refractionIcon"));
    // The icons' rows stand no higher than those of the viewers.
    for (const char* icon : {"transparencyIcon", "refractionIcon"})
        EXPECT_LE(Find(icon)->height(), Find("viewerAmbient")->height()) << icon;
    // The middle lies on the sphere and the corner pixel outside it, so a blank picture would give
    // equal colours.
    const QImage picture = PictureOf("viewerAmbient");
    EXPECT_NE(MiddleOf(picture), picture.pixelColor(1, 1)) << "the sphere is drawn";
}

TEST_F(LightingFrameTest, ReflectionButtonShowsTheImageThatTheReflectivityDialogLeaves) {
    M* material = SampleNamed("Chrome").material;
    const VYRIPLMDmtDocument_var sky = VYRCreateDocument(WriteImage("sky.png", Qt::cyan));
    material->SetReflectionImage(sky);
    Open<VYRRmaRenderingLightingFrame>(material);
    EXPECT_EQ(SwatchColor("reflectionCustom"), QColor(Qt::cyan).rgb());

    Click("reflectionCustom");
    Click("VYRRmaReflectivityDlg/Clear");
    EXPECT_FALSE(material->GetReflectionImage());
    Click("VYRRmaReflectivityDlg/Cancel");
    // Clear had already emptied the material, and Cancel must put back the very same document.
    EXPECT_TRUE(VYRIsSame(material->GetReflectionImage(), sky));
    EXPECT_FALSE(Find<QAbstractButton>("reflectionCustom")->isChecked());

    Click("reflectionCustom");
    Click("VYRRmaReflectivityDlg/Clear");
    Click("VYRRmaReflectivityDlg/OK");
    EXPECT_FALSE(IsShown("VYRRmaReflectivityDlg"));
    EXPECT_FALSE(material->GetReflectionImage());
    EXPECT_EQ(Find<QAbstractButton>("reflectionCustom")->text(), "...");
    EXPECT_TRUE(Find<QAbstractButton>("reflectionCustom")->icon().isNull());
}

TEST_F(LightingFrameTest, TheBusyCursorShowsWhileAColorEditorOpensAndGoesAfter) {
    OpenOn("Red plastic");
    // The diffuse editor redraws the manipulators as it opens.
    std::optional<Qt::CursorShape> whileOpening;
    // Looks at the cursor from inside the redraw, because it is back to normal by the time Click
    // returns.
    VYREventSubscriber listener;
    listener.AddCallback(m_editor.GetISO(), VYRISO::ElementUpdated, [&whileOpening] {
        const QCursor* cursor = QApplication::overrideCursor();
        // No override cursor is recorded as an arrow, so an empty value can only mean that no
        // redraw came.
        whileOpening = cursor ? cursor->shape() : Qt::ArrowCursor;
    });
    Click("diffuseColor");
    EXPECT_EQ(whileOpening, Qt::WaitCursor);
    EXPECT_FALSE(QApplication::overrideCursor());
    Click("colorEditor/Cancel");
}

TEST_F(LightingFrameTest, ValuesBeyondSinglePrecisionAreShownAndGivenBackWithoutOverflow) {
    M* material = SampleNamed("Red plastic").material;
    // The largest float is about 3.4e38, so 1e300 does not fit and must not turn into infinity.
    material->SetAmbientCoefficient(1e300, Notify::No);
    material->SetAmbientColor({1e300, 0, 0}, Notify::No);
    Open<VYRRmaRenderingLightingFrame>(material);
    // The field shows the upper end of the slider's range instead of the stored value.
    EXPECT_EQ(FieldOf("luminositySlider"), "1.00");
    Click("ambientColor");
    Click("colorEditor/Cancel");
    EXPECT_EQ(NotFinite(StateOf(material)), "");
    EXPECT_EQ(material->GetAmbientColor().r, 1e300);
}
