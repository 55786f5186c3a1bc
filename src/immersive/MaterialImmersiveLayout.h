#pragma once

#include "common/DocumentRemoval.h"
#include "common/Materials.h"
#include "common/Panels.h"
#include "common/Session.h"
#include "common/ShaderFamilies.h"
#include "immersive/RenderingBasicMaterialImmLayout.h"
#include "immersive/RenderingFeatureMPMpreviewImmPanel.h"
#include "mapchooser/ChangeMaterialMap.h"

/// The content of the edition panel: the material's name and type, option buttons, and either its
/// shader's editor or the basic-material editor. Its owner frames it and registers it as a panel.
///
/// Changes are written at once. `Cancel` gives back the material as it was when the layout was made.
class VYRRmaMaterialImmersiveLayout : public VYRVidLayGrid, public EditionPanel {
    RMA_CLASS(VYRRmaMaterialImmersiveLayout, VYRVidLayGrid)
    /// The material may be null.
    VYRRmaMaterialImmersiveLayout(VYRCommand* father, const VYRString& name, VYRIPlasticMaterial* material);
    ~VYRRmaMaterialImmersiveLayout() override { CleanUp(); }

    void Commit();
    void Cancel();

    VYRIPlasticMaterial_var GetPlasticMaterial() const override { return m_material; }
    void ChangeTexture(VYRIPLMDmtDocument* document) override;
    void RebuildShaderLayout() override;

private:
    using Self = VYRRmaMaterialImmersiveLayout;

    static VYRUnicodeString Text(std::string_view key);
    void Build();
    void BuildTypeRow(int& level);
    void BuildOptions(int& level);
    VYRVidCtlButton* OptionButton(VYRVidLayStack* stack, const char* name, const char* icon,
                                  void (Self::*onClick)());
    void BuildEditors();
    void UpdateFromMaterial();
    void ShowEditor(bool ofShader);
    void AcceptLine(int line);
    void OpenPreviewPanel();
    void ShowPreviewPanel();
    void PreviewClosedCB() { m_previewPanel.Reset(); }

    void TypeComboCB();
    void BufferizeModifCB();
    void ForceReloadCB();
    void ResetReloadCB();
    void ResetAcceptedCB();
    void MapChooserCB();

    /// Whether the material's shader can be told of a change: it has a support and a container.
    bool HasShaderSupport() const;
    /// The same, for a material that the user may change.
    bool CanChangeShader() const;
    void ChangeMaterialType();
    bool DefineBy(int line);
    void CloseMapDialogs();

    void EndBufferization();
    void RestoreShaderFromBackup();
    static VYRStatus CopyShaderParameterValues(const VYRIRshShader* source, const VYRIRshShader* target);
    void CleanUp();

    VYRIPlasticMaterial_var m_material;
    /// Asked once: on a material that the user may not change, nothing that would change it is live.
    const bool m_editable = IsEditable(m_material);
    bool m_openedWithShader = false;
    VYRIRshShader_var m_backup;
    OpenEdition m_edition;
    /// What the material held while the panel was open. Those that nothing uses once it closes are removed.
    EditionDocuments m_documents{m_material};
    VYRVar<VYRIRmaAppearanceState> m_appearanceState;

    std::optional<ShaderFamilies> m_families;
    VYRVidCtlImageAndLabelCombo* m_typeCombo = nullptr;
    int m_acceptedLine = -1;
    /// Null at a record level that does not have it.
    VYRVidCtlCheckBox* m_bufferizeModif = nullptr;
    /// The options that show only while the material has a shader.
    std::vector<VYRVidWidget*> m_shaderOptions;

    VYRRmaRenderingBasicMaterialImmLayout* m_basicLayout = nullptr;
    VYRVidLayScrollable* m_shaderScrollable = nullptr;
    VYRVidCtlGroupBox* m_shaderBox = nullptr;
    VYROwned<VYRVidLayGrid> m_shaderGrid;
    VYROwned<VYRRmaRenderingFeatureMPMpreviewImmPanel> m_previewPanel;
    VYROwned<VYRVidFraMessageBox> m_resetWarning;
    /// The window of the edition, and so of its map dialogs, whichever is current later.
    const VYRFrmWindow* m_window = CurrentWindow();
    std::optional<DropSubscription> m_dropSubscription;
};
