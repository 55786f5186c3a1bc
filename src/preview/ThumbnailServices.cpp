/*
 * Draws a material into a picture with one hidden dialog, which is reused from call to call. Both
 * public operations meet in Grab, where a null path stands for the sphere. Grab first checks the
 * material and the dialog, then has the dialog take the geometry, take the material and draw, in
 * that order.
 */
#include "preview/ThumbnailServices.h"

#include "preview/ThumbnailDialog.h"

VYRRmaThumbnailServices::VYRRmaThumbnailServices() {
    m_dialog.Reset(new VYRRmaThumbnailDialog);
    m_dialog->SetVisibility(kDlgHide);
}

// Defined here because the header only declares the dialog's class, while its full definition is
// known in this file.
VYRRmaThumbnailServices::~VYRRmaThumbnailServices() = default;

VYRStatus VYRRmaThumbnailServices::GetZPQThumbnail(const VYRIMaterialReference& reference, MaterialType,
                                                   unsigned width, unsigned height,
                                                   const VYRUnicodeString& geometryPath,
                                                   VYRPixelImage_var& thumbnail) {
    return Grab(reference, width, height, &geometryPath, thumbnail);
}

VYRStatus VYRRmaThumbnailServices::GetSphereThumbnail(const VYRIMaterialReference& reference, MaterialType,
                                                      unsigned width, unsigned height,
                                                      VYRPixelImage_var& thumbnail) {
    return Grab(reference, width, height, nullptr, thumbnail);
}

VYRStatus VYRRmaThumbnailServices::Grab(const VYRIMaterialReference& reference, unsigned width,
                                        unsigned height, const VYRUnicodeString* geometryPath,
                                        VYRPixelImage_var& thumbnail) {
    // Cleared before the checks, so that a picture from an earlier call does not outlast a
    // failure.
    thumbnail = nullptr;
    if (reference.GetDomains({VYRMaterialTools::GetDomainRenderingType()}).IsEmpty()) {
        kThumbnailTrace.Error("Rendering Domain not found");
        return kInvalidArgument;
    }
    // The application ends every command as it closes, perhaps before its last caller.
    if (!m_dialog) {
        kThumbnailTrace.Error("No Preview Dialog");
        return kInvalidArgument;
    }
    kThumbnailTrace.Info("Rendering Domain found");
    // The geometry must come before the material: setting it makes a new preview, and a material
    // set earlier would be lost with the old one.
    geometryPath ? m_dialog->SetZPQPath(*geometryPath) : m_dialog->SetSphere();
    m_dialog->SetMaterial(reference.GetImpl());
    thumbnail = m_dialog->GrabImage(width, height);
    return thumbnail ? kOk : kFailed;
}
