/*
 * Hosts one shader-file frame in a container and forwards update, cancel and reset to it. The weak
 * pointer to that frame is set only when a material was given, so on an empty frame the three
 * calls do nothing.
 */
#include "classic/RenderingCustomMaterialFrame.h"

#include "classic/FrameStyles.h"
#include "classic/ShaderExtFrm.h"

using Frame = VYRRmaRenderingCustomMaterialFrame;

Frame::VYRRmaRenderingCustomMaterialFrame(VYRDialog* father, const VYRString& name,
                                          VYRIPlasticMaterial* material, unsigned style)
    : VYRDlgFrame(father, name, style), m_material(material) {
    if (!material)
        return;
    auto* container = new VYRDlgContainer(this, "container", kStyleFill);
    // Car paint gets a width of 500 and any other type 1500. The type is read once, here, so a
    // later change of type does not resize the container.
    container->SetRectDimensions(1, 1, material->GetMaterialType() == VYRMaterialType::CarPaint ? 500 : 1500,
                                 360);
    AttachOnFourSides(container);
    auto* mainFrame = new VYRDlgFrame(container, "mainFrame", kStyleSpread);
    auto* shaderFile = new VYRRmaShaderExtFrm(mainFrame, material, 0);
    m_shaderFileFrame = shaderFile;
    mainFrame->SetHorizontalAttachment(0, kDlgTabStart, {shaderFile});
    mainFrame->SetVerticalAttachment(1, kDlgTabStart, {shaderFile});
}

Frame::~VYRRmaRenderingCustomMaterialFrame() = default;

// Level 0 names this class; level 2 here becomes level 1 in the base.
VYRString Frame::GetResourceFilename(int level) const {
    return level == 0 ? ClassName() : VYRDlgFrame::GetResourceFilename(level - 1);
}

void Frame::UpdateDialog() {
    if (m_shaderFileFrame)
        m_shaderFileFrame->UpdateDialog();
}

void Frame::CancelDialog() {
    if (m_shaderFileFrame)
        m_shaderFileFrame->CancelDialog();
}

void Frame::ResetDialog() {
    if (m_shaderFileFrame)
        m_shaderFileFrame->ResetDialog();
}
