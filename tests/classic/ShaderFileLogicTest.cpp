/*
 * Checks how shader parameters are planned as rows, how one scale number is shown and written for
 * a shader material, and how a saved shader file is given back. The row tests work on name lists
 * alone: Shown runs the plan and reduces each row to the kind, index and title that the tests
 * compare. The other two take a sample material from the fixture, change it and compare its state
 * afterwards.
 */
#include "classic/SavedShaderFile.h"
#include "classic/ShaderParameterRows.h"
#include "classic/ShaderScale.h"
#include "support/Fixture.h"

namespace {

using enum ShaderParameterKind;

struct ExpectedRow {
    ShaderParameterKind kind;
    int index;
    std::string title;
    bool operator==(const ExpectedRow&) const = default;
};

std::vector<ExpectedRow> Shown(VYRMaterialType type, const ShaderParameterNames& names) {
    std::vector<ExpectedRow> shown;
    for (const ShaderParameterRow& row : PlanParameterRows(type, names)) {
        // Rows are numbered without gaps, while the index stays the place in the name list: with
        // "Plain" hidden between two floats, rows 0 and 1 carry indices 0 and 2.
        EXPECT_EQ(row.row, static_cast<int>(shown.size()));
        shown.push_back({row.kind, row.index, TitleOf(row)});
    }
    return shown;
}

class ShaderFileLogicTest : public HostTest {};

} // namespace

TEST(ShaderParameterRows, RealTimeShowsItsOwnNamesAndCarPaintItsCatalogTitles) {
    using enum VYRMaterialType;
    // One more name than the last titled place that is checked: the sixteenth float and the fifth
    // colour fall past the catalog's titles.
    const std::vector<VYRString> sixteen(16, "VYRRmaCptX"), five(5, "VYRRmaCptColor");
    const struct {
        VYRMaterialType type;
        ShaderParameterNames names;
        std::vector<ExpectedRow> rows;
    } cases[] = {
        {RealTimeShader,
         {{"Diffuse", "VYRRmaCptDiffuseStrength"}, {}, {"Tint"}},
         {{Float, 0, "Diffuse"}, {Color, 0, "Tint"}}},
        {CarPaint,
         {{"VYRRmaCptA", "Plain", "VYRRmaCptB"}, {}, {}},
         {{Float, 0, "Diffuse strength"}, {Float, 2, "Specular strength"}}},
        {CarPaint,
         {{},
          {"VYRRmaCptReflectionMap", "VYRRmaCptNormalMap", "VYRRmaCptPaintMap2", "VYRRmaCptDecal", "Map"},
          {}},
         {{String, 1, "Normal map"}, {String, 2, "Paint map"}, {String, 3, "VYRRmaCptDecal"}}},
        {RealTimeShader, {{}, {"VYRRmaCptReflectionMap", "Decal"}, {}}, {{String, 1, "Decal"}}},
    };
    for (const auto& [type, names, rows] : cases)
        EXPECT_EQ(Shown(type, names), rows)
            << names.floats.size() << names.strings.size() << names.colors.size();
    // Where the catalog's titles run out, the parameter shows its own name rather than an earlier title.
    const auto floats = Shown(CarPaint, {sixteen, {}, {}});
    // Fatal, because the lines below index up to 14 and 15.
    ASSERT_EQ(floats.size(), 16u);
    EXPECT_EQ(floats[14].title, "Flake scale");
    EXPECT_EQ(floats[15].title, "VYRRmaCptX");
    const auto colors = Shown(CarPaint, {{}, {}, five});
    ASSERT_EQ(colors.size(), 5u);
    EXPECT_EQ(colors[0].title, "Ambient colour");
    EXPECT_EQ(colors[4].title, "VYRRmaCptColor");
}

TEST_F(ShaderFileLogicTest, ScaleKeepsTheRatioAndWritesNothingThatIsNotFinite) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const struct {
        double scaleU, scaleV, shownBefore, entered, scaleUAfter, scaleVAfter;
    } cases[] = {
        {200, 100, 1, 2.5, 500, 250},
        // An undefined ratio counts as 1.
        {200, 0, 0, 2, 200, 200},
        {inf, 100, 1, 2, 200, 200},
        {100, nan, 1, 3, 300, 300},
        // Scale U would overflow: both stay.
        {1e306, 1e304, 1e302, 1e305, 1e306, 1e304},
    };
    // One material serves all cases, so both scales are set anew in each pass.
    const auto& material = SampleNamed("Glazed").material;
    for (const auto& c : cases) {
        material->SetScaleU(c.scaleU, Notify::No);
        material->SetScaleV(c.scaleV, Notify::No);
        EXPECT_DOUBLE_EQ(ShownShaderScale(*material), c.shownBefore) << c.scaleU << " " << c.scaleV;
        // At 200 by 100 the ratio is 2, so 2.5 writes V as 250 and U as 500. In the last case V
        // alone would be a finite 1e307, but U would be 1e309, beyond a double, so neither may be
        // written.
        WriteShaderScale(*material, c.entered);
        EXPECT_EQ(material->GetScaleU(), c.scaleUAfter) << c.scaleU << " " << c.scaleV;
        EXPECT_EQ(material->GetScaleV(), c.scaleVAfter) << c.scaleU << " " << c.scaleV;
    }
}

TEST_F(ShaderFileLogicTest, SavedShaderFileGivesBackEveryTextureWhateverTheTypeWasMeanwhile) {
    const Sample& sample = SampleNamed("Red");
    const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(sample.material);
    const MaterialState before = StateOf(sample.material);
    // Has to be taken before the first change, since it is the only source that WriteBack gets.
    const SavedShaderFile saved(sample.material);

    sample.material->SetMaterialType(VYRMaterialType::CarPaint, Notify::No);
    file->UpdateCarPaintStringDocument(1, VYRCreateDocument(WriteImage("paint.png", Qt::red)));
    file->UpdateFloatValue(1, 0.125f, Notify::No);
    sample.material->SetMaterialType(VYRMaterialType::Basic, Notify::No);
    // The type is Basic by now, so the type has to come back along with the texture and the float
    // that were changed under CarPaint.
    saved.WriteBack(*sample.material);
    EXPECT_EQ(Differences(before, StateOf(sample.material)), "");
}
