#pragma once

#include "common/Module.h"
#include "host/model/Materials.h"
#include "host/widgets/dialog/Dialog.h"

#include <functional>
#include <memory>
#include <vector>

class MappingBox;
struct ProceduralRecord;
struct TextureTypeSpec;
enum class NoiseSlider;
enum class PatternSpinner;

/// The classic editor of a material with a procedural texture, Marble to Chessboard: the texture type,
/// the mapping, the lighting, the colour ramp and the noise or pattern values of the type, the bump, and
/// the scaling, rotation and translation of the pattern. Each change is written into the material at
/// once, with notification and without the rendering lock. Sibling modules build it too.
///
/// Its concerns are in RenderingProceduralMaterialFrame.cpp (widgets and filling) and the files beside
/// it whose names end in Types (the ramp and sub-frame of each type) and Callbacks (writes and cancel).
class RMA_EXPORT VYRRmaRenderingProceduralMaterialFrame : public VYRDlgFrame {
public:
    /// Builds and fills the frame, always named "VYRRmaText3DFrm", for a texture type from 2 to 6. With a
    /// null material it stays empty; with another type the widgets are built and left empty. The frame
    /// holds a reference to the material until it is destroyed.
    VYRRmaRenderingProceduralMaterialFrame(VYRDialog* father, VYRIPlasticMaterial* material, int textureType,
                                           unsigned long style);
    ~VYRRmaRenderingProceduralMaterialFrame() override;

    VYRString GetResourceFilename(int level = 0) const override;

    /// Writes back, without notification, every procedural value that the frame read when it was filled
    /// and that the material no longer holds, the cursor positions as they were before the ramp spread
    /// them; then, when it wrote any, tells the display once. A frame that read nothing writes nothing.
    /// The material type, the texture scales and the mapping are the editor dialog's to restore.
    void CancelDialog();

private:
    using Self = VYRRmaRenderingProceduralMaterialFrame;
    using Callback = void (Self::*)();
    /// One that reads which widget sent the notification.
    using SenderCallback = void (Self::*)(const VYRNotification&);

    // Widgets and filling.
    void Build();
    void BuildTexture(VYRDlgFrame* procedural);
    void BuildTransform();
    void Init();
    /// The widgets of the type's sub-frame, and those that exist of them only.
    void ShowValues(const ProceduralRecord& values) const;
    void UpdateVisu();

    // The ramp and sub-frame of each type.
    /// Replaces the ramp and the sub-frame by those of `type`; another type than 2 to 6 leaves none.
    void UpdateTextureDialog(VYRMaterialType type);
    /// The ramp and the sub-frame of each type; all four are `BuildTypeFrame` with their type's table.
    void BuildMarbleFrm();
    /// `type` is `VYRMaterialType::Vein` or `VYRMaterialType::AlternateVein`.
    void BuildVeinFrm(VYRMaterialType type);
    void BuildRockFrm();
    void BuildChessboardFrm();
    void BuildTypeFrame(VYRMaterialType type);
    void BuildRamp(const TextureTypeSpec& spec);
    void BuildTypeRows(const TextureTypeSpec& spec);
    void AddNoiseSliderRow(int row, int index);
    void AddPatternSpinnerRow(int row, int index);
    /// Spreads the material's cursor positions from 0 to 1, with notification.
    void CheckVeinCursorCoefs();

    // Writes and cancel.
    /// Runs `write` on the material's procedural values, then refreshes the manipulators if `refresh`.
    /// Does nothing without a material that has them.
    void WriteTexture(const std::function<void(VYRI3DTextureMaterial&)>& write, bool refresh = true);
    double NoiseValue(NoiseSlider slider) const;
    /// A value of a group of spinners takes, in single precision and times `factor`, the number of the
    /// spinner that sent the notification; the others keep what is stored, which their spinner may show
    /// brought into its range. Nothing is written for a notification from none of them.
    void WriteGroupMember(const std::array<VYRDlgSpinner*, 3>& spinners, const VYRNotification& notification,
                          VYRMathVector (VYRI3DTextureMaterial::*get)() const,
                          void (VYRI3DTextureMaterial::*set)(VYRMathVector, Notify), double factor = 1);
    /// The same for the width and the height of the tiles or of the mortar.
    void WriteExtentMember(PatternSpinner width, const VYRNotification& notification,
                           VYRExtent (VYRI3DTextureMaterial::*get)() const,
                           void (VYRI3DTextureMaterial::*set)(VYRExtent, Notify));

    void AmplitudeModifyNotificationCB();
    void OctaveModifyNotificationCB();
    void LacunarityModifyNotificationCB();
    void GainModifyNotificationCB();
    void FilterWidthModifyNotificationCB();
    void BumpModifyNotificationCB();
    void TileModifyNotificationCB(const VYRNotification& notification);
    void MortarModifyNotificationCB(const VYRNotification& notification);
    void DecalModifyNotificationCB(const VYRNotification& notification);
    void ScalingModifyNotificationCB(const VYRNotification& notification);
    void RotationModifyNotificationCB(const VYRNotification& notification);
    void TranslationModifyNotificationCB(const VYRNotification& notification);
    void TurbulenceModifyCB();
    void TextureTypeModifiedCB();
    void MappingTypeModifiedCB();
    void AdaptiveSliderCB();
    void ColorChooserEventModifiedCB(const VYRNotification& notification);

    // The dialog tree owns the widgets; the frame points to them, null until they are built.
    VYRRbaColorRamp* m_ramp = nullptr;
    VYRDlgFrame* m_proceduralFrame = nullptr;
    VYRDlgFrame* m_mappingFrame = nullptr;
    VYRDlgFrame* m_typeFrame = nullptr;
    VYRDlgFrame* m_textureFrame = nullptr;
    VYRDlgFrame* m_colorChooserFrame = nullptr;
    VYRDlgFrame* m_noiseFrame = nullptr;
    VYRDlgFrame* m_transformFrame = nullptr;
    VYRDlgFrame* m_bumpFrame = nullptr;
    /// The sub-frame of the current type.
    VYRDlgFrame* m_typeSubFrame = nullptr;
    std::unique_ptr<MappingBox> m_mapping;
    VYRDlgCombo* m_typeCombo = nullptr;
    /// Those of the current type's sub-frame; null where it has none.
    std::vector<VYRRbaScalarSlider*> m_noiseSliders;
    std::vector<VYRDlgSpinner*> m_patternSpinners;
    VYRDlgCheckButton* m_turbulenceCheck = nullptr;
    VYRRbaScalarSlider* m_bumpSlider = nullptr;
    /// x, y and z.
    std::array<VYRDlgSpinner*, 3> m_scaling{}, m_rotation{}, m_translation{};

    VYRIPlasticMaterial_var m_material;
    /// What Init read, and Cancel writes back; null when it read nothing.
    std::unique_ptr<const ProceduralRecord> m_saved;
    /// The line of each type of `kProceduralTypeLines` in the type combo; -1 until Init fills it.
    std::vector<int> m_comboLines;
    /// The line that the type callback read last; -1 until then.
    int m_selectedLine = -1;
    int m_textureType;
    VYRCallbackId m_rampSubscription = 0;
};
