/*
 * Attaches a path's object to a viewpoint and detaches it again. The path's address is the key, so
 * detaching needs the very path object that was attached, not an equal one.
 */
#include "host/visu/VisManager.h"

VYRVisManager* VYRVisManager::GetVisManager() {
    static const auto manager = VYRMake<VYRVisManager>();
    return manager;
}

VYRStatus VYRVisManager::AttachTo(const VYRPathElement* path, VYR3DViewpoint* viewpoint) const {
    const auto visu = path->FindElement<VYRI3DGeoVisu>();
    const VYR3DRep_var rep = visu ? visu->GiveRep() : nullptr;
    if (!rep)
        return kFailed;
    viewpoint->AddRep(rep, path);
    return kOk;
}

VYRStatus VYRVisManager::DetachFrom(const VYRPathElement* path, VYR3DViewpoint* viewpoint) const {
    return viewpoint->RemoveRep(path) ? kOk : kFailed;
}
