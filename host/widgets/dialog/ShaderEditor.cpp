/*
 * Edits a shader through a grid of controls, one row for each parameter whose type it knows. Data
 * runs both ways: a control's notification writes its parameter at once, and a closure kept for
 * the control reads the parameter back when the values must be shown again. Around this frame, the
 * dialog editor copies the parameters' values at the first build, writes them back on cancel and
 * drops the copy on close. It refers to the frame weakly, because the father owns it. The class is
 * registered at the end as a data extension of the shader's class.
 */
#include "host/widgets/dialog/ShaderEditor.h"

#include "host/core/Dictionary.h"
#include "host/model/Shader.h"
#include "host/widgets/dialog/RenderingControls.h"

#include <cmath>

namespace {

constexpr unsigned kLabelCell = kDlgLeft | kDlgTop | kDlgBottom;
constexpr unsigned kControlCell = kDlgLeft | kDlgRight | kDlgTop | kDlgBottom;
/// A field or a box keeps its own width.
constexpr unsigned kFieldCell = kDlgLeft | kDlgTop | kDlgBottom;

/// A number's range for the editor: ends that are finite and in order.
VYRFloatRange Usable(VYRFloatRange range) {
    // Equal ends fail too: a range from 2 to 2 comes out as 0 to 1 in steps of 0.01.
    if (!std::isfinite(range.minimum) || !std::isfinite(range.maximum) || range.maximum <= range.minimum)
        return {0, 1, 0.01f};
    // The step is judged apart from the ends, so good ends outlive a bad step: 0 to 50 with a step
    // of 0 gets a step of 0.5.
    if (!std::isfinite(range.step) || range.step <= 0)
        range.step = (range.maximum - range.minimum) / 100;
    return range;
}

// Gives nothing when the parameter holds another type than `T`, which lets the callers leave a
// control as it is. The value is kept in a local because `std::get_if` points into it; what is
// returned is a copy.
template <class T> std::optional<T> ValueOf(const VYRIRshParameter& parameter) {
    const VYRRshValue value = parameter.GetValue();
    const T* held = std::get_if<T>(&value);
    return held ? std::optional<T>(*held) : std::nullopt;
}

/// One row for each parameter, in the shader's order: its title, then a control that writes it at once.
/// The controls carry the parameters' names.
class ParameterFrame : public VYRDlgFrame {
public:
    ParameterFrame(VYRDialog* father, const VYRIRshShader& shader)
        : VYRDlgFrame(father, "ShaderParameters", 0) {
        SetGridColumnResizable(1);
        // Elements that don't answer as a parameter are passed over.
        for (const auto& element : shader.GetParameterList())
            if (const auto parameter = VYRQuery<VYRIRshParameter>(element))
                AddRow(parameter, element);
        // The rows are made without values; this first reading fills them once all the controls
        // exist.
        ShowValues();
    }

    /// Shows the parameters' values as they now are, telling nobody.
    void ShowValues() {
        for (const auto& row : m_rows)
            row.show();
    }

private:
    struct Row {
        // It captures its control as a plain pointer, so a row must not be used after the frame
        // that is the control's father.
        std::function<void()> show;
    };

    void AddRow(const VYRIRshParameter_var& parameter, const VYRBaseUnknown_var& element) {
        const VYRString name = parameter->GetName(), type = parameter->GetType();
        VYRDialog* control = nullptr;
        if (type == kScalarType)
            control = AddScalar(parameter);
        else if (type == kIntegerType)
            control = AddInteger(parameter);
        else if (type == kBooleanType)
            control = AddBoolean(parameter);
        else if (type == kColorType)
            control = AddColor(parameter);
        else if (type == kVectorType)
            control = AddVector(parameter);
        else if (type == kTextureType)
            control = AddTexture(parameter);
        // A type with no control leaves before `m_row` moves, so the grid has no empty line for
        // it.
        if (!control)
            return;
        auto* label = new VYRDlgLabel(this, name + "Label");
        const auto alias = VYRQuery<VYRIAlias>(element);
        // The alias is only a title. The controls are still named after `GetName`, so a change of
        // alias doesn't change how they are found.
        label->SetTitle(alias && !alias->GetAlias().empty() ? alias->GetAlias() : name);
        label->SetGridConstraints(m_row, 0, 1, 1, kLabelCell);
        const bool keepsItsWidth = type == kIntegerType || type == kBooleanType;
        control->SetGridConstraints(m_row, 1, 1, 1, keepsItsWidth ? kFieldCell : kControlCell);
        ++m_row;
    }

    VYRDialog* AddScalar(const VYRIRshParameter_var& parameter) {
        const VYRFloatRange range = Usable(parameter->GetRange());
        auto* slider = new VYRRbaScalarSlider(this, parameter->GetName(), 130, 16, 0);
        slider->SetMinMaxStep(range.minimum, range.maximum, range.step);
        slider->SetFormat("%.3f");
        slider->SetVisibleTextWidth(5);
        // One closure serves both notifications, so the shader follows the slider during a drag
        // and not just at its end. The cast gives the parameter a `float`, the type that the row
        // reads back.
        const auto write = [parameter, slider] {
            parameter->SetValue(static_cast<float>(slider->GetValue()));
        };
        AddAnalyseNotificationCB(slider, VYRRbaScalarSlider::Modify, write);
        AddAnalyseNotificationCB(slider, VYRRbaScalarSlider::Drag, write);
        m_rows.push_back({[parameter, slider] {
            if (const auto value = ValueOf<float>(*parameter))
                slider->SetValue(*value);
        }});
        return slider;
    }

    VYRDialog* AddInteger(const VYRIRshParameter_var& parameter) {
        const VYRFloatRange range = Usable(parameter->GetRange());
        auto* spinner = new VYRDlgSpinner(this, parameter->GetName(), 0);
        // The ends are rounded inwards, to whole numbers that the range contains: 0.5 to 3.7 lets
        // the spinner run from 1 to 3.
        spinner->SetMinMaxStep(std::ceil(range.minimum), std::floor(range.maximum), 1);
        spinner->SetPrecision(0);
        spinner->SetVisibleTextWidth(5);
        AddAnalyseNotificationCB(spinner, VYRDlgSpinner::SpinnerModify, [parameter, spinner] {
            // Rounding comes before the cast, which would cut the fraction off: 2.9999 is written
            // as 3, not 2.
            parameter->SetValue(static_cast<int>(std::lround(spinner->GetValue())));
        });
        m_rows.push_back({[parameter, spinner] {
            if (const auto value = ValueOf<int>(*parameter))
                spinner->SetValue(*value);
        }});
        return spinner;
    }

    VYRDialog* AddBoolean(const VYRIRshParameter_var& parameter) {
        auto* check = new VYRDlgCheckButton(this, parameter->GetName(), 0);
        check->SetTitle({});
        AddAnalyseNotificationCB(check, VYRDlgCheckButton::ChkBModify, [parameter, check] {
            // The state is written as a `std::uint8_t`, 1 or 0, since the row below asks for
            // exactly that type and would ignore another one.
            parameter->SetValue(std::uint8_t{check->GetState() == kDlgChecked});
        });
        m_rows.push_back({[parameter, check] {
            if (const auto value = ValueOf<std::uint8_t>(*parameter))
                check->SetState(*value ? kDlgChecked : kDlgUnchecked);
        }});
        return check;
    }

    VYRDialog* AddColor(const VYRIRshParameter_var& parameter) {
        auto* slider = new VYRRbaColorSlider(this, parameter->GetName(), 100, 16, 0);
        slider->SetFormat("%.3f");
        slider->SetVisibleTextWidth(5);
        const auto write = [parameter, slider] {
            // The slider knows three components, so the fourth is taken from the present value.
            // With {0.2, 0.4, 0.6, 0.5} held, picking pure red writes {1, 0, 0, 0.5}; with no such
            // value held, the fourth is 1.
            const auto old = ValueOf<VYRFloat4>(*parameter);
            float r = 0, g = 0, b = 0;
            slider->GetCurrentColor(r, g, b);
            parameter->SetValue(VYRFloat4{r, g, b, old ? (*old)[3] : 1.f});
        };
        AddAnalyseNotificationCB(slider, VYRRbaColorSlider::Modify, write);
        AddAnalyseNotificationCB(slider, VYRRbaColorSlider::Drag, write);
        m_rows.push_back({[parameter, slider] {
            if (const auto value = ValueOf<VYRFloat4>(*parameter))
                slider->SetCurrentColor((*value)[0], (*value)[1], (*value)[2]);
        }});
        return slider;
    }

    /// A direction: three numbers from -1 to 1 side by side.
    VYRDialog* AddVector(const VYRIRshParameter_var& parameter) {
        // The inner frame takes the parameter's name and each spinner adds one letter to it:
        // `Light` holds `LightX`, `LightY` and `LightZ`.
        auto* fields = new VYRDlgFrame(this, parameter->GetName(), 0);
        for (int axis = 0; axis < 3; ++axis) {
            auto* spinner = new VYRDlgSpinner(fields, parameter->GetName() + "XYZ"[axis], 0);
            spinner->SetMinMaxStep(-1, 1, 0.1);
            spinner->SetPrecision(3);
            spinner->SetVisibleTextWidth(4);
            spinner->SetGridConstraints(0, axis, 1, 1, kControlCell);
            AddAnalyseNotificationCB(spinner, VYRDlgSpinner::SpinnerModify, [parameter, spinner, axis] {
                // The whole vector is read afresh and one component replaced, so the other two and
                // the fourth stay as the parameter has them. Setting X to 0.5 turns {0, 0, 1, 0}
                // into {0.5, 0, 1, 0}.
                VYRFloat4 direction = ValueOf<VYRFloat4>(*parameter).value_or(VYRFloat4{});
                direction[axis] = static_cast<float>(spinner->GetValue());
                parameter->SetValue(direction);
            });
            m_rows.push_back({[parameter, spinner, axis] {
                if (const auto value = ValueOf<VYRFloat4>(*parameter))
                    spinner->SetValue((*value)[axis]);
            }});
        }
        return fields;
    }

    VYRDialog* AddTexture(const VYRIRshParameter_var& parameter) {
        auto* selector = new VYRRbaImageDocSelector(this, parameter->GetName(), 1, 0);
        selector->SetVisibleTextWidth(16);
        AddAnalyseNotificationCB(selector, VYRRbaImageDocSelector::EditModify, [parameter, selector] {
            // The image is wrapped as a `VYRBaseUnknown_var` because that is the type under which
            // the row looks it up; the row then queries it for the document interface that the
            // selector takes.
            parameter->SetValue(VYRBaseUnknown_var(selector->GetImage()));
        });
        m_rows.push_back({[parameter, selector] {
            if (const auto value = ValueOf<VYRBaseUnknown_var>(*parameter))
                selector->SetImage(VYRQuery<VYRIPLMDmtDocument>(*value));
        }});
        return selector;
    }

    // Counts closures, not grid lines: a vector adds three entries here but moves `m_row` by one.
    // The two must not be used as indices of each other.
    std::vector<Row> m_rows;
    int m_row = 0;
};

/// A shader's own classic editor. It lives as long as its shader, and keeps from the first build of an
/// edition to its end the values that Cancel gives back.
class ShaderDialogEditor : public VYRIRshShaderEditorDialog {
public:
    VYRDlgFrame* BuildDialog(VYRDialog* father) override {
        // The shader is reached through the editor's own interfaces, as the editor extends it;
        // without one there is nothing to build.
        const auto* shader = QueryInterface<VYRIRshShader>();
        if (!shader || !father)
            return nullptr;
        // Only the first build of an edition saves. If a value was 0.3 then, is edited to 0.7 and
        // the dialog is rebuilt, Cancel still gives back 0.3.
        if (!m_saved)
            Save(*shader);
        auto* frame = new ParameterFrame(father, *shader);
        m_frame = frame;
        return frame;
    }

    void UpdateDialog() override {
        // The frame may have gone with its father, in which case there is nothing to refresh.
        if (ParameterFrame* frame = m_frame)
            frame->ShowValues();
    }

    void CancelDialog() override {
        if (!m_saved)
            return;
        // This covers the parameters that got no control as well, since `Save` doesn't look at
        // their type. The saved values stay until `CloseDialog`, so cancelling doesn't by itself
        // end the edition.
        for (const auto& [parameter, value] : *m_saved)
            parameter->SetValue(value);
        UpdateDialog();
    }

    void CloseDialog() override {
        m_saved.reset();
        m_frame = nullptr;
    }

    void ResetDialog() override { m_frame = nullptr; }

private:
    void Save(const VYRIRshShader& shader) {
        // The optional is filled before the loop, so a shader without parameters also counts as
        // saved, with an empty list.
        m_saved.emplace();
        for (const auto& element : shader.GetParameterList())
            if (const auto parameter = VYRQuery<VYRIRshParameter>(element))
                m_saved->emplace_back(parameter, parameter->GetValue());
    }

    // Having a value, even an empty list, is what marks an edition as running.
    std::optional<std::vector<std::pair<VYRIRshParameter_var, VYRRshValue>>> m_saved;
    VYRWeak<ParameterFrame> m_frame;
};

// The constant exists for its initializer, which performs the registration during static
// initialization.
const bool kRegistered = VYRDictionary::Register(
    {{"VYRRshShaderDialogEditor", VYRCreate<ShaderDialogEditor>, VYRIRshShaderEditorDialog::ClassName(),
      VYRRshShader::ClassName(), VYRClassKind::DataExtension}});

} // namespace
