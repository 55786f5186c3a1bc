#pragma once

#include "mapchooser/MapDialog.h"

/// The modal dialog that a file opens. It puts each file on the slots that its name or its layers ask
/// for; a click puts the last file on any other.
class VYRRmaChangeMaterialMapDlg : public MapDialog {
    RMA_CLASS(VYRRmaChangeMaterialMapDlg, VYRCommand)
    /// It belongs to the current window. Without a plastic material it has no widgets.
    VYRRmaChangeMaterialMapDlg(VYRCommand* father, const VYRString& name, VYRBaseUnknown* material,
                               const VYRUnicodeString& firstFile);

    /// Whether the file has the extension of a format that may be dropped.
    static bool IsDroppable(const VYRUnicodeString& path);
    /// Ignores the first file, an SVG file and a file that gives no picture.
    void InsertDroppedFile(const VYRUnicodeString& path);

private:
    void BuildDiffuseSlot(VYRVidLayGrid& grid);
    void BuildShaderSlots(VYRVidLayGrid& grid);
    void AddHighlight(VYRVidLayGrid& grid, Cell cell, Channel& channel, const VYRString& name);
    void AssignFirstFile();
    void AssignByName(const Channel& channel, const std::optional<Map>& map);
    void AssignByHand(const Channel& channel, const std::optional<Map>& map);

    void ChannelSelectCB(Channel& channel) override;
    void DiffuseSelectCB();
    void ChannelResetCB(const Channel& channel) const override;
    void DiffuseResetCB() const { MapDialog::ChannelResetCB(m_channels.front()); }
    void ChoiceSVGGroupOKCB(const Channel& channel, const Map& map) { AssignByHand(channel, map); }
    void ChannelApplyCB();
    void DiffuseApplyCB() { Apply(); }
    void OKCB() override { Apply(); }
    const char* DeleteTooltipKey() const override { return "ResetButton.Tooltip"; }

    const VYRUnicodeString& LastFile() const { return m_files[m_files.Size()]; }
    void Apply();
};
