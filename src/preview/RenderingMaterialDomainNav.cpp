/*
 * Turns a material reference into a thumbnail or a 3D representation, on geometry chosen by
 * whether the material is core. Both thumbnail entries end in DrawThumbnail, which looks for a
 * geometry file and leaves the drawing to the thumbnail services, with a sphere as substitute.
 * GetRep does not use those services: it makes a new preview for each geometry file it finds and
 * gathers the representations in a bag, with no sphere to fall back on. Thumbnails use the search
 * path kept by GraphicSearchPath, while GetRep reads the environment at each call.
 */
#include "preview/RenderingMaterialDomainNav.h"

#include "host/core/System.h"
#include "preview/RenderingPreview.h"

namespace {

using Nav = VYRRmaRenderingMaterialDomainNav;

constexpr QENSysTrace kNavTrace("VYRRmaRenderingMaterialDomainNav");
/// A thumbnail's sides must be longer than this.
constexpr int kTooSmall = 10;

bool IsCore(const VYRIMaterialReference* reference) {
    // A reference that does not offer this interface counts as not core, and so is treated as
    // covering.
    const auto kind = VYRQuery<VYRIMaterialReferenceProtected>(reference);
    return kind && kind->IsCore();
}

/// It keeps its preview alive. Null when the file gives no geometry.
VYR3DRep_var PreviewRep(VYRIMaterialReference* reference, const VYRUnicodeString& geometryPath) {
    const auto support = VYRQuery<VYRIPreviewSupport>(VYRMake<VYRRmaRenderingPreview>());
    const auto visu = VYRQuery<VYRI3DGeoVisu>(support);
    if (!visu)
        return nullptr;
    // BuildRep reads the mode and the path when it first builds and then keeps the result, so both
    // must be set before the representation is asked for.
    support->SetMaterial(reference);
    support->SetDisplayMode(VYRDisplayMode::File);
    support->SetZPQPath(geometryPath);
    return visu->GiveRep();
}

} // namespace

VYRStatus Nav::GetThumbnail(VYRIMaterialReference* reference, VYRPixelImage_var* thumbnail, int width,
                            int height) {
    // The null checks must come before DrawThumbnail, which takes both objects by reference. The
    // size limit is exclusive: 11 x 11 is drawn, while 200 x 10 is refused for its height.
    // Negative sizes stop here too, before the services take them as unsigned.
    if (!reference)
        kNavTrace.Error("Invalid argument { material reference = %x }", reference);
    else if (!thumbnail)
        kNavTrace.Error("Invalid argument { thumbnail holder = %x }", thumbnail);
    else if (width <= kTooSmall || height <= kTooSmall)
        kNavTrace.Error("Invalid argument : no thumbnail smaller than %dx%d { width x height = %d x %d }",
                        kTooSmall, kTooSmall, width, height);
    else
        return DrawThumbnail(*reference, *thumbnail, width, height);
    return kInvalidArgument;
}

VYRStatus Nav::DrawThumbnail(const VYRIMaterialReference& reference, VYRPixelImage_var& thumbnail, int width,
                             int height) {
    using MaterialType = VYRRmaThumbnailServices::MaterialType;
    const bool isCore = IsCore(&reference);
    const MaterialType kind = isCore ? MaterialType::Core : MaterialType::Covering;
    kNavTrace.Info("Material type is %s", isCore ? "Core" : "Covering");

    const VYRString& searchPath = GraphicSearchPath();
    const auto geometry = VYRFindPath(
        isCore ? "3DMaterialThumbnailCore.zpq" : "3DMaterialThumbnailCoveringExt.zpq", searchPath);
    if (geometry)
        kNavTrace.Info("ZPQ found at %s", *geometry);
    else if (searchPath.empty())
        kNavTrace.Error("VYRGraphicPath not available");
    // A missing geometry file does not fail the call, because the sphere takes its place.
    const VYRStatus status =
        geometry ? m_services.GetZPQThumbnail(reference, kind, width, height, *geometry, thumbnail)
                 : m_services.GetSphereThumbnail(reference, kind, width, height, thumbnail);
    if (Failed(status))
        kNavTrace.Error("Failed to create thumbnail");
    else if (searchPath.empty())
        kNavTrace.Error("Thumbnail created : %x", thumbnail.Get());
    else
        kNavTrace.Info("Thumbnail created : %x", thumbnail.Get());
    return status;
}

VYRStatus Nav::GetThumbnailForSession(VYRIMaterialReference* reference, VYRPixelImage_var* thumbnail,
                                      int width, int height, int session) {
    // Both values lead to the same thumbnail. Another value, such as 2, is refused before the
    // other arguments are looked at.
    if (session == 0 || session == 1)
        return GetThumbnail(reference, thumbnail, width, height);
    kNavTrace.Error("Invalid argument { for session = %d }", session);
    return kInvalidArgument;
}

VYRStatus Nav::GetRep(VYRIMaterialReference* reference, VYR3DRep_var& rep) {
    if (!reference)
        return kFailed;
    const auto bag = VYRMake<VYR3DBagRep>();
    // The caller's handle is set before any file is looked for, so a failure after this point
    // leaves it with an empty bag. A null reference leaves it as it was.
    rep = bag;
    const VYRString searchPath = VYRGetEnv("VYRGraphicPath").value_or("");
    // A covering material takes two files, each on its own preview. One of them is enough: if only
    // the first gives geometry, the bag has one child and the result is kOk.
    const auto files = IsCore(reference)
                           ? std::vector{"3DMaterialRepCore.zpq"}
                           : std::vector{"3DMaterialRepCoveringExt.zpq", "3DMaterialRepCoveringInt.zpq"};
    for (const char* file : files)
        if (const auto path = VYRFindPath(file, searchPath))
            if (const VYR3DRep_var child = PreviewRep(reference, *path))
                bag->AddChild(child);
    return bag->GetChildrenCount() > 0 ? kOk : kFailed;
}
