/*
 * Works through the map chooser, a dialog opened and closed by a button that keeps a list of files
 * beside the slots. Files are dropped into the list, one is selected, and a click on a slot
 * assigns it; Apply writes the assignments and leaves the dialog open for more, while OK writes
 * and closes. The tests therefore often run several rounds on one dialog, where what was written
 * last becomes the state to which a reset returns. The last test handles a list item's widget on
 * its own.
 */
#include "mapchooser/MapFixture.h"

#include "host/core/Dictionary.h"
#include "host/core/Introspection.h"
#include "host/widgets/Widget.h"

#include <QListWidget>
#include <QTest>

namespace {

class MapChooserTest : public MapTest {
public:
    static QListWidget* List() { return Find<QListWidget>("FileList"); }
    // Gives the file names in order with "*" before the current one, as in "*b_normal.png a.png";
    // an empty list gives "".
    static std::string Listed() {
        QStringList names;
        for (int row = 0; row < List()->count(); ++row)
            names += (row == List()->currentRow() ? "*" : "") + List()->item(row)->text();
        return names.join(' ').toStdString();
    }
    static void SelectFile(const QString& name) {
        // The rectangle is in coordinates of the viewport, which is why the click goes there and
        // not to the list itself. Exactly matching text has to be in the list already.
        const QRect row = List()->visualItemRect(List()->findItems(name, Qt::MatchExactly).at(0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, row.center());
        Settle();
    }
    static void Apply() { Click("MatChoicePanel/Apply"); }
};

} // namespace

TEST_F(MapChooserTest, ButtonOpensAndClosesItInItsWorkbenches) {
    EditIn(kDropping);
    EXPECT_FALSE(Lookup("MapChooserButton"));
    Click("Cancel");
    OpenChooser();
    EXPECT_TRUE(IsShown("dropMessageButton"));
    EXPECT_EQ(NumberOf("Normal"), "3");
    Click(Button("Normal"));
    // Without a file in the list the click on the slot assigns nothing, so there is nothing to
    // reset.
    EXPECT_FALSE(Find(Reset("Normal"))->isEnabled());
    Click("MapChooserButton");
    EXPECT_FALSE(Lookup("MatChoicePanel"));
    // In this workbench a drop does not open a dialog; once the chooser is closed, files are
    // refused.
    EXPECT_FALSE(DropOnPanel({WriteImage("a.png", Qt::red)}));
}

TEST_F(MapChooserTest, ListsFilesAndKeepsEachOnItsSlot) {
    OpenChooser();
    const auto a = WriteImage("a.png", Qt::red), normal = WriteImage("b_normal.PNG", Qt::blue);
    DropOnPanel({a});
    Click(Button("Diffuse"));
    Drop("FileList", {normal, a});
    // A file dropped twice is listed once, and the new file comes first and is selected. The list
    // shows the extension in small letters, while the tooltip keeps the path as it is.
    EXPECT_EQ(Listed(), "*b_normal.png a.png");
    EXPECT_FALSE(IsShown("dropMessageButton"));
    EXPECT_EQ(List()->item(0)->toolTip().toStdString(), normal);
    // The two icons of one picture differ in the corner: the item in the list has something drawn
    // over it, the slot has not.
    EXPECT_NE(List()->item(0)->icon().pixmap(64).toImage().pixelColor(58, 5), Qt::blue);
    EXPECT_EQ(IconOf(Button("Normal")).pixelColor(58, 5), Qt::blue);
    SelectFile("a.png");
    Click(Button("Height"));
    Apply();
    EXPECT_EQ(FileIn(kDiffuse), a);
    EXPECT_EQ(FileIn(kNormal), normal);
    // Two slots with the same file share one document.
    EXPECT_EQ(DocumentIn(kHeight), DocumentIn(kDiffuse));

    // What was applied is now the existing map: a reset goes back to it, and the next removes it.
    const auto phenomenon = Phenomenon(kNormal);
    // "a.png" is still selected and replaces the normal map; then "b_normal.png" goes to Height,
    // which shows that a click assigns whatever is selected, regardless of its name.
    Click(Button("Normal"));
    SelectFile("b_normal.png");
    Click(Button("Height"));
    Click(Reset("Height"));
    EXPECT_EQ(ColorOf(Button("Height")), Qt::red);
    Click(Reset("Height"));
    Accept();
    EXPECT_FALSE(Phenomenon(kHeight));
    // A new file goes into the shader that the slot already has, which is not replaced.
    EXPECT_EQ(Phenomenon(kNormal), phenomenon);
    EXPECT_EQ(FileIn(kNormal), a);
    Click("MapChooserButton");
    // A reopened chooser lists the files that the material uses; "b_normal.png" is no longer among
    // them.
    EXPECT_EQ(Listed(), "*a.png");
}

TEST_F(MapChooserTest, ApplyCommitsOnlyWhatItWrote) {
    OpenChooser();
    DropOnPanel({WriteImage("a_normal.png", Qt::blue), WriteImage("a_height.png", Qt::gray)});
    // With the shader for normal maps disabled, this one slot cannot be written while Height can.
    SetSetting("RenderingOptionsSettings", "DisabledShaders", "vyr_phen_bump");
    Apply();
    EXPECT_TRUE(Phenomenon(kHeight));
    EXPECT_FALSE(Phenomenon(kNormal));
    const auto written = DocumentIn(kHeight);
    SetSetting("RenderingOptionsSettings", "DisabledShaders", "");
    // The assignment that failed is still pending and is written now. Height was done by the first
    // Apply, and its unchanged document shows that it is not written twice.
    Accept();
    EXPECT_TRUE(Phenomenon(kNormal));
    EXPECT_EQ(DocumentIn(kHeight), written);
}

TEST_F(MapChooserTest, BasicMaterialHasOneSlotAndNoLayers) {
    OpenChooser("Bricks");
    const MaterialState before = StateOf(m_material);
    EXPECT_EQ(Listed(), "*bricks.png");
    EXPECT_FALSE(Lookup("DPICombo"));
    Click(Reset("Diffuse"));
    Apply();
    EXPECT_EQ(m_material->GetTextureImagePath(), "");
    const auto svg = WriteLayers();
    DropOnPanel({svg});
    // On a basic material even the second click on an SVG file opens no layer dialog, and the path
    // of the whole file is stored.
    Click(Button("Diffuse"));
    Click(Button("Diffuse"));
    Accept();
    EXPECT_EQ(m_material->GetTextureImagePath(), svg);
    Click("Cancel");
    // Cancelling the editor also takes back what Apply had written before.
    EXPECT_EQ(Differences(before, StateOf(m_material)), "");
}

TEST_F(MapChooserTest, EditsTheLayersOfAnExistingMapWithoutANewDocument) {
    OpenChooser();
    DropOnPanel({WriteLayers()});
    Accept();
    const auto document = DocumentIn(kDiffuse);
    Click("MapChooserButton");
    DropOnPanel({WriteImage("a.png", Qt::red)});
    // A raster file has just been added, yet the click opens the layers of the map that the slot
    // shows.
    Click(Button("Diffuse"));
    ToggleLayer("left");
    AcceptLayers();
    Apply();
    EXPECT_EQ(Stripes(PictureIn(kDiffuse)), "-g-");
    Click(Button("Diffuse"));
    ToggleLayer("diffuse_color");
    AcceptLayers();
    Apply();
    // "middle" stays checked under its unchecked parent. The choice remembers it, but nothing is
    // drawn, since a layer needs all the groups above it.
    EXPECT_EQ(GroupsIn(kDiffuse), "All layers;middle");
    EXPECT_EQ(Stripes(PictureIn(kDiffuse)), "---");

    Click(Button("Diffuse"));
    // With "middle" still checked, these three complete the set, and the stored choice becomes
    // empty.
    for (const char* layer : {"diffuse_color", "left", "height"})
        ToggleLayer(layer);
    AcceptLayers();
    Accept();
    EXPECT_EQ(GroupsIn(kDiffuse), "");
    // The same document has served through all the edits of its layers.
    EXPECT_EQ(DocumentIn(kDiffuse), document);
}

TEST_F(MapChooserTest, ClickActsOnWhatTheSlotShowsNow) {
    OpenChooser();
    const auto svg = WriteLayers(), png = WriteImage("a_normal.png", Qt::blue);
    DropOnPanel({png, svg});
    // First an edit of a slot's layers, then the selected file over another assignment.
    Click(Button("Height"));
    AcceptLayers();
    Click(Button("Normal"));
    ToggleLayer("middle");
    AcceptLayers();
    Apply();
    EXPECT_EQ(FileIn(kNormal), svg);
    // Only "middle" was switched off, so the dialog began with every layer visible and not with
    // the layers just accepted for Height.
    EXPECT_EQ(Stripes(PictureIn(kNormal)), "r-b");

    // Once the SVG file is taken back, a click is no edit of its layers.
    Click(Button("Opacity"));
    AcceptLayers();
    Click(Reset("Opacity"));
    SelectFile("a_normal.png");
    Click(Button("Opacity"));
    EXPECT_FALSE(Lookup("SVGGroupChoiceDialog"));

    // A drop ends the layer dialog, and a raster file leaves no layer names behind.
    Click(Button("Height"));
    // The drop lands on the layer dialog itself; the file still finds Height by its name, and OK
    // can be reached again on the panel.
    Drop("SVGGroupChoiceDialog", {WriteImage("b_height.png", Qt::gray)});
    Accept();
    EXPECT_EQ(FileIn("default_slot_opacity"), png);
    EXPECT_EQ(GroupsIn(kHeight), "");
}

TEST_F(MapChooserTest, ItemLetsOnlyItsIconBeSetAndOnlyToAPicture) {
    const auto builder =
        VYRInstantiateComponent<VYRSYPMetaClassBuilder>("VYRRmaDroppedFileWidgetSYPMetaClassBuilder");
    auto* widget = dynamic_cast<VYRWidget*>(builder->Build().create());
    const auto item = VYRQuery<VYRISYPIntrospectable>(widget);
    const VYRBaseUnknown_var icon = VYRPixelImage::CreateFromFile(WriteImage("a.png", Qt::red));
    EXPECT_EQ(item->SetProperty("FileIcon", icon), kOk);
    item->SetProperty("FileIcon", VYRBaseUnknown_var());
    // Another kind of object is refused, and so is a new name. The icon read back below is still
    // the first picture, so the null value set before has not cleared it either.
    EXPECT_EQ(item->SetProperty("FileIcon", VYRBaseUnknown_var(builder)), kFailed);
    EXPECT_EQ(item->SetProperty("FileName", "name"), kFailed);
    EXPECT_EQ(std::get<VYRBaseUnknown_var>(item->GetProperty("FileIcon").value()), icon);
    // The test created this widget itself, outside any dialog, and so has to end it too.
    widget->RequestDelayedDestruction();
}
