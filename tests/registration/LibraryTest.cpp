/*
 * Checks the built module from outside, as a host, a sibling module or the workbench program meets
 * it. Tests inside this process load MODULE_FILE, then read the dictionary, resolve symbols or
 * start commands by class name through the HostTest fixture. Tests of the workbench run it as a
 * separate process and judge its exit code, its error output and a picture it writes. The
 * dictionary, the record and the counters of AppearanceState belong to the process and not to one
 * test, so the order of registering, loading and opening panels matters.
 */
#include "host/core/Dictionary.h"
#include "host/core/PathElement.h"
#include "host/core/System.h"
#include "host/model/Geometry.h"
#include "host/model/Materials.h"
#include "support/Fixture.h"

#include <QLibrary>
#include <QProcess>

using LibraryTest = HostTest;

namespace {

/// What the host finds in its dictionary once the library is loaded. A factory has no interface; the
/// name of a creation function follows from the adapter's style, the interface and the class.
struct Registration {
    const char* className;
    VYRClassKind kind;
    const char* lateType;
    const char* style;
    const char* interfaceName;

    // The parts are joined without separators: BOA, VYRIRmaMaterialMenu and VYRRmaMaterialMenu
    // give CreateBOAVYRIRmaMaterialMenuVYRRmaMaterialMenu. The style plays no part in the
    // fctCreate form. interfaceName is dereferenced here, so a row may not leave it null.
    std::string CreationFunction() const {
        return *interfaceName ? std::string("Create") + style + interfaceName + className
                              : std::string("fctCreate") + className;
    }
};

using enum VYRClassKind;
constexpr const char* kFactory = "";
constexpr const char* kPreview = "VYRRmaRenderingPreview";
constexpr const char* kDomainManager = "Rendering_MaterialDomainManager";

// The loading test compares the length of this table with the number of entries the module
// registers, so a class added to the module needs a row here. Rows are looked up by class and
// interface together, and their order is free.
constexpr Registration kRegistrations[] = {
    {"VYRRmaEditMaterial", Implementation, kNoLateType, "", kFactory},
    {"VYRRmaEditMaterialDomainCmd", Implementation, kNoLateType, "", kFactory},
    {"VYRRmaRenderingMaterialEditCmd", Implementation, kNoLateType, "", kFactory},
    {"VYRRmaChangeMaterialMapCmd", Implementation, kNoLateType, "", kFactory},
    {"VYRRmaDroppedFileWidgetSYPMetaClassBuilder", Implementation, kNoLateType, "", kFactory},
    {"VYRRmaRenderingPreview_VYRIPreviewSupport", DataExtension, kPreview, "BOA", "VYRIPreviewSupport"},
    {"VYRRmaRenderingPreview_VYRIModelEvents", CacheExtension, kPreview, "TIE", "VYRIModelEvents"},
    {"VYRRmaRenderingPreview_VYRI3DGeoVisu", DataExtension, kPreview, "TIE", "VYRI3DGeoVisu"},
    {"VYRRmaRenderingPreview_VYRIGraphicMaterial", DataExtension, kPreview, "TIE", "VYRIGraphicMaterial"},
    {"VYRRmaRenderingMaterialDomainNav", DataExtension, kDomainManager, "TIE", "VYRIMaterialDomainNav"},
    {"VYRRmaPartEffectsPrivateExt", DataExtension, "RenderingBag", "BOA", "VYRIRmaPartEffectsPrivate"},
    {"VYRRmaPartEffectsExt", DataExtension, "RenderingBag", "BOA", "VYRIRmaPartEffects"},
    {"VYRRmaRenderingEffectsCCP", DataExtension, "RenderingPropertiesFeature", "TIE", "VYRICutAndPastable"},
    {"VYRRmaRenderingDomainAuthoring", CacheExtension, kDomainManager, "TIE", "VYRIMaterialDomainAuthoring"},
    {"VYRRmaMaterialMenu", DataExtension, "VYRVisManager", "BOA", "VYRIRmaMaterialMenu"},
    {"VYRRmaRenderingFeatureIcon", CodeExtension, "RenderingFeature", "TIE", "VYRIIcon"},
    {"VYRRmaGraphicMaterialImpl", DataExtension, "GSMGeom", "TIE", "VYRIRmaGraphicMaterial"},
    {"VYRRmaEditMaterialDomain", CodeExtension, "MatEditor_dsc_matref_rep_Rendering", "BOA",
     "VYRIMatEditDomain"},
    {"VYRRmaEditMaterialComSB", Implementation, kNoLateType, "BOA", "VYRIMaterialComSB"},
    {"VYRRmaMaterialEditorDialog", DataExtension, "RenderingFeature", "TIE", "VYRIRshShaderEditorDialog"},
    {"VYRRmaRenderingMaterialDefinitionFrame", Implementation, kNoLateType, "TIE",
     "VYRIMatFeaturePropEditFrame"},
    {"VYRRmaMatDropOnEditor", Implementation, kNoLateType, "BOA", "VYRIMatDropOnEditor"},
    {"VYRRmaDroppedFileWidgetSYPIntro", DataExtension, "VYRRmaDroppedFileWidget", "BOA",
     "VYRISYPIntrospectable"},
};

} // namespace

/// The host's optional component that follows what defines each material; this host has none.
class AppearanceState : public VYRIRmaAppearanceState {
public:
    // Static because the host makes the object itself through VYRCreate and the test holds no
    // pointer to it. Nothing here sets the counts back to zero.
    static inline int s_typeChanges = 0, s_complexMaterials = 0;
    void NotifyTypeChange(VYRIRenderingMaterial*) override { ++s_typeChanges; }
    void NotifyComplexMaterial(VYRIRenderingMaterial*) override { ++s_complexMaterials; }
};

// The module reads the variable as its first edition panel opens, so this comes first in the file; and
// this host is of the release that the module was built for.
TEST_F(LibraryTest, AppearanceStateHearsOfTypeChangesWhileItsVariableIsSet) {
    // A static local registers the class once per process, before the module loads and can ask for
    // it.
    static const bool kRegistered =
        VYRDictionary::Register({{"VYRRmaAppearanceState", VYRCreate<AppearanceState>}});
    SetEnv("RND_APPEARANCE_CONSISTENCY", "");
    ASSERT_EQ(VYRLoadLibrary(MODULE_FILE), std::nullopt);
    Edit(SampleNamed("Bricks"));
    // The two choices are to give two type changes and one complex material. The totals are read
    // after Cancel, so a notice sent on opening or closing the panel would count too.
    Choose(kPanelTypeCombo, "Plastic");
    Choose(kPanelTypeCombo, "Complex Material");
    Click("Cancel");
    EXPECT_TRUE(kRegistered);
    EXPECT_EQ(AppearanceState::s_typeChanges, 2);
    EXPECT_EQ(AppearanceState::s_complexMaterials, 1);
}

// The host makes an extension when one of its objects is asked for the interface; it never makes a
// class of kind 1 that way, since that extends nothing.
TEST_F(LibraryTest, LoadingRegistersEachClassWithItsKindLateTypeInterfaceAndExportedCreator) {
    ASSERT_EQ(VYRLoadLibrary(MODULE_FILE), std::nullopt);
    std::size_t registered = 0;
    for (const VYRDictionary::Entry& entry : VYRDictionary::Entries())
        registered += entry.library == std::string_view("RenderingMaterialUI");
    // The loop below visits just the rows of the table, so an entry that the table lacks, or one
    // registered twice, shows up in this count alone.
    EXPECT_EQ(registered, std::size(kRegistrations));

    for (const Registration& expected : kRegistrations) {
        SCOPED_TRACE(expected.className);
        const auto entries = VYRDictionary::Entries();
        const auto entry = std::ranges::find_if(entries, [&](const VYRDictionary::Entry& found) {
            return found.className == std::string_view(expected.className) &&
                   found.interfaceId == expected.interfaceName;
        });
        ASSERT_NE(entry, entries.end());
        EXPECT_EQ(entry->kind, expected.kind);
        EXPECT_STREQ(entry->lateType, expected.lateType);
        EXPECT_STREQ(entry->library, "RenderingMaterialUI");
        // The creator in the dictionary must be the very function exported under the derived name.
        // resolve gives null for a name that is not exported, which then differs from a real
        // creator.
        EXPECT_EQ(reinterpret_cast<void*>(entry->create),
                  QLibrary::resolve(MODULE_FILE, expected.CreationFunction().c_str()))
            << expected.CreationFunction();
        // Rows without an interface are not called. With null as the argument,
        // VYRRmaMatDropOnEditor, an Implementation with an interface, must give null, while
        // VYRRmaMaterialMenu, a DataExtension, must give an object.
        if (*expected.interfaceName) {
            const VYRBaseUnknown_var made = VYRBaseUnknown_var::Adopt(entry->create(nullptr));
            EXPECT_EQ(made != nullptr, expected.kind != Implementation);
        }
    }
}

// The fixture's timer notes the text of the message box and closes it; otherwise the command would
// wait for a user. Comparing the whole list also rules out a second message.
TEST_F(LibraryTest, LoadingRegistersTheCommandUnderItsName) {
    ASSERT_EQ(VYRLoadLibrary(MODULE_FILE), std::nullopt);
    Select(SampleNamed("Object without").path);
    Start("VYRRmaEditMaterial");
    EXPECT_EQ(m_messages, std::vector<std::string>{"Error: No Material found"});
}

TEST_F(LibraryTest, PreconditionIsExportedUnderItsPlainName) {
    // resolve loads the module by itself, so no VYRLoadLibrary is needed. The compiler cannot
    // check the cast: the type written here has to match the exported function.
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

// A graphic path that leads nowhere, or to files that cannot serve, must not leave the views empty
// without a word: the user hears once what is wrong, and the materials show on spheres.
TEST_F(LibraryTest, WorkbenchSaysOnceWhyTheGraphicPathGivesNoGeometryAndShowsSpheres) {
    std::string damaged;
    // Leaves damaged holding the path of the last file; the cut below then turns it into the
    // folder that holds the five.
    for (const char* file :
         {"3DMaterialThumbnailCore.zpq", "3DMaterialThumbnailCoveringExt.zpq", "3DMaterialRepCore.zpq",
          "3DMaterialRepCoveringExt.zpq", "3DMaterialRepCoveringInt.zpq"})
        damaged = WriteFile(file, "\x89PNG\r\n not a geometry");
    damaged.erase(damaged.rfind('/'));
    // Each text in said must occur once in the error output, and allWritten tells whether the exit
    // code is to be 0. Missing folders cost no picture, whereas the damaged files cost a
    // thumbnail.
    const struct {
        std::string path;
        std::vector<std::string> said;
        bool allWritten;
    } cases[] = {
        {"/no/such/folder;/nor/this",
         {"warning: VYRGraphicPath names only folders that do not exist (/no/such/folder, /nor/this). "
          "Views "
          "and thumbnails show their materials on spheres.\n"},
         true},
        {damaged,
         {"warning: " + damaged +
              "/3DMaterialThumbnailCoveringExt.zpq gives no geometry: line 1 is no statement of a geometry "
              "file.\n",
          "no thumbnail of Red plastic\n"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString shots = QString::fromStdString(damaged + "/shots");
        QProcess workbench;
        // Starting from this process's environment keeps what main set, such as the off-screen
        // platform; insert then replaces its VYRGraphicPath.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VYRGraphicPath", QString::fromStdString(c.path));
        workbench.setProcessEnvironment(environment);
        workbench.start(WORKBENCH_FILE, {"--snapshots", shots});
        ASSERT_TRUE(workbench.waitForFinished(120'000));
        const std::string errors = workbench.readAllStandardError().toStdString();
        for (const std::string& said : c.said) {
            const std::size_t at = errors.find(said);
            EXPECT_NE(at, std::string::npos) << errors;
            // The search goes on one character past the first hit. Without a hit, npos + 1 wraps
            // to 0 and finds nothing again, so the check above is the one that reports the
            // failure.
            EXPECT_EQ(errors.find(said, at + 1), std::string::npos) << said << " is said once";
        }
        EXPECT_EQ(workbench.exitCode() == 0, c.allWritten) << errors;
        const QImage window(shots + "/main-window.png");
        const QColor middle = window.pixelColor(window.width() * 3 / 5, window.height() / 2);
        // Red must exceed twice the stronger of the other two: (180, 60, 40) passes as 180 > 120,
        // and a grey (90, 90, 90) fails. A picture that could not be loaded reads as 0 throughout
        // and fails as well.
        EXPECT_GT(middle.red(), 2 * std::max(middle.green(), middle.blue())) << "the red sample on a sphere";
    }
}

// Sibling modules link against the map chooser, the procedural frame and the thumbnail services.
TEST_F(LibraryTest, ExportsTheClassesThatSiblingModulesCall) {
    // Mangled names contain the parameter types, so a changed signature fails here just as a lost
    // export does. Neighbouring literals without a comma form one symbol.
    for (const char* symbol :
         {"_ZN38VYRRmaRenderingProceduralMaterialFrameC1EP9VYRDialogP19VYRIPlasticMaterialim",
          "_ZN38VYRRmaRenderingProceduralMaterialFrame12CancelDialogEv",
          "_ZTV38VYRRmaRenderingProceduralMaterialFrame",
          "_ZN27VYRRmaMaterialMapChooserDlgC1EP10VYRCommandRKNSt7__cxx1112basic_stringIcSt11char_"
          "traitsIcESaIcEEE"
          "P19VYRIPlasticMaterialPK12VYRFrmWindow",
          "_ZN27VYRRmaMaterialMapChooserDlgD0Ev", "_ZTV27VYRRmaMaterialMapChooserDlg",
          "_ZTI27VYRRmaMaterialMapChooserDlg", "_ZN23VYRRmaThumbnailServicesC1Ev",
          "_ZN23VYRRmaThumbnailServicesD1Ev",
          "_ZN23VYRRmaThumbnailServices18GetSphereThumbnailERK21VYRIMaterialReferenceNS_"
          "12MaterialTypeEjjR6VYRVarI"
          "13VYRPixelImageE",
          "_ZN23VYRRmaThumbnailServices15GetZPQThumbnailERK21VYRIMaterialReferenceNS_12MaterialTypeEjjRKNSt7_"
          "_"
          "cxx1112basic_stringIcSt11char_traitsIcESaIcEEER6VYRVarI13VYRPixelImageE"})
        EXPECT_TRUE(QLibrary::resolve(MODULE_FILE, symbol)) << symbol;
}

// The host starts each command by its class name, and the map command needs an edition to give its file to.
TEST_F(LibraryTest, EachCommandOpensItsEditorOfTheMaterial) {
    ASSERT_EQ(VYRLoadLibrary(MODULE_FILE), std::nullopt);
    const Sample& bricks = SampleNamed("Bricks");
    const auto map = VYRMake<VYRBoxingOfVYRString>(WriteImage("wood_diffuse.png", Qt::red));
    const struct {
        std::function<void()> start;
        const char *opens, *closes;
    } kCommands[] = {
        {[&] { Edit(bricks); }, "BasicMaterialLayout", "Cancel"},
        {[&] { Start("VYRRmaEditMaterialDomainCmd", bricks.material); }, "RenderingMatEditionPanel", ""},
        {[&] { Start("VYRRmaChangeMaterialMapCmd", map); }, "MatChoicePanel", "MatChoicePanel/OK"},
        // The file went to the stand-alone edition, which stays open until its own Cancel.
        {[] {}, "RenderingMatEditionPanel", "CancelButton"},
        {[&] {
             Select(VYRMake<VYRPathElement>(bricks.material->GetImpl()));
             Start("VYRRmaRenderingMaterialEditCmd");
         },
         "VYRRmaRenderingMaterialDialog", "Cancel"},
    };
    // The order of the rows matters: the second leaves its panel open so that the third has an
    // edition to take the file, and the fourth starts nothing but checks that panel and closes it.
    for (const auto& command : kCommands) {
        command.start();
        EXPECT_TRUE(IsShown(command.opens)) << command.opens;
        if (*command.closes)
            Click(command.closes);
    }
}

// A replay shows the options that the capture had, so each level must be captured under its own name.
TEST_F(LibraryTest, CaptureRecordsEachLevelOfTheEditorsUnderItsName) {
    ASSERT_EQ(VYRLoadLibrary(MODULE_FILE), std::nullopt);
    VYRRecord* record = VYRRecord::GetMain();
    // Set before the first editor opens, so that both run while the record captures. GetMain
    // shares one record, so the last line of the test puts a fresh one in its place.
    record->SetMode(VYRRecord::Mode::Capture);
    const Sample& bricks = SampleNamed("Bricks");
    Edit(bricks);
    Click("Cancel");
    Select(VYRMake<VYRPathElement>(bricks.material->GetImpl()));
    Start("VYRRmaRenderingMaterialEditCmd");
    Click("Cancel");

    constexpr int kNotRecorded = -100;
    for (const char* name :
         {"RNDODTVisibleMaterialItems", "MaterialComboListLevel", "MaterialModificationBufferization",
          "MaterialReloadButton", "MaterialMapChooserButton", "RNDRSHColorParameterColorPicker",
          "MaterialDialog"}) {
        // Reset for each name, so a level read for one cannot pass for the next. A value still at
        // -100 afterwards is taken to mean that the name was not recorded.
        int level = kNotRecorded;
        record->GetSoftwareRecordLevel(name, level);
        EXPECT_NE(level, kNotRecorded) << name;
    }
    *record = {};
}
