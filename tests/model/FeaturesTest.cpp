/*
 * Checks which features the module accepts as carriers of a graphic material, which ones it marks
 * with its interface, and which icon a rendering feature keeps. The first test builds small bodies
 * from cells of a chosen dimension, wraps them in features and compares the precondition's 0 or 1
 * with a table.
 */
#include "host/imaging/ImageServices.h"
#include "host/model/Geometry.h"
#include "model/Precondition.h"
#include "workbench/Samples.h"

#include <gtest/gtest.h>

TEST(FeaturesTest, PreconditionAnswersForEachKindOfBody) {
    const auto feature = VYRCreateGeometricFeature;
    const auto body = [](int dimension) {
        return VYRMake<VYRBody>(VYRCellList{VYRMake<VYRCell>(dimension)});
    };
    const auto plane = [&](VYRSurface* surface, bool excluded) {
        // The cell of dimension 1 comes before the face, so a check that judged by the first cell
        // alone would miss the surface.
        return feature("GSMPlane", VYRMake<VYRBody>(VYRCellList{VYRMake<VYRCell>(1),
                                                                VYRMake<VYRFace>(surface, excluded)}));
    };
    // Exclusion counts only for a face on a real plane: with the flag set, VYRPlane gives 0, while
    // a curved or null surface still gives 1. A solid needs dimension 3 and must not be excluded.
    const std::tuple<const char*, VYRBaseUnknown_var, int> cases[] = {
        {"null", nullptr, 0},
        {"no feature", body(3), 0},
        {"no shape", feature("GSMGeom", nullptr), 0},
        {"cloud", feature("Scan", VYRMake<VYRCldBody>()), 1},
        {"plane", plane(VYRMake<VYRPlane>(), false), 1},
        {"excluded plane", plane(VYRMake<VYRPlane>(), true), 0},
        {"plane on a curved surface", plane(VYRMake<VYRSurface>(), true), 1},
        {"plane without surface", plane(nullptr, true), 1},
        {"plane whose cell is no face", feature("GSMPlane", body(2)), 1},
        {"plane without faces", feature("GSMPlane", body(3)), 0},
        {"wire", feature("GSMGeom", body(1)), 0},
        {"surface", feature("GSMGeom", body(2)), 1},
        {"volume", feature("GSMGeom", body(3)), 1},
        {"body that has no dimension", feature("GSMGeom", VYRMake<VYRBody>(VYRCellList{})), 0},
        {"solid", VYRCreateSolidFeature(body(3), false), 1},
        {"excluded solid", VYRCreateSolidFeature(body(3), true), 0},
        {"flat solid", VYRCreateSolidFeature(body(2), false), 0},
        {"solid without behaviour", feature("Import", body(3)), 0},
    };
    for (const auto& [name, object, valid] : cases)
        EXPECT_EQ(VYRRmaIsAValidGSMGeomPreCond2(object), valid) << name;
}

TEST(FeaturesTest, OnlyGeometricFeaturesAreMarked) {
    // Both features lack a shape, so the type name alone makes the difference.
    EXPECT_TRUE(VYRQuery<VYRIRmaGraphicMaterial>(VYRCreateGeometricFeature("GSMGeom", nullptr)));
    EXPECT_FALSE(VYRQuery<VYRIRmaGraphicMaterial>(VYRCreateGeometricFeature("Import", nullptr)));
}

TEST(FeaturesTest, RenderingFeatureKeepsAnIconThatTheHostHas) {
    const auto icon = VYRQuery<VYRIIcon>(CreateSample("material").material);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->SetIconName("Other.bmp"), kFailed);
    VYRUnicodeString path;
    // The refused name was not kept, so the name read back here still leads to the host's own icon
    // file.
    EXPECT_EQ(VYRRbaImageServices::RetrieveIconPath(icon->GetIconName(), path), kOk);
    EXPECT_TRUE(path.ends_with("/I_RenderingMat.bmp"));
}
