#include "host/core/System.h"
#include "host/model/Geometry.h"
#include "support/Fixture.h"

#include <QLibrary>
#include <QProcess>

using LibraryTest = HostTest;

TEST_F(LibraryTest, LoadingRegistersTheCommandUnderItsName) {
    ASSERT_EQ(VYRLoadLibrary(MODULE_FILE), std::nullopt);
    Select(SampleNamed("Object without").path);
    Start("VYRRmaEditMaterial");
    EXPECT_EQ(m_messages, std::vector<std::string>{"Error: No Material found"});
}

TEST_F(LibraryTest, PreconditionIsExportedUnderItsPlainName) {
    const auto isValid = reinterpret_cast<int (*)(VYRBaseUnknown*)>(
        QLibrary::resolve(MODULE_FILE, "VYRRmaIsAValidGSMGeomPreCond2"));
    ASSERT_TRUE(isValid);
    EXPECT_EQ(isValid(VYRCreateGeometricFeature("GSMGeom", VYRMake<VYRCldBody>())), 1);
}

TEST_F(LibraryTest, WorkbenchSaysSoWhenTheLibraryCannotBeLoaded) {
    QProcess workbench;
    workbench.start(WORKBENCH_FILE, {"--module", WriteFile("broken.so", "no library").c_str()});
    ASSERT_TRUE(workbench.waitForFinished());
    EXPECT_NE(workbench.exitCode(), 0);
    EXPECT_TRUE(workbench.readAllStandardError().contains("the module could not be loaded"));
}

TEST_F(LibraryTest, ProceduralFrameIsExportedForSiblingModules) {
    for (const char* symbol :
         {"_ZN38VYRRmaRenderingProceduralMaterialFrameC1EP9VYRDialogP19VYRIPlasticMaterialim",
          "_ZN38VYRRmaRenderingProceduralMaterialFrame12CancelDialogEv",
          "_ZTV38VYRRmaRenderingProceduralMaterialFrame"})
        EXPECT_TRUE(QLibrary::resolve(MODULE_FILE, symbol)) << symbol;
}
