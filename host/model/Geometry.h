#pragma once

#include "host/model/Features.h"

#include <stdexcept>

// As much of the geometric modeler as tells what kind of shape a feature has.

/// What the modeler throws.
class VYRError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kSurfaceDimension = 2, kSolidDimension = 3;

class VYRSurface : public VYRBaseUnknown {
    VYR_CLASS(VYRSurface, VYRBaseUnknown)
};

class VYRPlane : public VYRSurface {
    VYR_CLASS(VYRPlane, VYRSurface)
};

/// A vertex, an edge, a face or a volume.
class VYRCell : public VYRBaseUnknown {
    VYR_CLASS(VYRCell, VYRBaseUnknown)
    explicit VYRCell(int dimension) : m_dimension(dimension) {}
    int GetDimension() const { return m_dimension; }

private:
    int m_dimension;
};
using VYRCellList = VYRList<VYRVar<VYRCell>>;

class VYRFace : public VYRCell {
    VYR_CLASS(VYRFace, VYRCell)
    explicit VYRFace(VYRSurface* surface, bool planeExcluded = false)
        : VYRCell(kSurfaceDimension), m_surface(surface), m_planeExcluded(planeExcluded) {}
    /// May be null.
    VYRSurface* GetSurface() const { return m_surface; }
    /// Whether the face's plane only serves construction, and so takes no material.
    bool IsPlaneExcluded() const { return m_planeExcluded; }

private:
    VYRVar<VYRSurface> m_surface;
    bool m_planeExcluded;
};

class VYRBody : public VYRBaseUnknown {
    VYR_CLASS(VYRBody, VYRBaseUnknown)
    explicit VYRBody(VYRCellList cells) : m_cells(std::move(cells)) {}
    VYRCellList GetCells(int dimension) const;
    /// That of its highest cell. Throws `VYRError` for a body without cells.
    int GetDimension() const;

private:
    VYRCellList m_cells;
};

/// A cloud of points.
class VYRCldBody : public VYRBaseUnknown {
    VYR_CLASS(VYRCldBody, VYRBaseUnknown)
};

/// How a feature of a solid takes part in it.
class VYRIMf3DBehavior : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIMf3DBehavior)
    /// Whether the feature takes no material of its own.
    virtual bool IsExcluded() const = 0;
};

/// Marks a geometric feature that can carry a graphic material. An extension provides it.
class VYRIRmaGraphicMaterial : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRIRmaGraphicMaterial)
};

/// A feature of that late type whose result is `shape`, a body, a cloud or null. A "GSMPlane" is a
/// "GSMGeom" too.
VYRISpecObject_var VYRCreateGeometricFeature(VYRString lateType, VYRBaseUnknown* shape);
/// A feature that answers `VYRIMf3DBehavior`.
VYRISpecObject_var VYRCreateSolidFeature(VYRBody* body, bool excluded);
