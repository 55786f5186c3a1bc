/*
 * Follows files from a drop or a command into the slots of the change-map dialog, and from there
 * into the material. A typical test opens a material with EditIn, brings in files, clicks slots or
 * their reset buttons, and presses OK; the material is compared before and after. Slot buttons are
 * found through labels of the open dialog, so they can be asked for only between its opening and
 * its end. The last tests need no dialog: they check how a file name is matched to a slot and how
 * parameters are sorted by a catalog.
 */
#include "mapchooser/MapFixture.h"

#include "host/core/Catalogs.h"
#include "host/model/ShaderTypes.h"
#include "mapchooser/Parameters.h"
#include "mapchooser/Slots.h"

#include <QComboBox>
#include <QTest>

using ChangeMapTest = MapTest;

// The dropped files reach the slots by the ends of their names. The preview shows them at once,
// but the material changes with OK, and cancelling the editor takes back even that.
TEST_F(ChangeMapTest, DroppedSetFillsItsSlotsAndCancelUndoesIt) {
    EditIn(kDropping);
    const MaterialState before = StateOf(m_material);
    const auto diffuse = WriteImage("wood_diffuse_color.png", Qt::red);
    const auto normal = WriteImage("wood_normal.png", Qt::blue);
    // The name tries an accent, a "%s", a second dot and a capital extension together, and
    // "heightmap" has to find the Height slot.
    const auto height = WriteImage("é 100%s.v2.heightmap.PNG", Qt::gray, {20, 40});
    // Over a field, which must not take the addresses for text.
    ASSERT_TRUE(Drop("dpiEditor", {normal, WriteImage("wood_Opacity.png", Qt::green), diffuse, height}));
    EXPECT_EQ(ColorOf(Button("Diffuse")), Qt::red);
    // Up to OK the choice lives in the dialog alone.
    EXPECT_EQ(Differences(before, StateOf(m_material)), "");
    Accept();

    EXPECT_FALSE(Lookup("MatChoicePanel"));
    EXPECT_EQ(FileIn(kDiffuse), diffuse);
    EXPECT_EQ(FileIn(kNormal), normal);
    EXPECT_EQ(FileIn(kHeight), height);
    // "wood_Opacity" differs in case from the slot's name, so its file was left unassigned.
    EXPECT_FALSE(Phenomenon("default_slot_opacity"));
    EXPECT_EQ(Phenomenon(kNormal)->GetName(), "vyr_phen_bump");
    // 40 is the longer side of the 20 x 40 height picture.
    EXPECT_EQ(m_material->GetTextureSize(), 40);
    EXPECT_TRUE(IsShown("default_slot_heightMap"));
    EXPECT_EQ(DocumentIn(kNormal)->GetAttribute("V_DocumentName"), "wood_normal");
    EXPECT_EQ(DocumentIn(kNormal)->GetAttribute("V_PrimaryFileName"), normal);
    EXPECT_TRUE(DocumentIn(kNormal)->GetAttribute("PLM_ExternalID").starts_with("wood_normal -- 1"));

    Click("Cancel");
    EXPECT_EQ(Differences(before, StateOf(m_material)), "");
    // With the edition over, nothing accepts the drop.
    EXPECT_FALSE(Drop("MainWindow", {diffuse}));
}

// A basic material has a single slot, Diffuse, and keeps a path where the others keep shaders; the
// normal map in the same drop has nowhere to go.
TEST_F(ChangeMapTest, BasicMaterialGetsTheFileThatItsSlotShows) {
    EditIn(kDropping, "Red plastic");
    const auto diffuse = WriteImage("wood_diffuse.png", Qt::red);
    DropOnPanel({diffuse, WriteImage("wood_normal.png", Qt::blue)});
    EXPECT_TRUE(IsShown("DiffuseHighlight"));
    Accept();
    EXPECT_EQ(m_material->GetTextureImagePath(), diffuse);

    // A name in another case is not matched; a double click assigns the first file and ends the dialog.
    const auto other = WriteImage("Oak_Diffuse.png", Qt::green);
    DropOnPanel({other});
    // The slot still shows the map written before, since the new file was not matched.
    EXPECT_EQ(ColorOf("DiffuseTexture"), Qt::red);
    Click("DiffuseTexture");
    QTest::mouseDClick(Find("DiffuseTexture"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(m_material->GetTextureImagePath(), other);

    // The first reset takes back the new assignment and shows the existing green map again; the
    // second marks that map for removal, which OK then carries out.
    DropOnPanel({diffuse});
    Click("DiffuseReset");
    EXPECT_EQ(ColorOf("DiffuseTexture"), Qt::green);
    Click("DiffuseReset");
    Accept();
    EXPECT_EQ(m_material->GetTextureImagePath(), "");
    EXPECT_EQ(m_material->GetMaterialType(), VYRMaterialType::Basic);
}

// Drops are refused here, so the files come through the command: the first call opens the dialog
// and the second adds to it.
TEST_F(ChangeMapTest, ClickShowsAndWritesTheLastFile) {
    EditIn("PlainWorkbench");
    const auto normal = WriteImage("a_normal.png", Qt::blue), last = WriteImage("b.png", Qt::green);
    EXPECT_FALSE(DropOnPanel({normal}));
    ChangeMap(normal);
    // Without a drop handler in this workbench, the command adds files to the open dialog.
    EXPECT_FALSE(Drop("MatChoicePanel", {last}));
    ChangeMap(last);
    // Height has no matching file and takes the one added last. Normal already shows its own
    // match, which the click leaves in place, as the file read back at the end confirms.
    Click(Button("Height"));
    Click(Button("Normal"));
    EXPECT_EQ(ColorOf(Button("Height")), Qt::green);
    EXPECT_TRUE(IsShown("HighlitButton" + NumberOf("Height")));
    Accept();
    EXPECT_FALSE(Lookup("MatChoicePanel"));
    EXPECT_EQ(FileIn(kHeight), last);
    EXPECT_EQ(FileIn(kNormal), normal);
}

// Files can vanish or change between the drop and OK. Each slot is then on its own: Height keeps
// its earlier map, Diffuse stays empty as it was, and Normal is still written.
TEST_F(ChangeMapTest, SlotWhoseFileIsLostKeepsItsMapAndGetsNoOther) {
    EditIn(kDropping);
    const auto old = WriteImage("old_height.png", Qt::gray), normal = WriteImage("a_normal.png", Qt::blue);
    DropOnPanel({old});
    Accept();
    const auto lost = WriteImage("lost_height.png", Qt::red);
    DropOnPanel({normal, lost, WriteImage("spoilt_diffuse_color.png", Qt::red)});
    // Both files were sound when dropped, so their slots hold an assignment that can no longer be
    // read at OK.
    QFile::remove(lost.c_str());
    WriteFile("spoilt_diffuse_color.png", "no picture");
    Accept();
    EXPECT_EQ(FileIn(kHeight), old);
    EXPECT_EQ(FileIn(kNormal), normal);
    EXPECT_FALSE(Phenomenon(kDiffuse));
}

TEST_F(ChangeMapTest, DeleteAssignResetLeavesNoTexture) {
    EditIn(kDropping);
    DropOnPanel({WriteImage("a_height.png", Qt::gray)});
    Accept();
    DropOnPanel({WriteImage("b.png", Qt::green)});
    Click(Reset("Height"));
    Click(Button("Height"));
    Click(Reset("Height"));
    EXPECT_FALSE(Find(Reset("Height"))->isEnabled());
    Accept();
    EXPECT_FALSE(Phenomenon(kHeight));
}

// Slots are matched to layers of the drawing by name, as they are to file names, and each slot
// keeps its own set of visible layers. Of two SVG files in one drop, the first is used.
TEST_F(ChangeMapTest, SvgFileFillsSlotsByLayerAtTheChosenResolution) {
    EditIn(kDropping);
    DropOnPanel({WriteLayers(), WriteLayers("ignored.svg")});
    EXPECT_EQ(Stripes(IconOf(Button("Diffuse"))), "rg-");
    EXPECT_EQ(Find<QComboBox>("DPICombo")->currentText(), "150");
    // The drawing is 96 x 48, which is 1 x 0.5 inch at 96 units to the inch. At 300 dots per inch
    // that makes 300 x 150 pixels, and at the initial 150 it makes 150 x 75.
    Choose("DPICombo", "300");

    Click(Button("Normal"));
    // The layer dialog takes the place of the panel, which returns when it ends.
    EXPECT_FALSE(IsShown("MatChoicePanel"));
    EXPECT_EQ(Find<QLabel>("PictureSize")->text(), "300 x 150 pixels");
    ToggleLayer("diffuse_color");
    EXPECT_EQ(Stripes(Find<QLabel>("Picture")->pixmap().toImage()), "--b");
    AcceptLayers();
    Click(Button("Opacity"));
    // Closing the layer dialog without OK assigns nothing, so Opacity stays empty below.
    Close("SVGGroupChoiceDialog");
    Accept();

    EXPECT_EQ(Stripes(PictureIn(kDiffuse)), "rg-");
    EXPECT_EQ(Stripes(PictureIn(kHeight)), "--b");
    // The stored choice lists the visible layers, separated by ";" and beginning with the root
    // entry "All layers".
    EXPECT_EQ(GroupsIn(kNormal), "All layers;height");
    EXPECT_FALSE(Phenomenon("default_slot_opacity"));
    EXPECT_EQ(PictureIn(kDiffuse).size(), QSize(300, 150));
    // Equal cache keys mean that both calls share one image, so the drawing is not rendered anew
    // each time it is asked for.
    EXPECT_EQ(PictureIn(kDiffuse).cacheKey(), PictureIn(kDiffuse).cacheKey());
    // The width of one inch in millimetres; it comes from the drawing and does not depend on the
    // resolution chosen.
    EXPECT_NEAR(*m_material->GetTextureSize(), 25.4, 0.01);

    // With every layer visible, the earlier choice must go.
    DropOnPanel({WriteLayers()});
    Click(Button("Diffuse"));
    // Diffuse starts with its own layer alone. Switching on "height" completes the set, and a
    // complete set is stored as no choice at all.
    ToggleLayer("height");
    AcceptLayers();
    Accept();
    EXPECT_EQ(GroupsIn(kDiffuse), "");
    EXPECT_EQ(Stripes(PictureIn(kDiffuse)), "rgb");
}

// One layer dialog serves every slot, so that slots without layers of their own take the last choice.
TEST_F(ChangeMapTest, LayerDialogStartsFromTheLastChoiceAtTheCurrentResolution) {
    EditIn(kDropping);
    DropOnPanel({WriteLayers()});
    // Reads the preview of the layer dialog, so it works only while that dialog is open.
    const auto picture = [] { return Stripes(Find<QLabel>("Picture")->pixmap().toImage()); };
    Click(Button("Normal"));
    ToggleLayer("diffuse_color");
    AcceptLayers();

    // Opacity matches no layer and starts from what was just accepted for Normal.
    Click(Button("Opacity"));
    EXPECT_EQ(picture(), "--b");
    EXPECT_EQ(Find<QLabel>("PictureSize")->text(), "150 x 75 pixels");
    Close("SVGGroupChoiceDialog");
    // The resolution changes between two openings, and the dialog has to pick up the new value
    // along with the old choice.
    Choose("DPICombo", "300");
    Click(Button("Opacity"));
    EXPECT_EQ(Find<QLabel>("PictureSize")->text(), "300 x 150 pixels");
    AcceptLayers();
    // A slot with layers of its own shows them.
    Click(Button("Diffuse"));
    // The last accepted choice was "--b", yet Diffuse shows the layers it was matched with.
    EXPECT_EQ(picture(), "rg-");
    Close("SVGGroupChoiceDialog");
    Accept();

    EXPECT_EQ(GroupsIn("default_slot_opacity"), "All layers;height");
    EXPECT_EQ(Stripes(PictureIn("default_slot_opacity")), "--b");
    EXPECT_EQ(Stripes(PictureIn(kDiffuse)), "rg-");
}

TEST_F(ChangeMapTest, VaultedDocumentsAndOldData) {
    SetEnv("VYRMatCBPCreation", "");
    // One below the first version that has a texture size: assigning a map must leave that value
    // of such a material as it is.
    const Sample old = CreateSample("Old", {.version = kVersionWithTextureSize - 1});
    EditIn(kDropping, old);
    Choose("TypeCombo", "MPM");
    // Taken after the change of type, so that the comparison at the end sees what the map alone
    // does.
    const auto size = m_material->GetTextureSize();
    DropOnPanel({WriteImage("wood_normal.png", Qt::blue)});
    Accept();
    EXPECT_EQ(DocumentIn(kNormal)->GetAttribute("Title"), "wood_normal");
    // The name goes into "Title" here, whereas the first test finds it in "V_DocumentName".
    EXPECT_EQ(DocumentIn(kNormal)->GetAttribute("V_DocumentName"), "");
    EXPECT_EQ(m_material->GetTextureSize(), size);
}

// Four attempts, each lacking one thing: an edition, an address, a known extension, and the right
// to write. No dialog may be there at the end.
TEST_F(ChangeMapTest, NothingOpensWithoutAnEditableMaterialOrAKnownExtension) {
    const auto file = WriteImage("a_diffuse.png", Qt::red);
    ChangeMap(file);
    EditIn(kDropping);
    ChangeMap("");
    // The content is a sound PNG, so the extension alone is what keeps this file out.
    QFile::copy(file.c_str(), (file + ".gif").c_str());
    DropOnPanel({file + ".gif"});
    Click("Cancel");
    const Sample locked = CreateSample("Locked", {.readOnly = true});
    EditIn(kDropping, locked);
    DropOnPanel({file});
    EXPECT_FALSE(Lookup("MatChoicePanel"));
}

// Each of the three endings is tried with both dialogs, the chooser and the change-map dialog, in
// the same workbench.
TEST_F(ChangeMapTest, DialogEndsWithItsShaderOrItsEdition) {
    const auto file = WriteImage("a_normal.png", Qt::blue);
    const std::function<void()> endings[] = {
        [] { Choose("TypeCombo", "Basic"); },
        [] {
            Click("ResetReload");
            Click("ResetValuesWarningPanel/OK");
        },
        [] { Click("MaterialEditor/Cancel"); },
    };
    for (const auto& end : endings)
        for (const bool isChooser : {false, true}) {
            EditIn(kChoosing);
            isChooser ? Click("MapChooserButton") : ChangeMap(file);
            ASSERT_TRUE(IsShown("MatChoicePanel"));
            end();
            EXPECT_FALSE(Lookup("MatChoicePanel"));
            // A change of type and a reload leave the editor open, and it has to be closed before
            // the next round; the third ending has closed it already.
            if (Lookup("MaterialEditor"))
                Click("MaterialEditor/Cancel");
        }
}

// A dialog holds on to the shader and the window it was opened for. Another current window does
// not divert its OK, and once the material has a different shader its OK writes nothing.
TEST_F(ChangeMapTest, DialogWritesOnlyIntoTheShaderAndWindowThatItWasOpenedFor) {
    EditIn(kDropping);
    const auto normal = WriteImage("a_normal.png", Qt::blue);
    DropOnPanel({normal});
    const auto other = VYRMake<VYRFrmWindow>();
    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(other);
    Accept();
    EXPECT_EQ(FileIn(kNormal), normal);

    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(m_window);
    DropOnPanel({WriteImage("a_height.png", Qt::gray, {70, 70})});
    VYRQuery<VYRIRshShaderSupport>(m_material)->SetShader(BackUpShader(FirstShaderOf(m_material)));
    // Taken after the swap of shaders, so that the comparison shows the effect of OK alone.
    const MaterialState before = StateOf(m_material);
    Accept();
    EXPECT_EQ(Differences(before, StateOf(m_material)), "");
}

TEST_F(ChangeMapTest, FileNameMatchesASlotInItsOwnCaseAndNeverByAnEmptyName) {
    const auto shader = FirstShaderOf(SampleNamed("Blue satin").material);
    const MapSlot normal(1, VYRFindParameter(shader, kNormal), std::nullopt);
    // "dpi" yields a slot without a name to look for. Every file name ends with an empty text, so
    // without a special case this slot would take any file. A null parameter stands for the slot
    // of a basic material, which answers to "diffuse".
    const MapSlot unnamed(2, VYRFindParameter(shader, "dpi"), std::nullopt), basic(1, nullptr, std::nullopt);
    EXPECT_TRUE(normal.Matches("/maps/wood_normal.v2.png"));
    EXPECT_FALSE(normal.Matches("/maps/Wood_Normal.png"));
    // The folder's name does not count, only the file's.
    EXPECT_FALSE(normal.Matches("/normal/wood.png"));
    EXPECT_FALSE(unnamed.Matches("/maps/wood.png"));
    EXPECT_TRUE(basic.Matches("wood_diffuse.jpg"));
}

namespace {

using Names = VYRListValVYRString;
using Catalog = std::map<std::string, std::string>;

/// Sorts by a catalog that must not be read more than a sound one needs.
std::optional<Names> SortedBy(const ResourceReader& catalog, const Names& names) {
    // The allowance is one read for the group count and three for each name: 10 for three names. A
    // walk through all the groups that a damaged count promises thus ends at once with an
    // exception instead of running for minutes.
    int reads = 0;
    return SortParameters(names, [&](const VYRString& key) {
        if (++reads > 3 * names.Size() + 1)
            throw std::runtime_error("catalog read for " + key);
        return catalog(key);
    });
}

} // namespace

TEST(SortParametersTest, OrdersByGroupOrRefuses) {
    const auto sorted = [](Catalog catalog, const Names& names = {"a", "c", "b"}) {
        // insert() keeps entries that exist, so what a test passes in wins over these sound
        // defaults.
        catalog.insert({{"GroupCount", "2"},
                        {"Group0.Order", "2"},
                        {"Group1.Order", "1"},
                        {"a.Group", "Group0"},
                        {"b.Group", "Group1"},
                        {"a.SortingOrder", "1"},
                        {"b.SortingOrder", "1"}});
        return SortedBy([&](const VYRString& key) { return catalog[key]; }, names);
    };
    // Group1 has place 1 and brings "b" first, Group0 has place 2 and brings "a". "c" belongs to
    // no group and follows at the end.
    EXPECT_EQ(sorted({}), (Names{"b", "a", "c"}));
    // Place 2 stays vacant and is passed over, since place 3 is still within the count.
    EXPECT_EQ(sorted({{"GroupCount", "3"}, {"Group0.Order", "3"}}), (Names{"b", "a", "c"}));
    // A damaged count, far beyond the groups that the catalog holds, must not be walked.
    EXPECT_EQ(sorted({{"GroupCount", "2147483647"}}), (Names{"b", "a", "c"}));
    // The sorting order only filters.
    EXPECT_EQ(sorted({{"b.Group", "Group0"}, {"a.SortingOrder", "9"}}), (Names{"a", "b", "c"}));
    // An unclaimed place must not output "b" again in the stead of "a".
    EXPECT_FALSE(sorted({{"Group0.Order", "7"}}));
    // Two groups on one place: one of them would be left out.
    EXPECT_FALSE(sorted({{"Group0.Order", "1"}}));
    EXPECT_FALSE(sorted({{"a.SortingOrder", ""}}));
    EXPECT_FALSE(sorted({{"GroupCount", ""}}));
    // The order is supplied for each of these names, so that the name itself is the reason to
    // refuse. With a count of 2 the valid groups are Group0 and Group1.
    for (const char* notAGroup : {"Group2", "Group01", "Group", "Group-1", "Other"})
        EXPECT_FALSE(sorted({{"a.Group", notAGroup}, {std::string(notAGroup) + ".Order", "2"}})) << notAGroup;
    // The loop ends at 41 names, "0" to "40", a length that is refused although the catalog is
    // sound.
    Names many;
    while (many.Size() <= 40)
        many.Append(std::to_string(many.Size()));
    EXPECT_FALSE(sorted({}, many));
}

TEST(SortParametersTest, ShippedCatalogSortsTheSameWithAnyGroupCount) {
    const auto type = std::ranges::find_if(VYRRshShaderTypes(), [](const VYRRshShaderType& shader) {
        return std::string_view(shader.identifier) == "MPM_material";
    });
    // Stops the test before the end iterator would be dereferenced.
    ASSERT_NE(type, VYRRshShaderTypes().end());
    Names names;
    for (const auto& parameter : type->parameters)
        names.Append(parameter.name);
    const auto shipped = [](const VYRString& key) {
        return VYRRscCatalog::BuildResource("MPM_material", key);
    };
    const auto sound = SortedBy(shipped, names);
    ASSERT_TRUE(sound);
    // Positions in this list count from 1, so the index equal to its size is the last name.
    EXPECT_EQ((*sound)[1], "default_slot_diffuse_color");
    EXPECT_EQ((*sound)[2], "default_slot_ambient_occlusion");
    EXPECT_EQ((*sound)[names.Size()], "dpi");
    for (const char* count : {"4000", "2147483647"}) {
        // Only the count is replaced; every other key still comes from the shipped catalog, so the
        // result has to be the same.
        const auto damaged = [&](const VYRString& key) { return key == "GroupCount" ? count : shipped(key); };
        EXPECT_EQ(SortedBy(damaged, names), sound) << count;
    }
}
