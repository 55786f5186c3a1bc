#pragma once

#include "host/core/PathElement.h"
#include "host/visu/Reps.h"

/// A perspective camera.
struct VYR3DCamera {
    VYRMathPoint origin{141, -244, 90}, target;
    VYRMathVector zenith{0, 0, 1};
    /// Half the angle of view across the picture's shorter side, in degrees.
    double angle = 15;
    bool operator==(const VYR3DCamera&) const = default;
};

/// A camera with what it looks at. It may outlive its viewer.
class VYR3DViewpoint : public VYRBaseUnknown, public VYRCallbackManager {
    VYR_CLASS(VYR3DViewpoint, VYRBaseUnknown)
    /// The camera, the representations or an object that they show has changed.
    static constexpr VYREvent Changed = "Changed";

    const VYR3DCamera& GetCamera() const { return m_camera; }
    void SetCamera(const VYR3DCamera& camera);
    /// Keeps the direction of sight, and moves so that the sphere fills the view.
    void Reframe(const VYR3DBoundingSphere& sphere);
    /// Around the target, in radians; never over the poles.
    void Turn(double sideways, double upwards);
    /// A factor below 1 moves closer, though never into the geometry.
    void Zoom(double factor);

    /// Shows a representation and follows the objects in it. `key` names it for `RemoveRep`.
    void AddRep(VYR3DRep* rep, const VYRBaseUnknown* key);
    /// False when there is none under that key.
    bool RemoveRep(const VYRBaseUnknown* key);
    /// Everything that is shown.
    VYR3DRep_var GetScene() const;
    VYR3DBoundingSphere GetBoundingSphere() const { return GetScene()->GetBoundingElement(); }

private:
    struct Shown {
        const VYRBaseUnknown* key;
        VYR3DRep_var rep;
        std::unique_ptr<VYREventSubscriber> subscriptions = std::make_unique<VYREventSubscriber>();
    };
    void SendChanged() { DispatchCallbacks(Changed, VYRNotification(this)); }

    VYR3DCamera m_camera;
    std::vector<Shown> m_shown;
};
