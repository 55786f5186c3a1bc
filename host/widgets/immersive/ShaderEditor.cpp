/*
 * Generates an editor for a shader by walking its parameter list and adding one grid row for each,
 * with a control chosen by the parameter's type. The controls are filled from the parameter first
 * and get their callbacks afterwards, so that filling them does not count as a change. Every later
 * change runs through `Write`, which stores the value and then notifies. The callbacks hold their
 * own copies of the parameter handle and of the control pointers, as they outlast the functions
 * that add them.
 */
#include "host/widgets/immersive/ShaderEditor.h"

#include "host/core/Dictionary.h"
#include "host/imaging/ImageServices.h"
#include "host/model/Shader.h"
#include "host/widgets/immersive/Controls.h"

#include <cmath>

namespace {

// The order matches the weights given in the constructor, where the value column takes all the
// spare width.
enum Column { kLabelColumn, kValueColumn, kNumberColumn, kMapColumn };

/// One row for each parameter. The row's main widget carries the parameter's name.
class ParameterGrid : public VYRVidLayGrid {
public:
    ParameterGrid(VYRCommand* father, const VYRIRshShader& shader)
        : VYRVidLayGrid(father, "ShaderParameters") {
        SetCellSpacing(2);
        SetColumnWeights({0, 1, 0, 0});
        for (const auto& element : shader.GetParameterList()) {
            const auto parameter = VYRQuery<VYRIRshParameter>(element);
            const VYRUnicodeString title = VYRQuery<VYRIAlias>(element)->GetAlias();
            SetConstraints(new VYRVidGPLabel(this, parameter->GetName() + "Label", title),
                           {kLabelColumn, m_row});
            AddValue(parameter);
            AddConnectedMap(parameter);
            // Comes last, because the functions above place their widgets in the current `m_row`.
            ++m_row;
        }
    }

private:
    // A parameter of any other type keeps its label and gets no control.
    void AddValue(const VYRIRshParameter_var& parameter) {
        const VYRString type = parameter->GetType();
        if (type == kScalarType)
            AddNumber<float>(parameter);
        else if (type == kIntegerType)
            AddNumber<int>(parameter);
        else if (type == kBooleanType)
            AddBoolean(parameter);
        else if (type == kColorType)
            AddColor(parameter);
        else if (type == kVectorType)
            AddVector(parameter);
        else if (type == kTextureType)
            AddTexture(parameter);
    }

    // The slider counts in whole steps, 100 to the unit for `float` and one for `int`. A range of
    // 0 to 1 becomes 0 to 100, and 0.37 stands at 37. Rounding matters here: 0.29 times 100 comes
    // out just below 29 and would be cut to 28.
    template <class T> void AddNumber(const VYRIRshParameter_var& parameter) {
        const VYRFloatRange range = parameter->GetRange();
        const double steps = std::is_integral_v<T> ? 1 : 100;
        const auto position = [steps](double value) { return static_cast<int>(std::lround(value * steps)); };
        auto* slider = new VYRVidCtlSlider(this, parameter->GetName(),
                                           {position(range.minimum), position(range.maximum), 1, 10});
        auto* editor = new VYRVidCtlEditor(this, parameter->GetName() + "Editor", 4);
        const auto show = [=] {
            const T value = std::get<T>(parameter->GetValue());
            slider->SetValue(position(value));
            editor->SetValue(value);
        };
        // Limits the value to the range, stores it and then reads it back, so that slider and
        // editor both show what the parameter holds. Typing 5 for a range of 0 to 1 stores 1 and
        // moves the slider to 100; typing 2.7 for an `int` from 0 to 10 stores 2.
        const auto write = [=, this](double value) {
            Write(parameter, static_cast<T>(std::clamp<double>(value, range.minimum, range.maximum)));
            show();
        };
        show();
        // `steps` is a `double`, so position 37 gives 0.37 and not 0.
        AddAnalyseNotificationCB(slider, VYRVidCtlSlider::ValueChanged,
                                 [=] { write(slider->GetValue() / steps); });
        AddAnalyseNotificationCB(editor, VYRVidCtlEditor::EditModify, [=] { write(editor->GetValue()); });
        SetConstraints(slider, {kValueColumn, m_row});
        SetConstraints(editor, {kNumberColumn, m_row});
    }

    void AddBoolean(const VYRIRshParameter_var& parameter) {
        auto* box = new VYRVidCtlCheckBox(this, parameter->GetName(), "");
        box->SetChecked(std::get<std::uint8_t>(parameter->GetValue()));
        // The value is written as `std::uint8_t`, the type in which it is read above; a plain
        // `bool` would not match it.
        AddAnalyseNotificationCB(box, VYRVidCtlButton::Click,
                                 [=, this] { Write(parameter, std::uint8_t{box->IsChecked()}); });
        SetConstraints(box, {kValueColumn, m_row}, kAttachLeft);
    }

    void AddColor(const VYRIRshParameter_var& parameter) {
        const VYRString name = parameter->GetName();
        auto* button = VYRVidCtlButton::CreateButton(this, name);
        auto* picker = new VYRVidCtlColorCompositePicker(this, name + "Picker", "ColorPaletteSimpleColors");
        auto* popup = new VYRVidCtlPopup(this, name + "Popup", picker, {40, 10});
        const VYRFloat4 value = std::get<VYRFloat4>(parameter->GetValue());
        // Limiting comes before the conversion: 1.2 would give 306, which wraps to 50 in a byte.
        // Within the range 0.5 becomes 128.
        const auto byte = [](float component) {
            return std::uint8_t(std::lround(std::clamp(component, 0.f, 1.f) * 255));
        };
        picker->SetRGBAColor({byte(value[0]), byte(value[1]), byte(value[2])});
        button->SetBackgroundColor(picker->GetRGBAColor());
        AddAnalyseNotificationCB(button, VYRVidCtlButton::Click, [=] {
            // The reference is set at each opening, so the user can go back to the colour from
            // before this visit to the picker.
            picker->SetReferenceColor(picker->GetRGBAColor());
            popup->SetVisible(true);
        });
        AddAnalyseNotificationCB(picker, VYRVidCtlColorCompositePicker::ColorChange, [=, this] {
            const VYRRgba color = picker->GetRGBAColor();
            button->SetBackgroundColor(color);
            // The picker supplies three components; the fourth is the one read when the row was
            // built.
            Write(parameter, VYRFloat4{color.r / 255.f, color.g / 255.f, color.b / 255.f, value[3]});
        });
        // The popup's mark shares the left end of the button's cell, so the window opens 40 pixels
        // to the right of it and 10 below. The button is placed second and lies above the mark.
        SetConstraints(popup, {kValueColumn, m_row}, kAttachLeft);
        SetConstraints(button, {kValueColumn, m_row}, kAttachLeft);
    }

    void AddVector(const VYRIRshParameter_var& parameter) {
        auto* fields = new VYRVidLayStack(this, parameter->GetName(), VYRVidOrientation::Horizontal);
        for (int axis = 0; axis < 3; ++axis) {
            // The editors are named after the parameter and their axis, with `X` added for axis 0.
            auto* editor = new VYRVidCtlEditor(fields, parameter->GetName() + "XYZ"[axis], 3);
            editor->SetValue(std::get<VYRFloat4>(parameter->GetValue())[axis]);
            AddAnalyseNotificationCB(editor, VYRVidCtlEditor::EditModify, [=, this] {
                // The whole value is read afresh, so an edit of one axis keeps the earlier edits
                // of the others and the fourth component.
                VYRFloat4 direction = std::get<VYRFloat4>(parameter->GetValue());
                direction[axis] = static_cast<float>(std::clamp(editor->GetValue(), -1.0, 1.0));
                // Shows the limited number: an entry of 3 turns into 1.
                editor->SetValue(direction[axis]);
                Write(parameter, direction);
            });
            fields->Add(editor);
        }
        // Spans the number column too, which stays empty for this type.
        SetConstraints(fields, {kValueColumn, m_row, 2});
    }

    void AddTexture(const VYRIRshParameter_var& parameter) {
        auto* selector = new VYRRbaImageDocImmSelector(this, parameter->GetName());
        selector->SetImage(VYRQuery<VYRIPLMDmtDocument>(std::get<VYRBaseUnknown_var>(parameter->GetValue())));
        AddAnalyseNotificationCB(selector, VYRDocumentSelector::EditModify,
                                 [=, this] { Write(parameter, VYRBaseUnknown_var(selector->GetImage())); });
        SetConstraints(selector, {kValueColumn, m_row, 2});
    }

    // The value is stored before the notification goes out, so whoever receives it can already
    // read the new one. The grid is the sender, being the widget that `BuildLayout` gives.
    void Write(const VYRIRshParameter_var& parameter, const VYRRshValue& value) {
        parameter->SetValue(value);
        SendNotification(VYRIRshShaderEditorImmLayout::ValueModified);
    }

    /// A map is connected in the map chooser; here it only shows.
    void AddConnectedMap(const VYRIRshParameter_var& parameter) {
        constexpr int kSide = 24;
        // The map is the image of the connected shader's `tex` parameter. Without that parameter
        // the map column stays empty in this row.
        const auto texture = VYRFindParameter(parameter->GetConnectedShader(), "tex");
        if (!texture)
            return;
        auto* picture = new VYRVidGPSquare(this, parameter->GetName() + "Map", {kSide, kSide});
        picture->SetPixelImage(VYRRbaImageServices::ComputeIconImage(texture->GetImage(), kSide));
        SetConstraints(picture, {kMapColumn, m_row}, kAttachNone);
    }

    int m_row = 0;
};

class ShaderEditor : public VYRIRshShaderEditorImmLayout {
public:
    // The editor is registered as an extension of the shader class, so the query leads to the very
    // shader it is attached to.
    VYRVidWidget* BuildLayout(VYRVidWidget* parent) override {
        return new ParameterGrid(parent, *QueryInterface<VYRIRshShader>());
    }
};

// Initialising this constant does the registering, before any editor is asked for by name.
const bool kRegistered = VYRDictionary::Register(
    {{"VYRRshShaderImmEditor", VYRCreate<ShaderEditor>, VYRIRshShaderEditorImmLayout::ClassName(),
      VYRRshShader::ClassName(), VYRClassKind::CodeExtension}});

} // namespace
