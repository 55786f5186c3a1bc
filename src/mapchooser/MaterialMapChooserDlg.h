#pragma once

#include "common/Session.h"
#include "host/widgets/immersive/ListView.h"
#include "mapchooser/MapDialog.h"

/// The dialog that stays open beside the edition panel. It lists the dropped files, the newest first,
/// and the material's own; a click puts the selected one on a slot.
class RMA_EXPORT VYRRmaMaterialMapChooserDlg : public MapDialog {
    RMA_CLASS(VYRRmaMaterialMapChooserDlg, VYRCommand)
    /// `window` is the one in which the material is edited. Without a material it has no widgets.
    VYRRmaMaterialMapChooserDlg(VYRCommand* father, const VYRString& name, VYRIPlasticMaterial* material,
                                const VYRFrmWindow* window = CurrentWindow());
    ~VYRRmaMaterialMapChooserDlg() override;
    /// Null: a dialog needs its father and its material, which nothing can give it by name.
    static VYRBaseUnknown* CreateItself() { return nullptr; }

private:
    VYRVidLayGrid* Grid(const char* name, int spacing = 0);
    VYRVidWidget* BuildFileList();
    VYRVidWidget* BuildSeparator();
    VYRVidWidget* BuildChannels();

    /// Lists a file at a position from 1 under `name`, with `shownPath` as its path, and selects it.
    void SetInDroppedFileList(int position, const VYRUnicodeString& path, const VYRUnicodeString& name,
                              const VYRUnicodeString& shownPath, VYRPixelImage* icon);
    void ListExistingMaps();
    void AssignDroppedFile(const Map& map);

    void DroppedFileCB(const VYRUnicodeString& path);
    void ListItemSelectionCB();
    void ChannelSelectCB(Channel& channel) override;
    void ChoiceSVGGroupOKCB(const Channel& channel, const Map& map) { Assign(channel, map); }
    void ChoiceSVGGroupEditOKCB(const Channel& channel, Map map);
    void OKCB() override { CreateAndApplyTexture(false); }
    void ApplyCB() { CreateAndApplyTexture(true); }
    const char* DeleteTooltipKey() const override { return "DeleteButton.Tooltip"; }

    void CreateAndApplyTexture(bool keepOpen);

    VYRVidLayGrid* m_dropHint = nullptr;
    /// Its rows are the files, in their order.
    VYRVidCtlListView* m_listView = nullptr;
    /// The position in the files of the one that the list selects; -1 while there is none.
    int m_selectedFile = -1;
};
