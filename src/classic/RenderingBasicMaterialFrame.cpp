/*
 * Stacks a lighting frame, a texture frame and a warning label inside a container, and passes
 * Cancel on to the texture frame. The constructor stops early without a material, which leaves the
 * weak pointers empty and makes `CancelDialog` do nothing.
 */
#include "classic/RenderingBasicMaterialFrame.h"

#include "classic/FrameStyles.h"
#include "classic/RenderingLightingFrame.h"
#include "classic/RenderingTextureFrame.h"

using Frame = VYRRmaRenderingBasicMaterialFrame;

Frame::VYRRmaRenderingBasicMaterialFrame(VYRDialog* father, const VYRString& name,
                                         VYRIPlasticMaterial* material, unsigned style)
    : VYRDlgFrame(father, name, style), m_material(material) {
    if (!material)
        return;
    auto* container = new VYRDlgContainer(this, "container", kStyleFill);
    container->SetRectDimensions(1, 1, 500, 360);
    AttachOnFourSides(container);
    auto* mainFrame = new VYRDlgFrame(container, "mainFrame", kStyleSpread);

    auto* lighting = new VYRRmaRenderingLightingFrame(mainFrame, "lightingFrame", 1, material);
    auto* texture = new VYRRmaRenderingTextureFrame(mainFrame, "textureFrame", 0, material);
    auto* warning = new VYRDlgLabel(mainFrame, "warningLabel", 0);
    m_lightingFrame = lighting;
    m_textureFrame = texture;
    // The horizontal attachments 0, 1 and 2 put the three parts one below the other; the single
    // vertical attachment lines up their starts.
    mainFrame->SetHorizontalAttachment(0, kDlgTabStart, {lighting});
    mainFrame->SetHorizontalAttachment(1, kDlgTabStart, {texture});
    mainFrame->SetHorizontalAttachment(2, kDlgTabStart, {warning});
    mainFrame->SetVerticalAttachment(1, kDlgTabStart, {lighting, texture, warning});
}

Frame::~VYRRmaRenderingBasicMaterialFrame() = default;

// Level 0 is this class, and each level above goes to the base with one less: level 1 here is
// level 0 there.
VYRString Frame::GetResourceFilename(int level) const {
    return level == 0 ? ClassName() : VYRDlgFrame::GetResourceFilename(level - 1);
}

void Frame::CancelDialog() {
    if (m_textureFrame)
        m_textureFrame->CancelDialog();
}
