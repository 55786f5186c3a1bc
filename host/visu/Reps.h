#pragma once

#include "host/core/Events.h"
#include "host/core/Math.h"

#include <optional>

struct VYR3DBoundingSphere {
    VYRMathPoint center;
    float radius = 0;
    bool operator==(const VYR3DBoundingSphere&) const = default;
};

/// Triangle strips with a normal at each vertex. It cannot change, so the renderer uploads it once.
struct VYR3DFaceGP {
    /// Three floats for each vertex.
    std::vector<float> positions, normals;
    /// Each index is an offset into those arrays: the number of the vertex times 3.
    std::vector<std::vector<int>> strips;
    /// Where the face's own origin lies, around which textures are mapped.
    VYRMathPoint origin;
};
using VYRFacePtr = std::shared_ptr<const VYR3DFaceGP>;

class VYR3DRep;
using VYR3DRep_var = VYRVar<VYR3DRep>;

/// Something that a viewer can show.
class VYR3DRep : public VYRBaseUnknown {
    VYR_CLASS(VYR3DRep, VYRBaseUnknown)
    /// Called for each face with the object whose graphic material it is drawn with, which may be null.
    using Visitor = std::function<void(const VYRFacePtr& face, VYRBaseUnknown* owner)>;
    virtual void VisitFaces(const Visitor& visit, VYRBaseUnknown* owner = nullptr) const = 0;

    virtual VYR3DBoundingSphere GetBoundingElement() const { return m_bounds; }
    void SetBoundingElement(const VYR3DBoundingSphere& bounds) { m_bounds = bounds; }

private:
    VYR3DBoundingSphere m_bounds;
};

class VYRSurfacicRep : public VYR3DRep {
    VYR_CLASS(VYRSurfacicRep, VYR3DRep)
    void AddGeomFace(VYRFacePtr face) { m_faces.push_back(std::move(face)); }
    void VisitFaces(const Visitor& visit, VYRBaseUnknown* owner = nullptr) const override;

private:
    std::vector<VYRFacePtr> m_faces;
};

class VYR3DBagRep : public VYR3DRep {
    VYR_CLASS(VYR3DBagRep, VYR3DRep)
    /// With an owner, the children are drawn with its graphic material, and the bag keeps it alive.
    explicit VYR3DBagRep(VYRBaseUnknown* owner = nullptr) : m_owner(owner) {}
    void AddChild(VYR3DRep* child) { m_children.Append(child); }
    int GetChildrenCount() const { return m_children.Size(); }

    void VisitFaces(const Visitor& visit, VYRBaseUnknown* owner = nullptr) const override;
    VYR3DBoundingSphere GetBoundingElement() const override;

private:
    VYRBaseUnknown_var m_owner;
    VYRList<VYR3DRep_var> m_children;
};

/// An object that can be shown in 3D.
class VYRI3DGeoVisu : public virtual VYRBaseUnknown {
    VYR_INTERFACE(VYRI3DGeoVisu)
    /// Null when the object has no geometry. The result keeps the object alive.
    virtual VYR3DRep_var GiveRep() = 0;
    /// A viewer that shows the object has heard of a change.
    virtual void ModifyRep(const VYRNotification& notification) = 0;
};

/// For extensions to derive from.
class VYRExtIVisu : public VYRI3DGeoVisu {
    VYR_CLASS(VYRExtIVisu, VYRI3DGeoVisu)
    VYR3DRep_var GiveRep() override;
    /// The geometry stays; the graphic material is asked for at the redraw that follows.
    void ModifyRep(const VYRNotification&) override {}
    /// The geometry alone, which must not hold the object. May be null.
    virtual VYR3DRep_var BuildRep() = 0;

protected:
    /// Where `BuildRep` keeps what it has built.
    VYR3DRep_var m_rep;
};

/// The geometry of a ".zpq" file (see data/graphics/README.md); null, with a trace, when it gives none.
VYR3DRep_var VYRReadZpq(const VYRUnicodeString& path);

class VYRRbaRepLifeCycle {
public:
    /// Drops what the renderer keeps for geometry and pictures that nothing holds any more.
    static void Purge();
};
