#pragma once

#include "common/Module.h"
#include "host/widgets/immersive/Rasterizer.h"
#include "host/widgets/immersive/Windows.h"
#include "mapchooser/Assignment.h"

/// What the two map dialogs share: the slots of a material with their widgets, the resolution row, the
/// frame and the layer dialog. Its texts come from the catalog of the derived class.
///
/// Whoever makes a dialog registers it as a panel of its window; it unregisters itself as it goes.
class MapDialog : public VYRCommand {
protected:
    /// The widgets of one slot.
    struct Channel {
        MapSlot& slot;
        VYRVidCtlButton* button;
        VYRVidCtlButton* reset;
        /// Null in a dialog that has none.
        VYRVidGPSquare* highlight = nullptr;
    };
    /// Where a slot's picture stands. Its reset button and its label stand below it.
    using Cell = VYRVidLayGridConstraints;

    MapDialog(VYRCommand* father, const VYRString& name, VYRIPlasticMaterial* material, int panel,
              const VYRFrmWindow* window);
    ~MapDialog() override;

    virtual void ChannelSelectCB(Channel& channel) = 0;
    virtual void ChannelResetCB(const Channel& channel) const;
    virtual void OKCB() = 0;
    /// The tooltip's key of a reset button that deletes a map rather than bringing one back.
    virtual const char* DeleteTooltipKey() const = 0;

    VYRUnicodeString Text(std::string_view key) const;
    VYRVidGPLabel* Label(const VYRString& name, const VYRUnicodeString& text);
    static Cell CellOf(std::size_t slotIndex);
    void AddChannel(VYRVidLayGrid& grid, Cell cell, MapSlot& slot, const VYRString& buttonName,
                    const VYRString& resetName);
    /// A labelled channel for every slot.
    void AddChannels(VYRVidLayGrid& grid);
    void AddResolutionRow(VYRVidLayGrid& grid);
    VYRVidFraDialog* ShowFrame(VYRVidWidget* content, unsigned buttons, bool modal);

    void Show(const Channel& channel) const;
    /// Nothing happens, and the result is false, without a map.
    bool Assign(const Channel& channel, const std::optional<Map>& map) const;
    /// Gives the slot its layers of an SVG file, if the file has them. False when the mapping catalog
    /// names none for it.
    bool AssignAssociatedGroups(const Channel& channel, const VYRUnicodeString& svgFile) const;
    void UseAssociatedResolution();
    void WriteSlots(DocumentRules documents);

    /// What the layer dialog starts from when it is opened again on its file with no groups to show: the
    /// groups as the file has them, or as the user left them.
    enum class EarlierChoice { Forgotten, Kept };
    /// Lets the user choose layers of a file, beginning with `groups` when it names some. `onAccept` is
    /// given the map that they make, unless they give no picture. The dialog is made on the first need
    /// and kept, hidden, between uses.
    void OpenLayerDialog(const VYRUnicodeString& file, const GroupList& groups, InsideHidden insideHidden,
                         EarlierChoice earlier, std::function<void(const Map&)> onAccept);
    /// Hides the layer dialog, if it is open, and brings the dialog back.
    void CloseLayerDialog();
    /// Ends the layer dialog, so that it next starts anew.
    void ForgetLayerDialog();

    MaterialMaps m_maps;
    /// One for each slot, in their order.
    std::vector<Channel> m_channels;
    /// Every file that a slot may be assigned.
    VYRListValVYRUnicodeString m_files;

private:
    /// Ends the layer dialog and unregisters the panel; the widgets go with the dialog.
    void CleanUp();
    void DpiComboCB();
    void CancelCB() { RequestDelayedDestruction(); }
    void ChoiceSVGGroupOKCB();
    void ChoiceSVGGroupCancelCB() { CloseLayerDialog(); }
    void ShowResolution();

    int m_panel;
    const VYRFrmWindow* m_window;
    VYRVidFraDialog* m_frame = nullptr;
    /// Null in a dialog without the resolution row.
    VYRVidCtlImageAndLabelCombo* m_dpiCombo = nullptr;
    VYROwned<VYRVidFraDialog> m_layerDialog;
    /// The layer dialog's content, which lives as long as the dialog.
    VYRMultimedia2DRasterizerUIWidget* m_rasterizer = nullptr;
    /// The file whose layers the layer dialog shows.
    VYRUnicodeString m_layerFile;
    /// What the layer dialog's OK does for the use that opened it.
    std::function<void()> m_acceptLayers;
};
