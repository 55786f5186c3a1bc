#pragma once

#include "common/Module.h"
#include "host/model/Materials.h"

/// Copies the rendering values of one material's domain into another's.
class VYRRmaRenderingDomainAuthoring : public VYRIMaterialDomainAuthoring {
    RMA_EXTENSION(VYRRmaRenderingDomainAuthoring, VYRBaseUnknown, CacheExtension,
                  "Rendering_MaterialDomainManager")
    VYRRmaRenderingDomainAuthoring();
    ~VYRRmaRenderingDomainAuthoring() override;

    VYRStatus Clone(const VYRIMaterialDomain* source, VYRIMaterialDomain* target) override;
};
