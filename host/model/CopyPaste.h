#pragma once

#include "host/core/Object.h"

#include <map>

/// What stands for each source object in the destination of a paste. It keeps both alive.
class VYRBaseUnknown_Associations {
public:
    /// Replaces an earlier counterpart of the source.
    void AddAssociation(const VYRBaseUnknown* source, VYRBaseUnknown* counterpart) {
        m_counterparts[source->GetImpl()] = counterpart;
    }
    /// Null when the object is null or has no counterpart.
    VYRBaseUnknown_var IsAssociatedTo(const VYRBaseUnknown* source) const {
        const auto found = source ? m_counterparts.find(source->GetImpl()) : m_counterparts.end();
        return found == m_counterparts.end() ? nullptr : found->second;
    }

private:
    std::map<VYRBaseUnknown_var, VYRBaseUnknown_var> m_counterparts;
};

/// A feature's share in being copied and pasted.
class VYRICutAndPastable : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRICutAndPastable)
    /// Adds to `boundary` whatever must be copied along with the feature.
    virtual VYRStatus BoundaryExtract(VYRListPtrVYRBaseUnknown& boundary) = 0;
    /// Called on the source once its container has a counterpart.
    virtual VYRStatus CompletePaste(VYRBaseUnknown_Associations& associations) = 0;
    /// Called on the source once every feature has been pasted.
    virtual VYRStatus Update(VYRBaseUnknown_Associations& associations) = 0;
};
