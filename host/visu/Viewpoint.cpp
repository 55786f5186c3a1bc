/*
 * Moves a perspective camera around its target and keeps the list of representations it looks at.
 * Camera moves change only `m_camera`; additions and removals change only `m_shown`. Both announce
 * themselves through `Changed`, as do the shown objects' own model events, so a listener needs
 * just that one event to know when to draw again.
 */
#include "host/visu/Viewpoint.h"

#include "host/visu/QtMath.h"

#include <QQuaternion>

#include <set>

void VYR3DViewpoint::SetCamera(const VYR3DCamera& camera) {
    m_camera = camera;
    SendChanged();
}

void VYR3DViewpoint::Reframe(const VYR3DBoundingSphere& sphere) {
    // An empty scene has no sphere to frame, so the camera stays and nothing is sent.
    if (sphere.radius <= 0)
        return;
    const QVector3D away = (ToQt(m_camera.origin) - ToQt(m_camera.target)).normalized();
    // The cone of view touches the sphere at this distance: radius 10 with a half angle of 15
    // degrees gives 10 / 0.259, about 38.6.
    const float distance = sphere.radius / std::sin(m_camera.angle * VYRDegreeToRadian);
    SetCamera(
        {FromQt(ToQt(sphere.center) + away * distance), sphere.center, m_camera.zenith, m_camera.angle});
}

void VYR3DViewpoint::Turn(double sideways, double upwards) {
    constexpr double kSteepest = 85;
    const QVector3D zenith = ToQt(m_camera.zenith).normalized();
    const QVector3D away = ToQt(m_camera.origin) - ToQt(m_camera.target);
    const double elevation = std::asin(QVector3D::dotProduct(away.normalized(), zenith)) * VYRRadianToDegree;
    // At an elevation of 80 degrees, a request for 11 more is cut to a raise of 5. Near the zenith
    // the cross product below would shrink towards zero and leave no axis to tilt about.
    const double raise =
        std::clamp(elevation + upwards * VYRRadianToDegree, -kSteepest, kSteepest) - elevation;
    // The right-hand factor applies first: tilt about the horizontal axis, then swing about the
    // zenith.
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(zenith, sideways * VYRRadianToDegree) *
                             QQuaternion::fromAxisAndAngle(QVector3D::crossProduct(away, zenith), raise);
    m_camera.origin = FromQt(ToQt(m_camera.target) + turn.rotatedVector(away));
    SendChanged();
}

void VYR3DViewpoint::Zoom(double factor) {
    const QVector3D away = ToQt(m_camera.origin) - ToQt(m_camera.target);
    const double radius = GetBoundingSphere().radius;
    if (radius <= 0)
        return;
    // With a radius of 10, the distance to the target stays between 11 and 300.
    const float distance = std::clamp(away.length() * factor, 1.1 * radius, 30 * radius);
    m_camera.origin = FromQt(ToQt(m_camera.target) + away.normalized() * distance);
    SendChanged();
}

void VYR3DViewpoint::AddRep(VYR3DRep* rep, const VYRBaseUnknown* key) {
    Shown shown{key, rep};
    // An object may own many faces; the set subscribes to it once.
    std::set<VYRBaseUnknown*> owners;
    rep->VisitFaces([&](const VYRFacePtr&, VYRBaseUnknown* owner) { owners.insert(owner); });
    for (VYRBaseUnknown* owner : owners)
        if (const auto events = VYRQuery<VYRIModelEvents>(owner))
            shown.subscriptions->AddCallback(events->GetDispatcher(),
                                             VYRNotificationDispatcher::GetConnexion(),
                                             [this, owner](const VYRNotification& notification) {
                                                 // The representation is updated first, so that
                                                 // listeners to `Changed` find it current.
                                                 if (const auto visu = VYRQuery<VYRI3DGeoVisu>(owner))
                                                     visu->ModifyRep(notification);
                                                 SendChanged();
                                             });
    m_shown.push_back(std::move(shown));
    SendChanged();
}

bool VYR3DViewpoint::RemoveRep(const VYRBaseUnknown* key) {
    const bool removed = std::erase_if(m_shown, [key](const Shown& shown) { return shown.key == key; }) > 0;
    // Sent even when no entry had that key.
    SendChanged();
    return removed;
}

VYR3DRep_var VYR3DViewpoint::GetScene() const {
    const auto scene = VYRMake<VYR3DBagRep>();
    for (const Shown& shown : m_shown)
        scene->AddChild(shown.rep);
    return scene;
}
