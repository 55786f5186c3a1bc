// -0 equals 0, yet it is another value: a designer who types it over a zero and then cancels gets the
// zero back as it was, in either editor.

#include "support/Fixture.h"

#include <QTest>

#include <cmath>

namespace {

constexpr const char* kDialog = "VYRRmaRenderingMaterialDialog";

class ZeroSignTest : public HostTest {
public:
    ZeroSignTest() { m_headers.emplace_back("LiveEditMaterial", "VYRRmaRenderingMaterialEditCmd"); }

    void OpenDialog(const Sample& sample) {
        Select(VYRMake<VYRPathElement>(sample.material->GetImpl()));
        Start("VYRRmaRenderingMaterialEditCmd");
    }
};

/// A field over a value of 0, and how to read that value.
struct Field {
    const char* sample;
    bool classic;
    const char* name;
    double (*value)(const VYRIPlasticMaterial&);
    /// Puts +0 back, so that a case that fails leaves the next one its own start.
    void (*clear)(VYRIPlasticMaterial&);
};

const Field kFields[] = {
    {"Marble", true, "zTrans",
     [](const VYRIPlasticMaterial& m) { return VYRQuery<VYRI3DTextureMaterial>(&m)->GetTranslation().z; },
     [](VYRIPlasticMaterial& m) { VYRQuery<VYRI3DTextureMaterial>(&m)->SetTranslation({}, Notify::No); }},
    {"Bricks", true, "translateVWheel", [](const VYRIPlasticMaterial& m) { return m.GetTranslationV(); },
     [](VYRIPlasticMaterial& m) { m.SetTranslationV(0, Notify::No); }},
    {"Red", true, "transparencySlider",
     [](const VYRIPlasticMaterial& m) { return m.GetTransparencyCoefficient(); },
     [](VYRIPlasticMaterial& m) { m.SetTransparencyCoefficient(0, Notify::No); }},
    {"Chrome", false, "transparencyEditor",
     [](const VYRIPlasticMaterial& m) { return m.GetTransparencyCoefficient(); },
     [](VYRIPlasticMaterial& m) { m.SetTransparencyCoefficient(0, Notify::No); }},
};

} // namespace

TEST_F(ZeroSignTest, CancelAndEscapeGiveBackAZeroWithoutTheSignThatWasTyped) {
    for (const Field& field : kFields)
        for (const bool escape : {false, true}) {
            SCOPED_TRACE(std::string(field.name) + (escape ? ", Escape" : ", Cancel"));
            const Sample& sample = SampleNamed(field.sample);
            const MaterialState before = StateOf(sample.material);
            if (field.classic)
                OpenDialog(sample);
            else
                Edit(sample);
            Type(field.name, "-0");
            ASSERT_EQ(field.value(*sample.material), 0);
            ASSERT_TRUE(std::signbit(field.value(*sample.material))) << "the field writes what was typed";

            if (!escape)
                Click(field.classic ? QString(kDialog) + "/Cancel" : "MaterialEditor/Cancel");
            else if (field.classic)
                QTest::keyClick(Find(kDialog), Qt::Key_Escape);
            else
                QTest::keyClick(Find(field.name), Qt::Key_Escape);
            Settle();
            EXPECT_FALSE(IsShown(kDialog) || IsShown("RenderingImmPanel"));
            EXPECT_FALSE(std::signbit(field.value(*sample.material)));
            EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
            field.clear(*sample.material);
        }
}
