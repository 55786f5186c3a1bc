/*
 * Draws pictures of a material in a viewer with a fixed environment. The steps have an order:
 * Attach puts a new preview with its geometry before the camera, SetMaterial gives that preview
 * the material and announces it, and GrabImage draws the view large and scales it down. All three
 * work on the one current preview; without it SetMaterial does nothing and GrabImage gives null.
 */
#include "preview/ThumbnailDialog.h"

#include "common/Materials.h"

#include <limits>

namespace {

/// A thumbnail is drawn this many times as wide and high, and scaled down.
constexpr int kOversampling = 4;
constexpr double kViewAngle = 9.09;
/// A window without buttons; the frame and the viewer fill what holds them.
constexpr unsigned kDialogStyle = 0x104000, kFillStyle = 0xc0000;
/// The frame's widgets side by side.
constexpr int kSideBySide = 1;

// The vectors of the lights and lamps have length 1, as in 0.25 + 0.25 + 0.5 for the first lamp's
// squares. Keep this when changing one.
VYRVisInfiniteEnvironment Studio() {
    return {.name = "ThumbnailEnvIBL",
            .globalIllumination = {153, 153, 153},
            .specularMap = "studio_white_design_Specular_Map.dds",
            .diffuseMap = "studio_white_design_Diffuse_Map.dds",
            .lights = {{{0, 0, -1}, 0.16f, 0.72f, 0.81f}},
            .minerLamps = {{{0.5, -0.5, -0.707107}, 0.52f, 0.72f, 0.81f},
                           {{-0.683012, -0.183015, -0.707107}, 0.26f, 0.72f, 0.81f},
                           {{0.5, -0.5, 0.707107}, 0.26f, 0.72f, 0.81f}},
            .skyTop = {250, 250, 250},
            .skyBottom = {235, 235, 235},
            .groundPlane = {{.height = 0,
                             .color = {230, 230, 230},
                             .gridColor = {127, 127, 127},
                             .shadowColor = {0, 0, 0, 210}}}};
}

} // namespace

// The viewer takes the frame as its parent, so m_previewFrame must stay declared before m_viewer:
// members are initialised in the order of declaration.
VYRRmaThumbnailDialog::VYRRmaThumbnailDialog()
    : VYRDlgDialog(nullptr, "VYRRmaThumbnailDialogCore", kDialogStyle),
      m_previewFrame(new VYRDlgFrame(this, "previewFrame", kFillStyle)),
      m_viewer(new VYRNavigation3DViewer(m_previewFrame, "viewer", {650, 400})) {
    m_viewer->SetInfiniteEnvironment(Studio());
    m_previewFrame->AttachOnFourSides(m_viewer);
    m_previewFrame->SetDefaultOrientation(kSideBySide);
}

void VYRRmaThumbnailDialog::Attach(VYRDisplayMode mode, const VYRUnicodeString& path) {
    if (m_preview)
        kThumbnailTrace.Info("Removed previous path element : %s", m_preview->IsShown() ? "OK" : "KO");
    // The earlier preview is destroyed before the new one is constructed. Its material is not
    // carried over, so SetMaterial has to follow each change of geometry.
    m_preview.emplace(m_viewer->GetMain3DViewpoint(), mode, path);
    kThumbnailTrace.Info("Added new path element : %s", m_preview->IsShown() ? "OK" : "KO");
    // From the studio's own camera each time, so that no thumbnail is framed from where the last one was.
    m_viewer->GetMain3DViewpoint()->SetCamera(StudioCamera(kViewAngle));
    m_viewer->Reframe();
}

void VYRRmaThumbnailDialog::SetMaterial(VYRBaseUnknown* material) {
    if (!m_preview)
        return;
    VYRIPreviewSupport* preview = m_preview->Support();
    preview->SetMaterial(material);
    kThumbnailTrace.Info("VYRIPreviewSupport updated");
    // Setting the material only subscribes the preview to later changes and sends nothing itself,
    // so the modification is announced here.
    DispatchOn(preview, VYRModify(preview->GetImpl()));
    kThumbnailTrace.Info("VYRRmaRenderingPreview notified { type = VYRModify }");
}

VYRPixelImage_var VYRRmaThumbnailDialog::GrabImage(unsigned width, unsigned height) {
    if (!m_preview || !m_preview->IsShown())
        return nullptr;
    // Tested before the multiplication, so that neither side can overflow an int. With 32 bits the
    // longest side allowed is 2147483647 / 4, rounded down to 536870911.
    if (std::max(width, height) > std::numeric_limits<int>::max() / kOversampling) {
        kThumbnailTrace.Error("Could not create buffer image");
        return nullptr;
    }
    const VYRSize size{static_cast<int>(width), static_cast<int>(height)};
    // A 100 x 50 thumbnail is drawn at 400 x 200, so 16 drawn pixels stand behind each final one,
    // which smooths the edges.
    const auto large = m_viewer->Draw({size.width * kOversampling, size.height * kOversampling});
    if (!large)
        kThumbnailTrace.Error("Could not create support for pixel image");
    return large ? large->CreateZoomedImage(size, VYRZoomMode::Smooth) : nullptr;
}
