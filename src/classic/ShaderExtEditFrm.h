#pragma once

#include "classic/ShaderParameterRecords.h"
#include "host/widgets/dialog/Dialog.h"

/// The parameters of a car-paint or real-time material, one row each: a spinner for a float, an image
/// selector for a texture, a colour slider for a colour. Each change is written into the material at
/// once; `ResetShader` gives back the values found at construction.
///
/// A car-paint material shows only the car-paint effect's own parameters, under the titles of the
/// catalog "VYRRmaShaderExtEditFrm"; a real-time one shows the others under their own names.
class VYRRmaShaderExtEditFrm : public VYRDlgFrame {
public:
    /// The material may be null, or have no shader-file view: the frame stays empty.
    VYRRmaShaderExtEditFrm(VYRDialog* father, VYRIPlasticMaterial* material);
    ~VYRRmaShaderExtEditFrm() override;

    VYRString GetResourceFilename(int level = 0) const override;

    /// Writes the initial value of every parameter that was edited back into the material.
    void ResetShader();
    /// Writes the edited values into the material, and notifies for each.
    void UpdateShader();
    /// The colour's initial value, also on its slider.
    void InitializeColor(int index);
    void UpdateColor2(int index, float r, float g, float b);

    void VYRRmaShaderExtEditFrm_Float(const VYRNotification& notification, int index);
    void VYRRmaShaderExtEditFrm_String(int index);
    void VYRRmaShaderExtEditFrm_Color(const VYRNotification& notification, int index);

private:
    void Build();
    void BuildFloat(int index, int row);
    void BuildString(int index, int row);
    void BuildColor(int index, int row);
    VYRDlgLabel* AddLabel(const char* prefix, int index, int row, const VYRUnicodeString& title);
    void ShowColorHelp(int index);

    ShaderParameterEdits m_edits;
    VYRDlgFrame* m_parameterFrame = nullptr;
    // By the records' indexes; null where a parameter has no row.
    std::vector<VYRDlgSpinner*> m_spinners;
    std::vector<VYRRbaImageDocSelector*> m_selectors;
    std::vector<VYRRbaColorSlider*> m_colorSliders;
};
