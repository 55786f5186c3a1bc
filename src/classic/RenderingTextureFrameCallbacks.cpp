/*
 * Carries widget values into the material as soon as a widget changes. A callback checks that the
 * material is there or offers the needed interface, reads its widget and writes; most of the paths
 * that change the picture's placement or image then redraw through UpdateVisu. The position, ratio
 * and scale writers share m_sizeFactor, while m_shownDocument remembers the last image so that
 * choosing it again writes nothing.
 */
#include "classic/RenderingTextureFrame.h"

#include "classic/TexturePlacement.h"

namespace {

using Frame = VYRRmaRenderingTextureFrame;

} // namespace

void Frame::AdaptiveSliderCB() {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material))
        m_mapping->WriteDensity(*rendering);
}

void Frame::MappingTypeModifiedCB() {
    if (const auto rendering = VYRQuery<VYRIRenderingMaterial>(m_material))
        m_mapping->WriteType(*rendering);
}

void Frame::WriteFromCheck(const CheckRow& row) {
    if (!m_material)
        return;
    (m_material->*row.set)(row.check->GetState() == kDlgChecked, Notify::Yes);
    UpdateVisu();
}

void Frame::RotationModifyNotificationCB() {
    if (!m_material)
        return;
    m_material->SetRotation(m_rotateWheel->GetValue(), Notify::Yes);
    UpdateVisu();
}

void Frame::BumpModifyNotificationCB() {
    if (const auto texture = VYRQuery<VYRI3DTextureMaterial>(m_material))
        texture->SetBump(static_cast<float>(m_bumpWheel->GetValue()), Notify::Yes);
}

void Frame::TranslationUModifyNotificationCB() {
    if (!m_material)
        return;
    WritePosition(*m_material, kAxisU, m_translateUWheel->GetValue(), m_sizeFactor);
    UpdateVisu();
}

void Frame::TranslationVModifyNotificationCB() {
    if (!m_material)
        return;
    WritePosition(*m_material, kAxisV, m_translateVWheel->GetValue(), m_sizeFactor);
    UpdateVisu();
}

// The redraw hangs on the result: when WriteRatio returns false, UpdateVisu is not called.
void Frame::RatioModifyNotificationCB() {
    if (m_material &&
        WriteRatio(*m_material, m_ratioWheel->GetValue(), m_translateUWheel->GetValue(), m_sizeFactor))
        UpdateVisu();
}

void Frame::ScalingModifyNotificationCB() {
    if (m_material && WriteScale(*m_material, m_scaleWheel->GetValue(), m_translateUWheel->GetValue(),
                                 m_translateVWheel->GetValue(), m_sizeFactor))
        UpdateVisu();
}

void Frame::FileSelectorModifiedCB() {
    if (!m_fileSelector || !m_material)
        return;
    const VYRIPLMDmtDocument_var document = m_fileSelector->GetImage();
    // An equal document only replaces the pointer held, so the material is neither written nor
    // notified. With m_shownDocument null the test fails, and even an empty choice goes on to set
    // the Basic type.
    if (m_shownDocument && m_shownDocument->IsEqual(document)) {
        m_shownDocument = document;
        return;
    }
    m_material->SetMaterialType(document ? VYRMaterialType::Textured : VYRMaterialType::Basic, Notify::Yes);
    m_material->SetTextureImage(document);
    m_shownDocument = document;
    UpdateVisu();
    SetTextureWidgetsSensitivity(document ? kDlgSensitive : kDlgInsensitive);
}
