#pragma once

#include "common/Module.h"
#include "host/model/CopyPaste.h"

/// Pastes an effects feature so that the identifiers of its mappings are found in the destination part.
class VYRRmaRenderingEffectsCCP : public VYRICutAndPastable {
    RMA_EXTENSION(VYRRmaRenderingEffectsCCP, VYRBaseUnknown, DataExtension, "RenderingPropertiesFeature")
    VYRRmaRenderingEffectsCCP();
    ~VYRRmaRenderingEffectsCCP() override;

    VYRStatus BoundaryExtract(VYRListPtrVYRBaseUnknown&) override { return kOk; }
    /// Creates what the destination lacks, and associates the source with the effects that stand for it
    /// there. Always `kOk`: without a destination part, nothing happens.
    VYRStatus CompletePaste(VYRBaseUnknown_Associations& associations) override;
    VYRStatus Update(VYRBaseUnknown_Associations&) override;
};
