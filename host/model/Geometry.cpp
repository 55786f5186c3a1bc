/*
 * Answers what kind of shape a feature has. The factories at the end wrap a shape in one of two
 * feature classes private to this file; a caller gets the shape back by asking the feature for its
 * results of a class, and can then ask a body for its cells and its dimension.
 */
#include "host/model/Geometry.h"

namespace {

class GeometricFeature : public VYRISpecObject {
public:
    GeometricFeature(VYRString lateType, VYRBaseUnknown* shape)
        : m_lateType(std::move(lateType)), m_shape(shape) {}

    bool IsOfType(std::string_view lateType) const override {
        // The widening goes one way: a "GSMGeom" does not pass for a "GSMPlane".
        return lateType == m_lateType || (m_lateType == "GSMPlane" && lateType == "GSMGeom");
    }
    VYRIContainer_var GetContainer() const override { return nullptr; }
    VYRListPtrVYRBaseUnknown QueryByClassName(std::string_view className) const override {
        // A feature without a shape and one whose shape is of another class both give an empty
        // list.
        if (m_shape && m_shape->IsAKindOf(className))
            return {m_shape};
        return {};
    }

private:
    VYRString m_lateType;
    VYRBaseUnknown_var m_shape;
};

class SolidFeature : public GeometricFeature, public VYRIMf3DBehavior {
public:
    SolidFeature(VYRBody* body, bool excluded) : GeometricFeature("Solid", body), m_excluded(excluded) {}
    bool IsExcluded() const override { return m_excluded; }

private:
    bool m_excluded;
};

} // namespace

VYRCellList VYRBody::GetCells(int dimension) const {
    VYRCellList cells;
    for (const auto& cell : m_cells)
        if (cell->GetDimension() == dimension)
            cells.Append(cell);
    return cells;
}

int VYRBody::GetDimension() const {
    if (m_cells.IsEmpty())
        throw VYRError("A body without cells has no dimension");
    // Cells of dimensions 1, 2 and 1 give 2, whatever their order.
    int dimension = 0;
    for (const auto& cell : m_cells)
        dimension = std::max(dimension, cell->GetDimension());
    return dimension;
}

VYRISpecObject_var VYRCreateGeometricFeature(VYRString lateType, VYRBaseUnknown* shape) {
    return VYRMake<GeometricFeature>(std::move(lateType), shape);
}

VYRISpecObject_var VYRCreateSolidFeature(VYRBody* body, bool excluded) {
    return VYRMake<SolidFeature>(body, excluded);
}
