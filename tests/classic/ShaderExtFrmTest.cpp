/*
 * Checks the shader frame on its two kinds of material, one with a shader file of the user's
 * choice and the car paint, from the widgets down to the stored parameters. Open builds a dialog
 * with one frame, the tests edit through its widgets and read the result back through the
 * interface that ShaderFileOf gives, and Cancel cancels the frame before it lets the dialog go.
 * Several tests compare a StateOf snapshot taken before Open with one taken after Cancel. Widget
 * names count their rows from 0 but the material counts its parameters from 1, hence the + 1 in
 * the checks.
 */
#include "classic/ShaderExtFrm.h"
#include "classic/ShaderExtEditFrm.h"
#include "host/core/System.h"
#include "host/model/PlasticMaterial.h"
#include "support/Fixture.h"

#include <QAbstractSlider>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr const char* kDialog = "ShaderFileDialog";

/// A shader file of two parameters, which the glazed tiles do not have.
constexpr const char* kGlossShader = R"(
float Gloss < float UIMin = 0; float UIMax = 4; > = 2;
float4 Tint < string UIWidget = "Color"; > = {1, 0, 0, 1};
technique Main { pass Shade {} }
)";

// Holds one dialog and its frame. Open may be called again without a Cancel, since resetting
// m_dialog replaces the dialog before it.
class ShaderExtFrmTest : public HostTest {
public:
    /// Opens the frame on the sample's material, alone in a dialog, as the custom material frame holds it.
    VYRIPlasticMaterial* Open(const Sample& sample) {
        m_dialog.Reset(new VYRDlgDialog(m_frame->GetMainWindow(), kDialog));
        m_shaderFrame = new VYRRmaShaderExtFrm(m_dialog, sample.material, 0);
        m_dialog->AttachOnFourSides(m_shaderFrame);
        m_dialog->SetVisibility(kDlgShow);
        Settle();
        return sample.material;
    }
    /// What the dialog's Cancel does to its frames.
    void Cancel() {
        // The frame has to be cancelled while its dialog still stands. After this, m_shaderFrame
        // must not be used until the next Open.
        m_shaderFrame->CancelDialog();
        m_dialog.Reset();
        Settle();
    }
    void ChooseShaderFile(const std::string& file) {
        // The click returns with the file dialog open, and PickFile then answers it.
        Click("fileSelector/Browse");
        PickFile(file);
    }

    static VYRVar<VYRIOpenGLShaderMaterial> ShaderFileOf(const VYRBaseUnknown* material) {
        return VYRQuery<VYRIOpenGLShaderMaterial>(material);
    }
    static std::string TitleOf(const QString& label) { return Find<QLabel>(label)->text().toStdString(); }
    static std::string TextOf(const QString& field) { return Find<QLineEdit>(field)->text().toStdString(); }
    /// The material's shader notifications of one kind, from now on.
    int& Count(const VYRBaseUnknown* material, const char* className) {
        // The callback and the caller both keep this reference, so it has to stay valid when
        // another counter is added.
        int& count = m_counts.emplace_back(0);
        m_listener.AddCallback(
            VYRQuery<VYRIModelEvents>(material)->GetDispatcher(), VYRNotificationDispatcher::GetConnexion(),
            [className, &count](const VYRNotification& n) { count += n.IsAKindOf(className); });
        return count;
    }

    VYROwned<VYRDlgDialog> m_dialog;
    VYRRmaShaderExtFrm* m_shaderFrame = nullptr;
    // A list and not a vector: growing a vector would move the counters away from under the
    // callbacks that count into them.
    std::list<int> m_counts;
    // Declared after m_counts and so destroyed before it, which ends the subscriptions while their
    // counters still exist.
    VYREventSubscriber m_listener;
};

} // namespace

TEST_F(ShaderExtFrmTest, EachKindOpensWithItsOwnRowsAndTitles) {
    const struct {
        const char* sample;
        const char* title;
        bool choosesFile;
        int floats, strings, colors;
        const char *firstFloat, *firstString, *firstColor;
    } cases[] = {
        {"Glazed", "RealTime Definition", true, 4, 1, 2, "DiffuseStrength", "DiffuseMap", "DiffuseColor"},
        {"Car paint", "Car Paint Definition", false, 15, 2, 4, "Diffuse strength", "Paint map",
         "Ambient colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        Open(SampleNamed(c.sample));
        EXPECT_EQ(m_shaderFrame->GetTitle(), c.title);
        EXPECT_EQ(IsShown("fileSelector"), c.choosesFile);
        EXPECT_EQ(IsShown("scaleEditor"), c.choosesFile);
        // Counts the visible rows and looks one index past the expected count, so a surplus row
        // makes the result too high. With 4 floats it tests the indexes 0 to 4.
        const auto shown = [](const char* prefix, int count) {
            int rows = 0;
            for (int index = 0; index < count + 1; ++index)
                rows += IsShown(prefix + QString::number(index));
            return rows;
        };
        EXPECT_EQ(shown("shaderFloatLbl", c.floats), c.floats);
        // Passes one more than the count and so looks two rows beyond the last string: for the
        // single string of Glazed, the indexes 0 to 2.
        EXPECT_EQ(shown("shaderStringEdt", c.strings + 1), c.strings);
        EXPECT_EQ(shown("shaderColorSlider", c.colors), c.colors);
        EXPECT_EQ(TitleOf("shaderFloatLbl0"), c.firstFloat);
        EXPECT_EQ(TitleOf("shaderStringLbl0"), c.firstString);
        EXPECT_EQ(TitleOf("shaderColorLbl0"), c.firstColor);
        EXPECT_TRUE(Find("mappingFrame")->isEnabled());
        Cancel();
    }
    // The environment of the car paint is not the user's to choose.
    Open(SampleNamed("Car paint"));
    EXPECT_FALSE(Lookup("shaderStringEdt2"));
    EXPECT_EQ(TitleOf("shaderStringLbl1"), "Normal map");
}

TEST_F(ShaderExtFrmTest, EditedParametersReachTheMaterialAndCancelGivesThemBack) {
    const struct {
        const char* sample;
        int floatIndex;
        const char* typed;
        // Both typed values are exact in binary, so the stored float can be compared for equality.
        float stored;
        int colorIndex;
    } cases[] = {
        {"Glazed", 1, "1.5", 1.5f, 0},
        {"Car paint", 1, "1.25", 1.25f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        const Sample& sample = SampleNamed(c.sample);
        const MaterialState before = StateOf(sample.material);
        const auto file = ShaderFileOf(Open(sample));
        // Car paint and shader file materials keep their strings behind different getters, so the
        // kind decides which pair is read from here on.
        const bool carPaint = sample.material->GetMaterialType() == VYRMaterialType::CarPaint;
        const auto texture = [&] {
            return carPaint ? file->GetCarPaintStringDocument(1) : file->GetRealTimeStringDocument(1);
        };
        // The document itself is kept, not its file name, because Cancel has to put back the same
        // object.
        const VYRIPLMDmtDocument_var openingTexture = texture();
        // Subscribed after Open, so pushes made by the opening are not counted. The reference
        // stays live, and the checks below read the current count.
        const int& floatPushes = Count(sample.material, VYRRbaFloatShaderModifyNotification::ClassName());

        Type(QString("shaderFloatSpinner%1").arg(c.floatIndex), c.typed);
        // Row 1 of the frame is parameter 2 of the material.
        EXPECT_EQ(file->GetFloatValue(c.floatIndex + 1), c.stored);
        EXPECT_EQ(floatPushes, 1);

        Drag(QString("shaderColorSlider%1/Slider").arg(c.colorIndex), 250);
        const VYRColor color = file->GetColorValue(c.colorIndex + 1);
        // The slider counts thousandths and sets the brightest channel: 250 gives 0.25, whatever
        // the hue.
        EXPECT_NEAR(std::max({color.r, color.g, color.b}), 0.25, 1e-6);
        EXPECT_GT(floatPushes, 1) << "an edited float is pushed again with every change";

        const std::string image = WriteImage("red.png", Qt::red);
        Click("shaderStringEdt0/Browse");
        PickFile(image);
        EXPECT_EQ(carPaint ? file->GetCarPaintStringValue(1) : file->GetRealTimeStringValue(1), image);
        EXPECT_NE(TextOf("shaderStringEdt0").find("red.png"), std::string::npos);

        Cancel();
        // One comparison covers the float, the colour and the texture edited above.
        EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
        EXPECT_EQ(NotFinite(StateOf(sample.material)), "");
        EXPECT_TRUE(VYRIsSame(texture(), openingTexture)) << "the document itself, not one of the same file";
    }
}

TEST_F(ShaderExtFrmTest, ScaleFollowsTheSpinnerAndKeepsItsRatio) {
    auto* material = SampleNamed("Glazed").material.Get();
    // U is twice V, and the spinner shows V / 100, hence 1. Typing 2.5 sets V to 250, and U
    // follows at 500.
    material->SetScaleU(200, Notify::No);
    material->SetScaleV(100, Notify::No);
    Open(SampleNamed("Glazed"));
    EXPECT_EQ(TextOf("scaleEditor"), "1");
    Type("scaleEditor", "2.5");
    EXPECT_EQ(material->GetScaleV(), 250);
    EXPECT_EQ(material->GetScaleU(), 500);
    // Without a ratio, both scales take the value.
    material->SetScaleV(0, Notify::No);
    // With V at 0 there is no ratio to keep, so 3 gives 300 for both, although U stood at 500.
    Type("scaleEditor", "3");
    EXPECT_EQ(material->GetScaleU(), 300);
    EXPECT_EQ(material->GetScaleV(), 300);
}

TEST_F(ShaderExtFrmTest, MappingIconsChooseTheMappingAndTheSliderOnlyDrivesAManualOne) {
    const Sample& sample = SampleNamed("Car paint");
    const auto rendering = VYRQuery<VYRIRenderingMaterial>(sample.material);
    rendering->SetMappingType(VYRMappingType::ManualAdaptive);
    // 20 lies above the largest density of 16, and opening the frame must not correct it in the
    // material.
    rendering->SetAdaptiveCoefficient(20);
    Open(sample);
    EXPECT_TRUE(IsShown("manualMappingSlider"));
    // Densities 2 to 16 in steps of 2: a coefficient out of range shows as 6, the third step.
    EXPECT_EQ(Find<QAbstractSlider>("manualMappingSlider")->value(), 2);

    Click("cubeRadioButton");
    EXPECT_EQ(rendering->GetMappingType(), VYRMappingType::Cubical);
    EXPECT_FALSE(IsShown("manualMappingSlider"));
    // Called directly because the slider is hidden: under a mapping that is not manual, its
    // callback must leave the coefficient at 20.
    m_shaderFrame->AdaptiveSliderCB();
    EXPECT_EQ(rendering->GetAdaptiveCoefficient(), 20);

    Click("manualRadioButton");
    EXPECT_EQ(rendering->GetMappingType(), VYRMappingType::ManualAdaptive);
    ASSERT_TRUE(IsShown("manualMappingSlider"));
    Drag("manualMappingSlider", Find<QAbstractSlider>("manualMappingSlider")->maximum());
    // The last of the slider's steps stands for the largest density, 16.
    EXPECT_EQ(rendering->GetAdaptiveCoefficient(), 16);
}

TEST_F(ShaderExtFrmTest, AnotherShaderFileBringsItsParametersAndABadOneChangesNothing) {
    // The three rows are a good file, one that does not parse and one that does not exist. The
    // message is a prefix, as the text after it varies.
    const struct {
        const char* file;
        const char* content;
        bool taken;
        const char* message;
    } cases[] = {
        {"gloss.cgfx", kGlossShader, true, "Warning: The parameters of the material's shader were reset"},
        {"broken.fx", "float Gloss = ;\n}", false, "File not used: "},
        {"", nullptr, false, "Choose a shader file: "},
    };
    const Sample& sample = SampleNamed("Glazed");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const MaterialState before = StateOf(sample.material);
        const auto file = ShaderFileOf(Open(sample));
        // The row without content gets a path that was never written, next to an image that was.
        const std::string path =
            c.content ? WriteFile(c.file, c.content) : WriteImage("x.png", Qt::red) + ".missing.fx";
        // Emptied after the opening, so that the single message asserted below is the answer to
        // the choice of file.
        m_messages.clear();
        ChooseShaderFile(path);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_TRUE(m_messages[0].starts_with(c.message)) << m_messages[0];

        EXPECT_EQ(file->GetShaderFileName() == path, c.taken);
        EXPECT_EQ(TitleOf("shaderFloatLbl0"), c.taken ? "Gloss" : "DiffuseStrength");
        // The gloss shader has one float, so a second row means that the parameters of the old
        // file are still on display.
        EXPECT_EQ(IsShown("shaderFloatLbl1"), !c.taken);
        EXPECT_TRUE(Find("mappingFrame")->isEnabled());
        // Whatever the file, the dialog goes on working.
        Type("shaderFloatSpinner0", "0.5");
        // Both shaders have a first float and a first colour, so the same edits work on either set
        // of parameters.
        EXPECT_EQ(file->GetFloatValue(1), 0.5f);
        Drag("shaderColorSlider0/Slider", 100);

        Cancel();
        // Even after a file was taken, Cancel has to bring back the old file together with its
        // parameter values.
        EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
        EXPECT_FALSE(file->GetParametersResetFlag());
    }
}

TEST_F(ShaderExtFrmTest, AMaterialWhoseShaderFileIsGoneOpensAndKeepsItsLinks) {
    const Sample& sample = SampleNamed("Glazed");
    const auto file = ShaderFileOf(sample.material);
    const std::string copy = WriteFile("copy.cgfx", kGlossShader);
    const struct {
        const char* situation;
        std::function<void()> make;
        // The status must be the same after opening and cancelling: looking at a broken link
        // neither repairs nor clears it.
        VYRLinkStatus status;
        bool hasEditor;
    } cases[] = {
        {"no file", [&] { file->RemoveShaderFile(); }, VYRLinkStatus::Undefined, false},
        {"file removed from the store",
         [&] {
             // Removing the document itself, not the link to it, leaves the material with a link
             // that leads nowhere.
             VYROmbLifeCycleRootsBag bag;
             bag.InsertRoot(file->GetShaderFileDocument());
             bag.RemoveAll();
         },
         VYRLinkStatus::Unresolved, false},
        {"file deleted from the disk",
         [&] {
             // The order matters. The document is created while its file exists, then the file is
             // deleted, and the reset makes the material read its parameters again and find none.
             // The link still resolves, since the document is there.
             file->SetShaderFileDocument(VYRCreateDocument(copy));
             QFile::remove(QString::fromStdString(copy));
             file->ResetParametersExternalShader(Notify::No);
         },
         VYRLinkStatus::Resolved, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Each case starts from the good file, because the case before it has broken the link.
        file->SetShaderFileDocument(VYRCreateDocument(VYRGetDataPath("samples/glazed_tiles.cgfx")));
        c.make();
        Settle();
        m_messages.clear();
        // Taken after the link was broken, so it is the broken state that has to survive the
        // dialog.
        const MaterialState before = StateOf(sample.material);
        Open(sample);
        EXPECT_EQ(TextOf("fileSelector").empty(), c.status != VYRLinkStatus::Resolved);
        EXPECT_EQ(Find("mappingFrame")->isEnabled(), c.status == VYRLinkStatus::Resolved);
        EXPECT_FALSE(Lookup("shaderFloatLbl0"));
        // The parameter editor exists as long as the document resolves, even when its file is gone
        // and there are no rows to show.
        EXPECT_EQ(Lookup("OpenGL_Shaders_Edition_Frame") != nullptr, c.hasEditor);
        Cancel();
        EXPECT_EQ(file->GetShaderFileStatus(), c.status);
        EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
        EXPECT_TRUE(m_messages.empty());
    }
    // A good file brings the dialog its parameters again.
    Open(sample);
    // The material still carries the last broken case here, so this is a real repair through the
    // dialog.
    ChooseShaderFile(VYRGetDataPath("samples/glazed_tiles.cgfx"));
    EXPECT_EQ(TitleOf("shaderFloatLbl0"), "DiffuseStrength");
    EXPECT_TRUE(Find("mappingFrame")->isEnabled());
    // The file and the textures cannot be taken away, and the selectors say so.
    const VYRIPLMDmtDocument_var texture = file->GetRealTimeStringDocument(1);
    // Both Clear buttons are clicked before anything is checked; the names have to return to the
    // fields and the links have to stay.
    Click("fileSelector/Clear");
    Click("shaderStringEdt0/Clear");
    EXPECT_EQ(TextOf("fileSelector"), "glazed_tiles.cgfx");
    EXPECT_EQ(TextOf("shaderStringEdt0"), "tiles.png");
    EXPECT_EQ(file->GetShaderFileStatus(), VYRLinkStatus::Resolved);
    EXPECT_TRUE(VYRIsSame(file->GetRealTimeStringDocument(1), texture));
}

TEST_F(ShaderExtFrmTest, CancelLeavesAnUnresolvedTextureAsItIs) {
    const Sample& sample = SampleNamed("Glazed");
    const auto file = ShaderFileOf(sample.material);
    VYROmbLifeCycleRootsBag bag;
    bag.InsertRoot(file->GetRealTimeStringDocument(1));
    bag.RemoveAll();
    const MaterialState before = StateOf(sample.material);
    // Makes sure that the removal took effect, since otherwise the comparison at the end would
    // prove nothing.
    ASSERT_EQ(before.at("document.DiffuseMap"), "removed");
    Open(sample);
    EXPECT_EQ(TextOf("shaderStringEdt0"), "");
    // An edit is made so that Cancel has something to restore and does not simply return early.
    Type("shaderFloatSpinner0", "0.1");
    Cancel();
    EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
}

TEST_F(ShaderExtFrmTest, AParameterEditorReleasesOnlyTheMaterialThatItHolds) {
    m_dialog.Reset(new VYRDlgDialog(m_frame->GetMainWindow(), kDialog));
    // A material without shader file, such as an effects feature.
    const VYRIPlasticMaterial_var plain = VYRMake<VYRPlasticMaterial>(kVersionWithTextureSize);
    // Watches without holding, so it goes empty if the last reference to the material is released.
    const VYRWeak<VYRIPlasticMaterial> alive(plain.Get());
    // The cast gives both entries one pointer type; a bare nullptr beside a pointer would leave
    // the list's type undeducible.
    for (VYRIPlasticMaterial* material : {static_cast<VYRIPlasticMaterial*>(nullptr), plain.Get()}) {
        auto* editor = new VYRRmaShaderExtEditFrm(m_dialog, material);
        editor->UpdateShader();
        editor->ResetShader();
        editor->RequestDelayedDestruction();
        Settle();
    }
    // The variable plain still holds its reference, so this fails only if an editor released one
    // that it did not own.
    EXPECT_TRUE(alive.Get());
}

TEST_F(ShaderExtFrmTest, EffectsInTheirCommonFormsGiveEachParameterOnceWithItsValue) {
    const std::string path = WriteFile("lamp.fx", R"(
#ifdef HIGH_QUALITY
float4 LampColor < string UIWidget = "Color"; > = {1, 0.9, 0.8, 1};
#else
float4 LampColor < string UIWidget = "Color"; > = {0.5, 0.5, 0.5, 1};
#endif
float Offset < float UIMin = -1; float UIMax = 1; > = - 0.5;
cbuffer Material : register(b0) {
    half Gloss < half UIMin = - 1; half UIMax = 1; > = 0.25;
    bool Glossy = true;
    half3 RimColor = {0.2, 0.4, 0.6};
    half4 Tint = half4(- 1, -0.5, 0, 1);
    int2 Cells = {4, 4};
    float2 Tiling = {2, 2};
    SamplerState Linear;
};
Texture2D DiffuseMap < string ResourceName = "absent.png"; >;
Texture2D<float4> NormalMap;
TextureCube Sky;
technique Main { pass Shade {} })");
    const auto file = ShaderFileOf(Open(SampleNamed("Glazed")));
    // The traces are collected while the file is read, as that is where skipped parameters are
    // reported.
    const std::string traces = TracesOf("ShaderFiles", [&] { ChooseShaderFile(path); });

    const auto titles = [](const char* prefix) {
        std::vector<std::string> shown;
        // Stops at the first row that is not visible, so a gap in the numbering would cut the list
        // short and fail the comparison.
        for (int row = 0; IsShown(prefix + QString::number(row)); ++row)
            shown.push_back(TitleOf(prefix + QString::number(row)));
        return shown;
    };
    using Names = std::vector<std::string>;
    // A bool takes a float row. Cells and Tiling are missing, as neither int2 nor float2 has a row
    // to go in.
    EXPECT_EQ(titles("shaderFloatLbl"), (Names{"Offset", "Gloss", "Glossy"}));
    // LampColor is declared in both branches of the #ifdef but may appear once. Three and four
    // component vectors count as colours, even without a widget annotation.
    EXPECT_EQ(titles("shaderColorLbl"), (Names{"LampColor", "RimColor", "Tint"}));
    EXPECT_EQ(titles("shaderStringLbl"), (Names{"DiffuseMap", "NormalMap", "Sky"}));
    // The source has a blank between the sign and the number, as in "- 0.5"; dropping the sign
    // there would show 0.50.
    EXPECT_EQ(TextOf("shaderFloatSpinner0"), "-0.50");
    EXPECT_EQ(file->GetFloatValue(2), 0.25f);
    VYRFloatRange range;
    EXPECT_EQ(VYRQuery<VYRIRmaAnnotAndWidgetUI>(file)->GetFloatRange("Gloss", range), 1);
    // The limit is written "- 1" in an annotation, so signs set apart must be read there as well.
    EXPECT_EQ(range.minimum, -1);
    // A bool parameter set to true is stored as 1.
    EXPECT_EQ(file->GetFloatValue(3), 1.0f);
    // These are the values of the first branch, although the file does not define HIGH_QUALITY:
    // the first declaration wins.
    EXPECT_EQ(file->GetColorValue(1), (VYRColor{1, 0.9f, 0.8f}));
    // Written through a half4 constructor with a negative first component. The values are not
    // clamped, and the fourth component is left out.
    EXPECT_EQ(file->GetColorValue(3), (VYRColor{-1, -0.5, 0}));
    EXPECT_EQ(file->GetRealTimeStringValue(1), "absent.png");
    // Each skipped parameter is named in the traces with its type, so a missing row can be
    // explained from them.
    for (const char* skipped : {"Cells skipped: its type int2", "Linear skipped: its type SamplerState",
                                "Tiling not shown: its type float2"})
        EXPECT_NE(traces.find(skipped), std::string::npos) << traces;
    Cancel();
}
