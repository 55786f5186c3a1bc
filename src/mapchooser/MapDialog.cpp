#include "mapchooser/MapDialog.h"

#include "common/Texts.h"
#include "host/frame/PanelManager.h"
#include "host/imaging/ImageServices.h"

namespace {

constexpr int kSlotsPerRow = 7, kRowsPerSlot = 3;
/// Wide enough for the longest label, so that the slots stand evenly.
constexpr int kSlotWidth = 98;
constexpr int kLabelHeight = 14;
constexpr std::array kResolutions = {72, 96, 150, 300};
constexpr int kLineOfOtherResolutions = 1;

constexpr const char* kNoTextureIcon = "VYRRbaNoneTexture.png";
constexpr const char* kDeleteIcon = "VYRRbaDelete_20x20.png";

VYRUnicodeString TitleOf(const VYRIRshParameter& parameter) {
    const auto alias = VYRQuery<VYRIAlias>(&parameter);
    return alias ? alias->GetAlias() : parameter.GetName();
}

} // namespace

MapDialog::MapDialog(VYRCommand* father, const VYRString& name, VYRIPlasticMaterial* material, int panel,
                     const VYRFrmWindow* window)
    : VYRCommand(father, name), m_maps(material), m_panel(panel), m_window(window) {}

MapDialog::~MapDialog() { CleanUp(); }

void MapDialog::CleanUp() {
    m_layerDialog.Reset();
    // A panel that is still open is a newer dialog, which took the place of this one.
    VYRRbaPanelManager* panels = VYRRbaPanelManager::GetPanelManager();
    if (!panels->IsPanelOpen(m_panel, m_window))
        panels->RemovePanel(m_panel, m_window);
}

VYRUnicodeString MapDialog::Text(std::string_view key) const {
    return VYRMsgCatalog::BuildMessage(IsA(), key);
}

VYRVidGPLabel* MapDialog::Label(const VYRString& name, const VYRUnicodeString& text) {
    return new VYRVidGPLabel(this, name, text, kLabelHeight);
}

MapDialog::Cell MapDialog::CellOf(std::size_t slotIndex) {
    const int index = static_cast<int>(slotIndex);
    return {.column = index % kSlotsPerRow, .row = kRowsPerSlot * (index / kSlotsPerRow)};
}

void MapDialog::AddChannel(VYRVidLayGrid& grid, Cell cell, MapSlot& slot, const VYRString& buttonName,
                           const VYRString& resetName) {
    const Channel channel{
        slot,
        VYRVidCtlButton::CreateThumbnail(this, buttonName, kNoTextureIcon, {kMapIconSide, kMapIconSide}),
        VYRVidCtlButton::CreateThumbnail(this, resetName, kDeleteIcon, {20, 20})};
    grid.SetColumnMinimumWidth(cell.column, kSlotWidth);
    grid.SetConstraints(channel.button, cell, kAttachNone);
    grid.SetConstraints(channel.reset, {cell.column, cell.row + 1}, kAttachNone);
    const std::size_t index = m_channels.size();
    m_channels.push_back(channel);
    AddAnalyseNotificationCB(channel.button, VYRVidCtlButton::Click,
                             [this, index] { ChannelSelectCB(m_channels[index]); });
    AddAnalyseNotificationCB(channel.reset, VYRVidCtlButton::Click,
                             [this, index] { ChannelResetCB(m_channels[index]); });
    Show(channel);
}

void MapDialog::AddChannels(VYRVidLayGrid& grid) {
    for (MapSlot& slot : m_maps.mapSlots) {
        const Cell cell = CellOf(m_channels.size());
        const VYRString number = std::to_string(slot.Position());
        AddChannel(grid, cell, slot, "TextureButton" + number, "ResetButton" + number);
        const VYRUnicodeString title =
            slot.Parameter() ? TitleOf(*slot.Parameter()) : Text("DiffuseChoice.Title");
        grid.SetConstraints(Label("ChannelLabel" + number, title), {cell.column, cell.row + 2}, kAttachTop);
    }
}

void MapDialog::AddResolutionRow(VYRVidLayGrid& grid) {
    const int column = std::clamp(static_cast<int>(m_channels.size()), 1, kSlotsPerRow);
    m_dpiCombo = new VYRVidCtlImageAndLabelCombo(this, "DPICombo", kResolutions.size());
    for (const int dpi : kResolutions)
        m_dpiCombo->AppendLine(std::to_string(dpi));
    m_dpiCombo->SetMinimumSize({75, 22});
    grid.SetConstraints(Label("DPIText", Text("DPIText.Title")), {column, 0}, {.bottom = true});
    grid.SetConstraints(m_dpiCombo, {column, 1, 1, 2}, kAttachTop);
    AddAnalyseNotificationCB(m_dpiCombo, VYRVidCtlImageAndLabelCombo::ComboSelect,
                             {this, &MapDialog::DpiComboCB});
    ShowResolution();
}

VYRVidFraDialog* MapDialog::ShowFrame(VYRVidWidget* content, unsigned buttons, bool modal) {
    m_frame = new VYRVidFraDialog(this, "MatChoicePanel",
                                  MessageOr(IsA(), "BasicMaterialDialog.Title", "Map Chooser"), buttons,
                                  {.modal = modal});
    m_frame->SetApplicativeWidget(content);
    m_frame->SetVisible(true);
    AddAnalyseNotificationCB(m_frame, VYRVidFraDialog::Accept, {this, &MapDialog::OKCB});
    AddAnalyseNotificationCB(m_frame, VYRVidFraDialog::CloseNotification, {this, &MapDialog::CancelCB});
    return m_frame;
}

void MapDialog::Show(const Channel& channel) const {
    const Map* map = channel.slot.Shown();
    if (map)
        channel.button->SetImage(map->icon);
    else
        channel.button->SetIcon(kNoTextureIcon);
    channel.button->SetTooltip(map ? map->tooltip : Text("Emptytexture.Tooltip"));

    const bool bringsBack = channel.slot.State() == TextureState::ExistingAndNew;
    channel.reset->SetIcon(bringsBack ? "VYRRbaReset.png" : kDeleteIcon);
    channel.reset->SetTooltip(Text(bringsBack ? "ResetButton.Tooltip" : DeleteTooltipKey()));
    channel.reset->SetEnabled(map);
}

bool MapDialog::Assign(const Channel& channel, const std::optional<Map>& map) const {
    if (map) {
        channel.slot.Assign(*map);
        Show(channel);
    }
    return map.has_value();
}

bool MapDialog::AssignAssociatedGroups(const Channel& channel, const VYRUnicodeString& svgFile) const {
    const auto groups = AssociatedGroups(channel.slot.SlotName(), svgFile);
    if (groups && !groups->IsEmpty())
        Assign(channel, Map::Read(svgFile, *groups));
    return groups.has_value();
}

void MapDialog::ChannelResetCB(const Channel& channel) const {
    channel.slot.Reset();
    Show(channel);
    if (channel.highlight)
        channel.highlight->SetVisible(false);
}

void MapDialog::UseAssociatedResolution() {
    m_maps.resolution = AssociatedResolution().value_or(m_maps.resolution);
    if (m_dpiCombo)
        ShowResolution();
}

void MapDialog::ShowResolution() {
    const auto found = std::ranges::find(kResolutions, m_maps.resolution);
    m_dpiCombo->SetSelect(found == kResolutions.end() ? kLineOfOtherResolutions
                                                      : static_cast<int>(found - kResolutions.begin()));
}

void MapDialog::DpiComboCB() {
    const int line = m_dpiCombo->GetSelect();
    const int resolution =
        line >= 0 && line < std::ssize(kResolutions) ? kResolutions[line] : VYRRasterization::kDefaultDpi;
    if (m_layerDialog && resolution != m_maps.resolution)
        m_rasterizer->SetDPI(resolution);
    m_maps.resolution = resolution;
}

void MapDialog::WriteSlots(DocumentRules documents) { AssignMaps(m_maps, m_files, documents, m_window); }

void MapDialog::OpenLayerDialog(const VYRUnicodeString& file, const GroupList& groups,
                                InsideHidden insideHidden, EarlierChoice earlier,
                                std::function<void(const Map&)> onAccept) {
    const bool keeps = m_layerDialog && earlier == EarlierChoice::Kept && m_layerFile == file;
    auto tree =
        keeps ? std::optional(m_rasterizer->GetVisibilityTree()) : VYRRbaImageServices::GetSVGGroups(file);
    if (!tree)
        return;
    if (!groups.IsEmpty())
        InitGroupTreeFromGroupList(*tree, groups);
    if (!m_layerDialog) {
        const VYRUnicodeString title =
            MessageOr("VYRRmaChangeMaterialMapDlg", "SVGGroupDialog.Title", "SVG Layers Selector");
        m_layerDialog.Reset(
            new VYRVidFraDialog(this, "SVGGroupChoiceDialog", title, kButtonOk, {.modal = true}));
        m_rasterizer = new VYRMultimedia2DRasterizerUIWidget(m_layerDialog, "SVGGroupChoiceWidget");
        m_layerDialog->SetApplicativeWidget(m_rasterizer);
        AddAnalyseNotificationCB(m_layerDialog, VYRVidFraDialog::Accept,
                                 {this, &MapDialog::ChoiceSVGGroupOKCB});
        AddAnalyseNotificationCB(m_layerDialog, VYRVidFraDialog::CloseNotification,
                                 {this, &MapDialog::ChoiceSVGGroupCancelCB});
    }
    if (!keeps)
        m_rasterizer->SetVectorialFile(file, m_maps.resolution, *tree);
    else if (!groups.IsEmpty())
        m_rasterizer->SetVisibilityTree(*tree);
    m_layerFile = file;
    m_acceptLayers = [this, insideHidden, onAccept = std::move(onAccept)] {
        if (const auto map = Map::Read(
                m_layerFile, CollectVisibleGroupNames(m_rasterizer->GetVisibilityTree(), insideHidden)))
            onAccept(*map);
    };
    m_frame->SetMinimized(true);
    m_layerDialog->SetVisible(true);
}

void MapDialog::ChoiceSVGGroupOKCB() {
    m_acceptLayers();
    CloseLayerDialog();
}

void MapDialog::CloseLayerDialog() {
    if (m_layerDialog)
        m_layerDialog->SetVisible(false);
    m_frame->SetMinimized(false);
}

void MapDialog::ForgetLayerDialog() {
    if (!m_layerDialog)
        return;
    CloseLayerDialog();
    m_layerDialog.Reset();
}
