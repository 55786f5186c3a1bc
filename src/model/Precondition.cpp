/*
 * Decides whether a feature may take a rendering material, from its body, its type and its 3D
 * behavior. The exported function turns the object into a feature, and IsValid picks the rule that
 * applies. Whatever cannot be queried as a feature gives 0.
 */
#include "model/Precondition.h"

#include "host/model/Geometry.h"

namespace {

template <class Shape> VYRVar<Shape> FirstShapeOf(const VYRISpecObject& feature) {
    const auto shapes = feature.QueryByClassName(Shape::ClassName());
    // Host lists count from 1, so this is the first shape.
    return shapes.IsEmpty() ? nullptr : VYRQuery<Shape>(shapes[1]);
}

/// A plane feature is judged by its first face alone.
bool IsValidPlane(const VYRBody& body) {
    const VYRCellList cells = body.GetCells(kSurfaceDimension);
    if (cells.IsEmpty() || !cells[1])
        return false;
    const auto face = VYRQuery<VYRFace>(cells[1]);
    // Only an excluded plane is refused; a cell that is no face, or a face on another surface,
    // passes.
    return !face || !VYRQuery<VYRPlane>(face->GetSurface()) || !face->IsPlaneExcluded();
}

/// 0 when the modeler cannot tell.
int DimensionOf(const VYRBody& body) {
    try {
        return body.GetDimension();
    } catch (const VYRError&) {
        return 0;
    }
}

bool IsValid(const VYRISpecObject& feature) {
    const auto body = FirstShapeOf<VYRBody>(feature);
    if (!body)
        return FirstShapeOf<VYRCldBody>(feature);
    if (feature.IsOfType("GSMPlane"))
        return IsValidPlane(*body);
    // An unknown dimension, 0, fails both tests below, so the feature is refused.
    const int dimension = DimensionOf(*body);
    if (feature.IsOfType("GSMGeom") && dimension >= kSurfaceDimension)
        return true;
    const auto behavior = VYRQuery<VYRIMf3DBehavior>(&feature);
    return dimension == kSolidDimension && behavior && !behavior->IsExcluded();
}

} // namespace

int VYRRmaIsAValidGSMGeomPreCond2(VYRBaseUnknown* object) {
    const auto feature = VYRQuery<VYRISpecObject>(object);
    return feature && IsValid(*feature);
}
