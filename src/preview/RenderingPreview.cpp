/*
 * Holds a preview's settings and builds its geometry from them. One extension keeps the material,
 * mode and path; the other reads mode and path through the settings interface and makes the
 * matching representation. The settings also follow the material: its events reach
 * MaterialModifiedCB, which turns modifications into a reload request on the preview. The graphic
 * search path is read from the environment once and then shared.
 */
#include "preview/RenderingPreview.h"

#include "common/Materials.h"
#include "host/core/System.h"
#include "preview/SphereRep.h"

namespace {

constexpr float kSphereRadius = 100, kFallbackRadius = 85;
constexpr int kTessellation = 32;

void TraceNotification(const VYRNotification& notification) {
    kPreviewTrace.Info("Notification intercepted { name = %s, IsA = %s }", notification.GetNotificationName(),
                       notification.IsA());
}

/// A file of the graphic path, or a sphere when it is not there.
VYR3DRep_var ReadStandardGeometry(const char* fileName, bool isObsoleteMode = false) {
    const VYRString& searchPath = GraphicSearchPath();
    const auto report = [&](VYRTraceFormat format, const auto&... arguments) {
        // In obsolete mode a missing file is logged as information only. An empty search path is
        // an error in both modes.
        isObsoleteMode ? kPreviewTrace.Info(format, arguments...) : kPreviewTrace.Error(format, arguments...);
    };
    if (searchPath.empty()) {
        kPreviewTrace.Error("VYRGraphicPath not accessible, fall back to choose a sphere");
    } else if (const auto path = VYRFindPath(fileName, searchPath)) {
        report("Found %s in at %s { path = %s }", fileName, *path, searchPath);
        return VYRReadZpq(*path);
    } else {
        report("Could not find %s in VYRGraphicPath, fall back to choose a sphere { path = %s }", fileName,
               searchPath);
    }
    // Reached when the search path is empty or the file is not on it. A file that is found is
    // returned as it was read, with no sphere in its place.
    return VYRMake<VYRRmaSphereRep>(kFallbackRadius, kTessellation);
}

VYR3DRep_var BuildGeometry(const VYRIPreviewSupport& settings) {
    switch (settings.GetDisplayMode()) {
    case VYRDisplayMode::Sphere: return VYRMake<VYRRmaSphereRep>(kSphereRadius, kTessellation);
    // This mode has no fallback: the result of reading the path is returned as it is.
    case VYRDisplayMode::File: return VYRReadZpq(settings.GetZPQPath());
    case VYRDisplayMode::Center: return ReadStandardGeometry("3DMaterialPreview_center.zpq");
    case VYRDisplayMode::Left: return ReadStandardGeometry("3DMaterialPreview_left.zpq");
    case VYRDisplayMode::Right: return ReadStandardGeometry("3DMaterialPreview_right.zpq");
    case VYRDisplayMode::Complete:
        kPreviewTrace.Info("Building rep in 'Obsolete' mode...");
        return ReadStandardGeometry("3DMaterialPreview_complete.zpq", true);
    }
    return nullptr;
}

} // namespace

const VYRString& GraphicSearchPath() {
    // The static value outlives the call, so callers may hold the reference. A variable set to
    // empty text gives the same result as one that is not set.
    static const VYRString path = VYRGetEnv("VYRGraphicPath").value_or("");
    return path;
}

void VYRRmaRenderingPreview_VYRIPreviewSupport::SetMaterial(VYRBaseUnknown* material) {
    // Setting the same material again keeps the current subscription.
    if (m_material && m_material->IsEqual(material))
        return;
    // The old callbacks go first, or the preview would still react to a material that it no longer
    // shows.
    m_subscription.RemoveAllCallbacks();
    m_material = VYRQuery<VYRIMaterialReference>(material);
    if (const auto events = VYRQuery<VYRIModelEvents>(m_material))
        m_subscription.AddCallback(events->GetDispatcher(), VYRNotificationDispatcher::GetConnexion(),
                                   {this, &VYRRmaRenderingPreview_VYRIPreviewSupport::MaterialModifiedCB});
}

void VYRRmaRenderingPreview_VYRIPreviewSupport::MaterialModifiedCB(const VYRNotification& notification) {
    TraceNotification(notification);
    // Kinds derived from VYRModify pass as well; other notifications are only traced.
    if (!notification.IsAKindOf(VYRModify::ClassName()))
        return;
    kPreviewTrace.Info("Request to trigger refresh");
    // The request is sent on the preview, not on the material, so that a change in the material
    // reaches those who listen to the preview.
    DispatchOn(this, VYRModifyReloadVisProperties(GetImpl()));
}

VYR3DRep_var VYRRmaRenderingPreview_VYRI3DGeoVisu::BuildRep() {
    // Only a representation that was really built is kept. After a null result the next call tries
    // again.
    if (m_rep)
        kPreviewTrace.Info("VYRRep already built");
    else if (const auto settings = VYRQuery<VYRIPreviewSupport>(this))
        m_rep = BuildGeometry(*settings);
    else
        kPreviewTrace.Error("VYRIPreviewSupport not accessible no rep construction");
    return m_rep;
}

void VYRRmaRenderingPreview_VYRI3DGeoVisu::ModifyRep(const VYRNotification& notification) {
    TraceNotification(notification);
    VYRExtIVisu::ModifyRep(notification);
}
