#pragma once

#include "host/model/Materials.h"
#include "host/widgets/dialog/Dialog.h"

/// The choice of a texture's mapping that the texture, procedural and shader-file frames share: the
/// label "mappingTypeLabel", the icon box "iconBox" with a button for each mapping type, whose index is
/// the type's code, and the slider "manualMappingSlider" of the density of a manual adaptive mapping,
/// shown only for that mapping. Like every widget of a frame, they take their texts from the catalog of
/// the frame that holds them.
///
/// The box routes nothing to the material by itself: the holding frame wires its own callbacks to the
/// icon box's selection and the slider's drag, and they call `WriteType` and `WriteDensity`.
class MappingBox {
public:
    /// Makes the widgets in `frame`, in the order label, icon box with its buttons, slider. The buttons
    /// are those of the mapping types 0 to 5, and of the UV mapping when `withUV`.
    explicit MappingBox(VYRDlgFrame* frame, bool withUV = false);

    /// Puts the three widgets side by side in row 0 of the frame's grid, columns 0 to 2.
    void PlaceInRow(unsigned justification) const;

    VYRDlgLabel* Label() const { return m_label; }
    VYRDlgIconBox* IconBox() const { return m_iconBox; }
    VYRDlgSlider* Slider() const { return m_slider; }

    /// Shows the material's mapping type and, for a manual mapping, its density, notifying nobody. The
    /// slider shows the default density for a coefficient outside its range.
    void Show(const VYRIRenderingMaterial& material) const;
    /// Writes the type chosen in the icon box, and shows the slider for a manual mapping only. Does
    /// nothing while no button is selected.
    void WriteType(VYRIRenderingMaterial& material) const;
    /// Writes the slider's density, toward zero, while the material's mapping is manual; else nothing.
    void WriteDensity(VYRIRenderingMaterial& material) const;
    /// The icon box and the slider become `kDlgSensitive` or `kDlgInsensitive`; the label stays.
    void SetSensitivity(int sensitivity) const;

private:
    void ShowSliderFor(VYRMappingType type) const;

    VYRDlgLabel* m_label;
    VYRDlgIconBox* m_iconBox;
    VYRDlgSlider* m_slider;
};
