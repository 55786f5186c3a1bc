#pragma once

#include "classic/MappingBox.h"
#include "common/Module.h"

/// The classic frame of a basic material's texture: its image, the mapping, repeat and flip along U and
/// V, and on wheels the scale, the ratio of U to V, the position along U and V, the rotation and the
/// bump. Every change is written into the material at once, with notification and without the
/// rendering lock; most then redraw the mapping manipulators of the current editor.
///
/// It fills its widgets once, when it is built, and saves what `CancelDialog` writes back. Its
/// callbacks are in RenderingTextureFrameCallbacks.cpp.
class VYRRmaRenderingTextureFrame : public VYRDlgFrame {
    RMA_CLASS(VYRRmaRenderingTextureFrame, VYRDlgFrame)
    /// The frame is always named "VYRRmaRenderingTextureFrame". With a null material it stays empty
    /// and every operation does nothing.
    VYRRmaRenderingTextureFrame(VYRDialog* father, const VYRString& name, unsigned style,
                                VYRIPlasticMaterial* material);
    ~VYRRmaRenderingTextureFrame() override;

    VYRString GetResourceFilename(int level = 0) const override;
    /// Writes back, with notification, the image, the type, repeat, flip, scales, translations,
    /// rotation and bump of the time the frame was filled. The mapping is the editor dialog's to restore.
    /// An image that has not changed is not written, so that a link that cannot be resolved stays.
    void CancelDialog();
    /// Redraws the mapping manipulators of the current editor.
    void UpdateVisu();

private:
    using Self = VYRRmaRenderingTextureFrame;
    using Material = VYRIPlasticMaterial;
    using Callback = void (Self::*)();

    struct CheckRow {
        bool (Material::*get)() const;
        void (Material::*set)(bool, Notify);
        VYRDlgCheckButton* check = nullptr;
    };
    /// What a wheel is built from. Its label is named after the `label`.
    struct WheelSpec {
        const char* label;
        const char* name;
        unsigned style;
        double minimum, maximum, step;
        int precision;
        int unit;
        Callback callback;
    };
    /// What the frame was filled with, and Cancel writes back.
    struct Saved {
        VYRIPLMDmtDocument_var document;
        /// Only a basic or textured type is saved.
        std::optional<VYRMaterialType> type;
        bool repeatU = false, repeatV = false, flipU = false, flipV = false;
        double scaleU = 1, scaleV = 1, translationU = 0, translationV = 0, rotation = 0;
        std::optional<double> bump;
    };

    // Construction and filling.
    void Build();
    void Init();
    VYRDlgLabel* AddLabel(VYRDlgFrame* frame, const VYRString& name, const char* title = nullptr);
    VYRRbaScalarWheel* AddWheel(const WheelSpec& spec, int line);
    void AddCheck(VYRDlgFrame* frame, CheckRow& row, const VYRString& name, Callback callback, int column);
    /// The widgets that work on an image, which are usable only while there is one.
    void SetTextureWidgetsSensitivity(int sensitivity) const;
    void ShowPlacement() const;

    // The callbacks.
    void WriteFromCheck(const CheckRow& row);
    void AdaptiveSliderCB();
    void MappingTypeModifiedCB();
    void RepeatUModifiedCB() { WriteFromCheck(m_repeatU); }
    void RepeatVModifiedCB() { WriteFromCheck(m_repeatV); }
    void FlipUModifiedCB() { WriteFromCheck(m_flipU); }
    void FlipVModifiedCB() { WriteFromCheck(m_flipV); }
    void RotationModifyNotificationCB();
    void BumpModifyNotificationCB();
    void TranslationUModifyNotificationCB();
    void TranslationVModifyNotificationCB();
    void RatioModifyNotificationCB();
    void ScalingModifyNotificationCB();
    void FileSelectorModifiedCB();

    VYRIPlasticMaterial_var m_material;
    /// The image that the file selector holds now.
    VYRIPLMDmtDocument_var m_shownDocument;
    VYRDlgFrame *m_textureFrame = nullptr, *m_mappingFrame = nullptr;
    std::optional<MappingBox> m_mapping;
    CheckRow m_repeatU{&Material::GetRepeatU, &Material::SetRepeatU};
    CheckRow m_repeatV{&Material::GetRepeatV, &Material::SetRepeatV};
    CheckRow m_flipU{&Material::GetFlipU, &Material::SetFlipU};
    CheckRow m_flipV{&Material::GetFlipV, &Material::SetFlipV};
    VYRRbaImageDocSelector* m_fileSelector = nullptr;
    VYRRbaScalarWheel *m_scaleWheel = nullptr, *m_ratioWheel = nullptr, *m_translateUWheel = nullptr,
                      *m_translateVWheel = nullptr, *m_rotateWheel = nullptr, *m_bumpWheel = nullptr;
    Saved m_saved;
    /// What older data scale their texture by, in place of a texture size; 1 for newer data.
    double m_sizeFactor = 1;
};
