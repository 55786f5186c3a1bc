#include "host/visu/Reps.h"

#include <cmath>

void VYRSurfacicRep::VisitFaces(const Visitor& visit, VYRBaseUnknown* owner) const {
    for (const VYRFacePtr& face : m_faces)
        visit(face, owner);
}

void VYR3DBagRep::VisitFaces(const Visitor& visit, VYRBaseUnknown* owner) const {
    for (const VYR3DRep_var& child : m_children)
        child->VisitFaces(visit, m_owner ? m_owner.Get() : owner);
}

// Around the first child's centre: not the smallest sphere, but the children of a bag lie in one another.
VYR3DBoundingSphere VYR3DBagRep::GetBoundingElement() const {
    if (m_children.IsEmpty())
        return {};
    VYR3DBoundingSphere all = m_children[1]->GetBoundingElement();
    for (const VYR3DRep_var& child : m_children) {
        const auto [center, radius] = child->GetBoundingElement();
        const double distance =
            std::hypot(center.x - all.center.x, center.y - all.center.y, center.z - all.center.z);
        all.radius = std::max(all.radius, static_cast<float>(distance) + radius);
    }
    return all;
}

// The object holds its geometry, so it is the bag around that geometry which holds the object.
VYR3DRep_var VYRExtIVisu::GiveRep() {
    const VYR3DRep_var geometry = BuildRep();
    if (!geometry)
        return nullptr;
    const auto bag = VYRMake<VYR3DBagRep>(GetImpl());
    bag->AddChild(geometry);
    return bag;
}
