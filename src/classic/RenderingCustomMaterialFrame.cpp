#include "classic/RenderingCustomMaterialFrame.h"

#if __has_include("classic/ShaderExtFrm.h")
#include "classic/ShaderExtFrm.h"
#define HAS_SHADER_FILE_FRAME 1
#endif

using Frame = VYRRmaRenderingCustomMaterialFrame;

Frame::VYRRmaRenderingCustomMaterialFrame(VYRDialog* father, const VYRString& name,
                                          VYRIPlasticMaterial* material, unsigned style)
    : VYRDlgFrame(father, name, style), m_material(material) {
    if (!material)
        return;
    auto* container = new VYRDlgContainer(this, "container", 0xc0000);
    container->SetRectDimensions(1, 1, material->GetMaterialType() == VYRMaterialType::CarPaint ? 500 : 1500,
                                 360);
    AttachOnFourSides(container);
    [[maybe_unused]] auto* mainFrame = new VYRDlgFrame(container, "mainFrame", 0x80000);
#ifdef HAS_SHADER_FILE_FRAME
    auto* shaderFile = new VYRRmaShaderExtFrm(mainFrame, material, 0);
    m_shaderFileFrame = shaderFile;
    mainFrame->SetHorizontalAttachment(0, kDlgTabStart, {shaderFile});
    mainFrame->SetVerticalAttachment(1, kDlgTabStart, {shaderFile});
#endif
}

Frame::~VYRRmaRenderingCustomMaterialFrame() = default;

VYRString Frame::GetResourceFilename(int level) const {
    return level == 0 ? ClassName() : VYRDlgFrame::GetResourceFilename(level - 1);
}

void Frame::UpdateDialog() {
#ifdef HAS_SHADER_FILE_FRAME
    if (m_shaderFileFrame)
        m_shaderFileFrame->UpdateDialog();
#endif
}

void Frame::CancelDialog() {
#ifdef HAS_SHADER_FILE_FRAME
    if (m_shaderFileFrame)
        m_shaderFileFrame->CancelDialog();
#endif
}
