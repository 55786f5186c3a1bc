#pragma once

#include "host/imaging/PixelImage.h"
#include "host/widgets/DocumentSelector.h"
#include "host/widgets/immersive/Layouts.h"

using VYRRbaImageDocImmSelector = VYRDocumentSelector;

class VYRVidGPLabel : public VYRVidWidget {
    VYR_CLASS(VYRVidGPLabel, VYRVidWidget)
    /// The text is shown as it is, never as markup; its height is in pixels.
    VYRVidGPLabel(VYRCommand* father, VYRString name, const VYRUnicodeString& text,
                  int textHeight = kTextHeight);
    void SetText(const VYRUnicodeString& text);
};

/// A picture of a fixed size. The mouse reaches whatever lies under it.
class VYRVidGPSquare : public VYRVidWidget {
    VYR_CLASS(VYRVidGPSquare, VYRVidWidget)
    VYRVidGPSquare(VYRCommand* father, VYRString name, VYRSize size);
    void SetTexture(const VYRString& iconName);
    /// Null clears it.
    void SetPixelImage(const VYRPixelImage* image);
};

class VYRVidCtlButton : public VYRVidWidget {
    VYR_CLASS(VYRVidCtlButton, VYRVidWidget)
    /// A double click sends `Click` first.
    static constexpr VYREvent Click = "Click", DoubleClick = "DoubleClick";

    /// A button that shows a colour.
    static VYRVidCtlButton* CreateButton(VYRCommand* father, VYRString name);
    /// A flat button that shows an icon.
    static VYRVidCtlButton* CreateThumbnail(VYRCommand* father, VYRString name, const VYRString& icon,
                                            VYRSize iconSize);
    /// A button with a text, as dialogs have them.
    static VYRVidCtlButton* CreatePushButton(VYRCommand* father, VYRString name,
                                             const VYRUnicodeString& label);

    void SetIcon(const VYRString& iconName);
    void SetImage(const VYRPixelImage* image);
    /// The swatch is always opaque.
    void SetBackgroundColor(VYRRgba color);

protected:
    VYRVidCtlButton(VYRCommand* father, VYRString name, QWidget* button);
};

/// A button that stays on or off. It has changed by the time it sends `Click`.
class VYRVidCtlCheckBox : public VYRVidCtlButton {
    VYR_CLASS(VYRVidCtlCheckBox, VYRVidCtlButton)
    VYRVidCtlCheckBox(VYRCommand* father, VYRString name, const VYRUnicodeString& label);
    bool IsChecked() const;
    void SetChecked(bool checked);

protected:
    VYRVidCtlCheckBox(VYRCommand* father, VYRString name, QWidget* button)
        : VYRVidCtlButton(father, std::move(name), button) {}
};

/// Radio buttons do not know one another: their owner keeps one of them on.
class VYRVidCtlRadioButton : public VYRVidCtlCheckBox {
    VYR_CLASS(VYRVidCtlRadioButton, VYRVidCtlCheckBox)
    VYRVidCtlRadioButton(VYRCommand* father, VYRString name, const VYRUnicodeString& label);
};

class VYRVidCtlSlider : public VYRVidWidget {
    VYR_CLASS(VYRVidCtlSlider, VYRVidWidget)
    static constexpr VYREvent ValueChanged = "ValueChanged";
    struct Range {
        int minimum, maximum, singleStep, pageStep;
    };

    VYRVidCtlSlider(VYRCommand* father, VYRString name, Range range);
    int GetValue() const;
    /// A value outside the range puts the slider at that end.
    void SetValue(int value);
};

/// A field for one finite number, of any size.
class VYRVidCtlEditor : public VYRVidWidget {
    VYR_CLASS(VYRVidCtlEditor, VYRVidWidget)
    static constexpr VYREvent EditModify = "EditModify";

    VYRVidCtlEditor(VYRCommand* father, VYRString name, int characterWidth);
    double GetValue() const;
    void SetValue(double value);
};

/// A read-only line of text.
class VYRVidCtlLineEditor : public VYRVidWidget {
    VYR_CLASS(VYRVidCtlLineEditor, VYRVidWidget)
    VYRVidCtlLineEditor(VYRCommand* father, VYRString name, int characterWidth);
    void SetText(const VYRUnicodeString& text);
};

/// Lines are numbered from 0; -1 stands for none.
class VYRVidCtlImageAndLabelCombo : public VYRVidWidget {
    VYR_CLASS(VYRVidCtlImageAndLabelCombo, VYRVidWidget)
    /// The user has chosen a line, perhaps the one that was selected.
    static constexpr VYREvent ComboSelect = "ComboSelect";

    VYRVidCtlImageAndLabelCombo(VYRCommand* father, VYRString name, int maximumVisibleLines);
    /// An icon that cannot be read leaves the line without one.
    void AppendLine(const VYRUnicodeString& label, const VYRString& iconName = {});
    int GetLineCount() const;
    /// Empty for a line that does not exist.
    VYRUnicodeString GetLabel(int line) const;
    int GetSelect() const;
    /// A line that does not exist shows as none.
    void SetSelect(int line);
};

/// Lets the user pick a colour, and go back to a reference colour.
class VYRVidCtlColorCompositePicker : public VYRVidWidget {
    VYR_CLASS(VYRVidCtlColorCompositePicker, VYRVidWidget)
    static constexpr VYREvent ColorChange = "ColorChange";

    /// `pickers` lists the ways of picking, separated by "|". One colour field with numbers serves for
    /// all of them; "ColorPaletteSimpleColors" adds a palette.
    VYRVidCtlColorCompositePicker(VYRCommand* father, VYRString name, std::string_view pickers);
    VYRRgba GetRGBAColor() const;
    void SetRGBAColor(VYRRgba color);
    void SetReferenceColor(VYRRgba color);
};
