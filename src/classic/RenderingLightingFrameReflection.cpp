/*
 * Opens the reflectivity dialog on the material and keeps the thumbnail on the reflection button
 * in step with the material's image. OK, Cancel and closing the window all destroy the dialog and
 * release the button, but only OK redraws the thumbnail. The button goes bare when there is no
 * image or when the image cannot be found, loaded or scaled.
 */
#include "classic/RenderingLightingFrame.h"

#include "host/imaging/ImageServices.h"
#include "host/widgets/dialog/Reflectivity.h"

namespace {

using Frame = VYRRmaRenderingLightingFrame;

constexpr unsigned kReflectivityDialogStyle = 0x2040200;
constexpr VYRSize kThumbnailSize{20, 20};

} // namespace

void Frame::ReflectionCustomEditCB() {
    kTrace.Print(4, "(VYRRmaRenderingLightingFrame::ReflectionCustomEditCB)\n");
    auto* dialog = new VYRRmaReflectivityDlg(this, m_material, kReflectivityDialogStyle, 1);
    AddAnalyseNotificationCB(dialog, VYRDlgDialog::GetDiaOKNotification(),
                             {this, &Self::OnReflectivityDiaOKNotification});
    AddAnalyseNotificationCB(dialog, VYRDlgDialog::GetDiaCANCELNotification(),
                             {this, &Self::OnReflectivityDiaCLOSENotification});
    AddAnalyseNotificationCB(dialog, VYRDlgWindow::GetWindCloseNotification(),
                             {this, &Self::OnReflectivityDiaCLOSENotification});
    dialog->SetVisibility(kDlgShow);
}

void Frame::OnReflectivityDiaOKNotification(const VYRNotification& notification) {
    kTrace.Print(5, "(VYRRmaRenderingLightingFrame::OnReflectivityDiaOKNotification)\n");
    CloseReflectivityDialog(notification);
    // The image is read from the material, not from the dialog; a material without one passes an
    // empty name, which clears the thumbnail.
    ReflectivityButtonPreviewUpdate(m_material->GetReflectionImage() ? m_material->GetReflectionImageName()
                                                                     : VYRUnicodeString());
}

void Frame::OnReflectivityDiaCLOSENotification(const VYRNotification& notification) {
    kTrace.Print(5, "(VYRRmaRenderingLightingFrame::OnReflectivityDiaCLOSENotification)\n");
    CloseReflectivityDialog(notification);
}

// Takes the dialog from the sender, because the frame keeps no pointer to it.
void Frame::CloseReflectivityDialog(const VYRNotification& notification) {
    if (auto* dialog = dynamic_cast<VYRCommand*>(notification.GetSender()))
        dialog->RequestDelayedDestruction();
    m_reflectionButton->SetState(kDlgUnchecked, kDlgSilent);
}

void Frame::ReflectivityButtonPreviewUpdate(VYRUnicodeString name) {
    kTrace.Print(5, "(VYRRmaRenderingLightingFrame::ReflectivityButtonPreviewUpdate)\n");
    if (name.empty()) {
        kTrace.Print(5, "(VYRRmaRenderingLightingFrame::ReflectivityButtonPreviewUpdate) no image\n");
        RemoveReflectionThumbnail();
        return;
    }
    // The search starts from the material's own image name. The parameter decides only whether to
    // search, then receives the full path that the image is loaded from, which is why it is taken
    // by value.
    const VYRPixelImage_var image =
        VYRRbaImageServices::FindImageInPaths(1, m_material->GetReflectionImageName(), name, nullptr) ==
                VYRRbaImageServices::kImageFound
            ? VYRRbaImageServices::CreatePixelImageFromFullPath(name, {})
            : nullptr;
    const VYRPixelImage_var thumbnail =
        image ? image->CreateZoomedImage(kThumbnailSize, VYRZoomMode::Fast) : nullptr;
    // One test covers each failure above: a failed search or load leaves the image null, and a
    // null image leaves the thumbnail null.
    if (!thumbnail) {
        RemoveReflectionThumbnail();
        return;
    }
    const auto rep = VYRMake<VYR2DImagePixelRep>(thumbnail.Get(), 1, 1, 0, 0, 0, 0);
    rep->SetControllerId(nullptr);
    m_reflectionButton->SetBackgroundRep(rep.Get(), 1);
}

void Frame::RemoveReflectionThumbnail() { m_reflectionButton->SetBackgroundRep(nullptr, 1); }
