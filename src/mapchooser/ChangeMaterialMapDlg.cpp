#include "mapchooser/ChangeMaterialMapDlg.h"

#include "common/Panels.h"
#include "common/Session.h"
#include "common/Shaders.h"

using Dialog = VYRRmaChangeMaterialMapDlg;

Dialog::VYRRmaChangeMaterialMapDlg(VYRCommand* father, const VYRString& name, VYRBaseUnknown* material,
                                   const VYRUnicodeString& firstFile)
    : MapDialog(father, name, VYRQuery<VYRIPlasticMaterial>(material), kChangeMapPanel, CurrentWindow()) {
    m_files.Append(firstFile);
    if (!m_maps.material)
        return;
    auto* grid = new VYRVidLayGrid(this, "BasicMatChoice");
    grid->SetCellSpacing(0);
    if (m_maps.IsDiffuseMode())
        BuildDiffuseSlot(*grid);
    else
        BuildShaderSlots(*grid);
    AssignFirstFile();
    ShowFrame(grid, kButtonOk, true);
}

bool Dialog::IsDroppable(const VYRUnicodeString& path) {
    constexpr std::string_view kExtensions[] = {"jpg", "jpe",  "jpeg", "pic", "png", "psd", "rgb",
                                                "tif", "tiff", "tga",  "bmp", "svg", "dds", "hdr"};
    return std::ranges::count(kExtensions, ExtensionOf(path));
}

void Dialog::BuildDiffuseSlot(VYRVidLayGrid& grid) {
    constexpr Cell kCell{1, 0};
    AddChannel(grid, kCell, m_maps.mapSlots.front(), "DiffuseTexture", "DiffuseReset");
    // Narrower, the window would have no room for its title.
    grid.SetColumnMinimumWidth(kCell.column, 200);
    AddHighlight(grid, kCell, m_channels.front(), "DiffuseHighlight");
    AddAnalyseNotificationCB(m_channels.front().button, VYRVidCtlButton::DoubleClick,
                             {this, &Dialog::DiffuseApplyCB});
}

void Dialog::BuildShaderSlots(VYRVidLayGrid& grid) {
    AddChannels(grid);
    for (std::size_t index = 0; Channel & channel : m_channels) {
        AddHighlight(grid, CellOf(index++), channel,
                     "HighlitButton" + std::to_string(channel.slot.Position()));
        AddAnalyseNotificationCB(channel.button, VYRVidCtlButton::DoubleClick,
                                 {this, &Dialog::ChannelApplyCB});
    }
    if (IsSvg(m_files[1]))
        AddResolutionRow(grid);
}

void Dialog::AddHighlight(VYRVidLayGrid& grid, Cell cell, Channel& channel, const VYRString& name) {
    channel.highlight = new VYRVidGPSquare(this, name, {68, 68});
    channel.highlight->SetTexture("VYRRbaSelectHighlight.png");
    channel.highlight->SetVisible(false);
    grid.SetConstraints(channel.highlight, cell, kAttachNone);
}

void Dialog::AssignFirstFile() {
    const VYRUnicodeString& file = m_files[1];
    const bool isSvgMode = m_maps.shader && IsMpm(m_maps.shader->GetName()) && IsSvg(file);
    for (const Channel& channel : m_channels)
        if (isSvgMode)
            AssignAssociatedGroups(channel, file);
        else if (channel.slot.Matches(file))
            AssignByName(channel, Map::Read(file));
    if (isSvgMode)
        UseAssociatedResolution();
}

void Dialog::InsertDroppedFile(const VYRUnicodeString& path) {
    // Its layers fill the slots as the dialog opens, so that an SVG file can only come first.
    if (IsSvg(path))
        return kTrace.Warning("(VYRRmaChangeMaterialMapDlg::InsertDroppedFile) %s is ignored: only the "
                              "first file may be an SVG file\n",
                              path);
    const auto map = path == m_files[1] ? std::nullopt : Map::Read(path);
    if (!map)
        return;
    m_files.Append(path);
    for (const Channel& channel : m_channels)
        if (channel.slot.Matches(path))
            return AssignByName(channel, map);
}

/// Among several slots the highlight marks the user's own choices only.
void Dialog::AssignByName(const Channel& channel, const std::optional<Map>& map) {
    if (m_maps.IsDiffuseMode())
        AssignByHand(channel, map);
    else
        Assign(channel, map);
}

void Dialog::AssignByHand(const Channel& channel, const std::optional<Map>& map) {
    if (Assign(channel, map))
        channel.highlight->SetVisible(true);
}

void Dialog::DiffuseSelectCB() {
    if (!m_channels.front().slot.AssignedFile())
        AssignByHand(m_channels.front(), Map::Read(m_files[1]));
}

void Dialog::ChannelSelectCB(Channel& channel) {
    if (m_maps.IsDiffuseMode())
        return DiffuseSelectCB();
    const std::optional<Map>& assigned = channel.slot.AssignedFile();
    if (IsSvg(LastFile()))
        OpenLayerDialog(LastFile(), assigned ? assigned->groups : GroupList(), InsideHidden::Forget,
                        EarlierChoice::Kept,
                        [this, &channel](const Map& map) { ChoiceSVGGroupOKCB(channel, map); });
    else if (!assigned)
        AssignByHand(channel, Map::Read(LastFile()));
}

void Dialog::ChannelResetCB(const Channel& channel) const {
    if (m_maps.IsDiffuseMode())
        return DiffuseResetCB();
    MapDialog::ChannelResetCB(channel);
}

void Dialog::ChannelApplyCB() {
    if (!IsSvg(LastFile()))
        Apply();
}

void Dialog::Apply() {
    // With no file to assign, none is made a document.
    const bool assigns = std::ranges::any_of(
        m_maps.mapSlots, [](const MapSlot& slot) { return slot.AssignedFile().has_value(); });
    WriteSlots({VYRGetEnv("VYRMatCBPCreation") ? CreateVaultedDocument : CreatePLMDmtDocument, assigns});
    RequestDelayedDestruction();
}
