/*
 * Connects the immersive layout to the host's material editor. `GetComSB` decides between the
 * host's own edition and a new `VYRRmaEditMaterialComSB`, to which it hands the domain through
 * `SetMaterial`. That object needs its material before `CreateSelectorBoxes` can build the grid,
 * the layout and the box. `Commit` or `Cancel` then passes the outcome to the layout and finishes
 * in `End`, which drops them.
 */
#include "immersive/EditMaterialDomain.h"

#include "common/Materials.h"
#include "common/Session.h"

VYRStatus VYRRmaEditMaterialDomain::GetComSB(VYRIMaterialDomain* domain, VYRVar<VYRIMaterialComSB>& edition) {
    const auto material = VYRQuery<VYRIPlasticMaterial>(RenderingFeatureOfDomain(domain));
    if (!material)
        return kFailed;
    if (NeedsClassicEditor(material->GetMaterialType()) || VYRGetEnv("VYRRndOldMaterialUI")) {
        // The host's own edition takes over, so `edition` is left untouched and the status says
        // that there is no immersive one.
        StartHeader(kLiveEditMaterialHeader);
        return kFailed;
    }
    const auto immersive = VYRMake<VYRRmaEditMaterialComSB>();
    edition = immersive;
    return immersive->SetMaterial(domain);
}

VYRStatus VYRRmaEditMaterialComSB::SetMaterial(VYRIMaterialDomain* domain) {
    if (!domain)
        return kInvalidArgument;
    const auto material = VYRQuery<VYRIPlasticMaterial>(RenderingFeatureOfDomain(domain));
    if (!material)
        return kFailed;
    m_material = material;
    return kOk;
}

VYRStatus VYRRmaEditMaterialComSB::CreateSelectorBoxes(VYRListPtrVYRBaseUnknown& boxes) {
    if (!m_material)
        return kFailed;
    if (VYRCSO* selection = CurrentSelection())
        selection->Empty();
    m_grid.Reset(new VYRVidLayGrid(nullptr, "MainLayGrid"));
    m_grid->SetMinimumSize({350, 600});
    m_layout.Reset(new VYRRmaMaterialImmersiveLayout(m_grid, "RenderingImmPanel", m_material));
    m_grid->SetConstraints(m_layout, {0, 0}, kAttachAll);
    VYRBaseUnknown_var box = VYRMatSelectorBoxFactory::CreateSelectorBox("Mat Domain Box 1", m_grid);
    if (!box)
        return kFailed;
    boxes.Append(box);
    m_panel.emplace(kEditionPanel, m_layout, CurrentWindow());
    return kOk;
}

VYRStatus VYRRmaEditMaterialComSB::Commit() {
    // There is no layout before `CreateSelectorBoxes` or after `End`, so a second call changes
    // nothing of the material.
    if (m_layout)
        m_layout->Commit();
    return End();
}

VYRStatus VYRRmaEditMaterialComSB::Cancel() {
    if (m_layout)
        m_layout->Cancel();
    return End();
}

VYRStatus VYRRmaEditMaterialComSB::End() {
    // The layout goes before the grid on which it was made.
    m_layout.Reset();
    m_grid.Reset();
    m_material = nullptr;
    m_panel.reset();
    return kOk;
}
