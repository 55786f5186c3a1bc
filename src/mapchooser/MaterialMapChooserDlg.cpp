/*
 * Builds a modeless dialog out of a file list, a separator and the slots, and turns dropped files
 * and clicks into map assignments. A dropped file is read, put at the top of the list and offered
 * to the slots, by its layers or by its name. A click on a slot gives it the selected file, or
 * opens the layer dialog first. The choices gather in the slots until OK or Apply has WriteSlots
 * write them. The files, the list's rows and the selected position have to change together: files
 * and position count from 1, rows from 0.
 */
#include "mapchooser/MaterialMapChooserDlg.h"

#include "common/Panels.h"
#include "host/frame/Drops.h"
#include "host/imaging/ImageServices.h"
#include "mapchooser/DroppedFileWidget.h"

namespace {

using Dialog = VYRRmaMaterialMapChooserDlg;

/// An icon of its own, marked in its corner as that of a file which is not in the model yet.
VYRPixelImage_var MarkedAsOnDisk(const VYRPixelImage& icon) {
    constexpr int kMaskColumn = 53;
    const auto marked = VYRMake<VYRPixelImage>(icon.Native());
    // Without the mask file the icon comes back unmarked, so a drop is still listed.
    if (const auto path = VYRFindPath("I_RmaDiskMask.png", VYRGetEnv("VYRGraphicPath").value_or("")))
        if (const auto mask = VYRPixelImage::CreateFromFile(*path))
            marked->StampImage(kMaskColumn, 0, *mask);
    return marked;
}

/// A dropped file's name, with the extension in lower case as its format is told by it.
VYRUnicodeString DroppedNameOf(const VYRUnicodeString& path) {
    // "Wood.PNG" is listed as "Wood.png"; a file without an extension gets no trailing dot.
    const VYRString extension = ExtensionOf(path);
    const VYRUnicodeString name = VYRRbaImageServices::SplitPath(path).name;
    return extension.empty() ? name : name + "." + extension;
}

} // namespace

Dialog::VYRRmaMaterialMapChooserDlg(VYRCommand* father, const VYRString& name, VYRIPlasticMaterial* material,
                                    const VYRFrmWindow* window)
    : MapDialog(father, name, material, kMapChooserPanel, window) {
    // Leaving here keeps the list and the hint null, so the callbacks that use them must not be
    // registered either.
    if (!material)
        return;
    VYRVidLayGrid* grid = Grid("MainChooserLayout");
    grid->SetConstraints(BuildFileList(), {0, 0}, kAttachAll);
    grid->SetConstraints(BuildSeparator(), {1, 0}, kAttachNone);
    grid->SetConstraints(BuildChannels(), {2, 0}, kAttachNone);
    // Needs the list and the hint that BuildFileList made, as adding an entry shows the one and
    // hides the other.
    ListExistingMaps();
    VYRVidFraDialog* frame = ShowFrame(grid, kButtonOk | kButtonApply, false);
    AddAnalyseNotificationCB(frame, VYRVidFraDialog::Apply, {this, &Dialog::ApplyCB});
    // Drops are announced by the layout and not by a widget of this dialog. A notification of
    // another type is ignored.
    AddCallback(VYRFrmLayout::GetCurrentLayout(), VYRRbaUIEvents::TEXTURE_DROPPED,
                [this](const VYRNotification& notification) {
                    if (const auto* drop = dynamic_cast<const VYRRbaUIFileDropNotification*>(&notification))
                        DroppedFileCB(drop->GetPath());
                });
}

Dialog::~VYRRmaMaterialMapChooserDlg() = default;

VYRVidLayGrid* Dialog::Grid(const char* name, int spacing) {
    auto* grid = new VYRVidLayGrid(this, name);
    grid->SetCellSpacing(spacing);
    return grid;
}

// The hint and the list share a cell, and one of them shows.
VYRVidWidget* Dialog::BuildFileList() {
    auto* picture = new VYRVidGPSquare(this, "dropMessageButton", {80, 87});
    picture->SetTexture("VYRRbaDropMessage.png");
    VYRVidLayGrid* texts = Grid("TextLayout");
    texts->SetConstraints(Label("dropMessageText", Text("DropLocation1.Title")), {0, 1}, kAttachNone);
    texts->SetConstraints(Label("dropMessageText", Text("DropLocation2.Title")), {0, 2}, kAttachNone);
    m_dropHint = Grid("InitListLayout", 2);
    m_dropHint->SetConstraints(picture, {0, 0}, kAttachNone);
    m_dropHint->SetConstraints(texts, {0, 1}, kAttachNone);

    m_listView = new VYRVidCtlListView(this, "FileList", "VYRRmaDroppedFileWidget.sypstyle",
                                       "VYRRmaDroppedFileWidgetView");
    m_listView->SetMinimumSize({120, 230});
    // The list stays hidden until the first file is added. Files are never taken out here, so the
    // hint does not come back.
    m_listView->SetVisible(false);
    AddAnalyseNotificationCB(m_listView, VYRVidCtlListView::SelectionChanged,
                             {this, &Dialog::ListItemSelectionCB});
    VYRVidLayGrid* grid = Grid("FileListLayout");
    grid->SetConstraints(m_dropHint, {0, 0}, kAttachNone);
    grid->SetConstraints(m_listView, {0, 0}, kAttachAll);
    return grid;
}

VYRVidWidget* Dialog::BuildSeparator() {
    auto* picture = new VYRVidGPSquare(this, "SeparatorImage", {28, 42});
    picture->SetTexture("VYRRbaVerticalSeparator.png");
    VYRVidLayGrid* grid = Grid("SeparatorLayout");
    grid->SetConstraints(picture, {0, 0}, kAttachNone);
    return grid;
}

VYRVidWidget* Dialog::BuildChannels() {
    VYRVidLayGrid* grid = Grid("ChannelsLayout");
    AddChannels(*grid);
    // The resolution is read from the shader, which a basic material does not have.
    if (!m_maps.IsDiffuseMode())
        AddResolutionRow(*grid);
    return grid;
}

void Dialog::SetInDroppedFileList(int position, const VYRUnicodeString& path, const VYRUnicodeString& name,
                                  const VYRUnicodeString& shownPath, VYRPixelImage* icon) {
    // Position 1 goes to row 0. With two files listed, an append uses position 3 and row 2.
    m_files.InsertAt(position, path);
    auto* item = new VYRRmaDroppedFileWidget(this);
    item->SetFileName(name);
    item->SetFilePath(shownPath);
    item->SetFileIcon(icon);
    m_listView->Insert(position - 1, item);
    // Set anew on every insertion, since one at the top moves the file that was selected down by a
    // place.
    m_selectedFile = position;
    m_dropHint->SetVisible(false);
    m_listView->SetVisible(true);
}

// Appends the maps in the order of the slots, and a file that several slots share is listed once.
// The row shows the bare file name, while m_files keeps the full path, by which later drops are
// compared. The last file added ends up selected.
void Dialog::ListExistingMaps() {
    for (const MapSlot& slot : m_maps.mapSlots)
        if (const Map* map = slot.Shown(); map && !m_files.Locate(map->path))
            SetInDroppedFileList(m_files.Size() + 1, map->path, FileNameOf(map->path), FileNameOf(map->path),
                                 map->icon);
}

// A file that is already listed is not read again and fills no slot; a click can still assign it.
// One that gives no picture is not listed at all.
void Dialog::DroppedFileCB(const VYRUnicodeString& path) {
    const auto map = m_files.Locate(path) ? std::nullopt : Map::Read(path);
    if (!map)
        return;
    SetInDroppedFileList(1, path, DroppedNameOf(path), path, MarkedAsOnDisk(*map->icon));
    // The selection has just moved to the new file, so a layer dialog opened before that ends, as
    // it does after a selection in the list.
    ForgetLayerDialog();
    AssignDroppedFile(*map);
    if (IsSvg(path))
        UseAssociatedResolution();
}

/// Layers may fill several slots; a name fills the first that it matches.
void Dialog::AssignDroppedFile(const Map& map) {
    // An SVG file with layers for the first and the third slot, and a name that matches none,
    // fills both. A match by name ends the loop, so no later slot is looked at.
    for (const Channel& channel : m_channels) {
        const bool goesByLayers = IsSvg(map.path) && AssignAssociatedGroups(channel, map.path);
        if (!goesByLayers && channel.slot.Matches(map.path)) {
            Assign(channel, map);
            return;
        }
    }
}

void Dialog::ListItemSelectionCB() {
    // A negative row means that nothing is selected. The position then stays, and a click on a
    // slot uses the last file selected.
    if (const int row = m_listView->GetSelectedRow(); row >= 0) {
        m_selectedFile = row + 1;
        ForgetLayerDialog();
    }
}

// When the shown map's extension is "svg", its own layers are edited, starting from its groups,
// and the selected file plays no part. Otherwise a selected SVG file opens with no groups named,
// and another file is read anew and assigned directly; one without a picture leaves the slot as it
// is. The callbacks hold the channel by reference, so it must outlive the layer dialog's use.
void Dialog::ChannelSelectCB(Channel& channel) {
    if (m_selectedFile < 1)
        return;
    const VYRUnicodeString& selected = m_files[m_selectedFile];
    const Map* shown = channel.slot.Shown();
    // A basic material has nowhere to keep a choice of layers.
    const bool keepsLayers = !m_maps.IsDiffuseMode();
    if (keepsLayers && shown && VYRRbaImageServices::SplitPath(shown->path).extension == "svg")
        OpenLayerDialog(shown->path, shown->groups, InsideHidden::Keep, EarlierChoice::Forgotten,
                        [this, &channel](const Map& map) { ChoiceSVGGroupEditOKCB(channel, map); });
    else if (keepsLayers && IsSvg(selected))
        OpenLayerDialog(selected, {}, InsideHidden::Keep, EarlierChoice::Forgotten,
                        [this, &channel](const Map& map) { ChoiceSVGGroupOKCB(channel, map); });
    else
        Assign(channel, Map::Read(selected));
}

// Regroups instead of assigning, so that a texture of the material still counts as existing and
// not as new. The tooltip is carried over because a map fresh from Map::Read has its full path
// there. The slot must still show a map, as it did when the layer dialog was opened.
void Dialog::ChoiceSVGGroupEditOKCB(const Channel& channel, Map map) {
    map.tooltip = channel.slot.Shown()->tooltip;
    channel.slot.Regroup(std::move(map));
    Show(channel);
}

void Dialog::CreateAndApplyTexture(bool keepOpen) {
    WriteSlots({.create = CreatePLMDmtDocument, .forEveryFile = false});
    if (!keepOpen)
        return RequestDelayedDestruction();
    // After Apply the dialog stays open, so its widgets are brought in line with the slots as they
    // are after writing.
    for (const Channel& channel : m_channels)
        Show(channel);
}
