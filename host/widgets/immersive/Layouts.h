#pragma once

#include "host/widgets/Widget.h"

class QBoxLayout;
class QGridLayout;
class QToolButton;

using VYRVidWidget = VYRWidget;

/// The sides of its cell to which a widget holds. Between two opposite sides it stretches; held by
/// neither it is centred.
struct VYRVidAttachment {
    bool left, right, top, bottom;
};
inline constexpr VYRVidAttachment kAttachAll{true, true, true, true};
inline constexpr VYRVidAttachment kAttachWidth{true, true, false, false};
inline constexpr VYRVidAttachment kAttachWidthAndTop{true, true, true, false};
inline constexpr VYRVidAttachment kAttachLeft{true, false, false, false};
inline constexpr VYRVidAttachment kAttachTop{false, false, true, false};
inline constexpr VYRVidAttachment kAttachBottomRight{false, true, false, true};
inline constexpr VYRVidAttachment kAttachNone{false, false, false, false};

struct VYRVidLayGridConstraints {
    int column = 0, row = 0, columnSpan = 1, rowSpan = 1;
};

/// Widgets in cells, which they may share. A hidden widget takes no room.
class VYRVidLayGrid : public VYRVidWidget {
    VYR_CLASS(VYRVidLayGrid, VYRVidWidget)
    VYRVidLayGrid(VYRCommand* father, VYRString name);

    /// Places a widget, above any placed there before.
    void SetConstraints(VYRVidWidget* widget, VYRVidLayGridConstraints cell,
                        VYRVidAttachment attachment = kAttachWidth);
    void SetCellSpacing(int spacing);
    /// How spare room is shared, from the first row or column on.
    void SetRowWeights(std::initializer_list<int> weights);
    void SetColumnWeights(std::initializer_list<int> weights);
    void SetColumnMinimumWidth(int column, int width);
    void SetColor(VYRRgba color);

private:
    QGridLayout* m_grid;
};

enum class VYRVidOrientation { Vertical = 0, Horizontal = 1 };

/// Widgets one after the other, with the spare room at the end. A hidden widget takes no room.
class VYRVidLayStack : public VYRVidWidget {
    VYR_CLASS(VYRVidLayStack, VYRVidWidget)
    VYRVidLayStack(VYRCommand* father, VYRString name, VYRVidOrientation orientation);
    void Add(VYRVidWidget* widget);

private:
    QBoxLayout* m_box;
};

/// A widget that holds one other.
class VYRVidContainer : public VYRVidWidget {
public:
    /// What it held before leaves the screen.
    void SetContent(VYRVidWidget* content);

protected:
    using VYRVidWidget::VYRVidWidget;
    /// The content will stand at `index` of `box`.
    void SetPlace(QBoxLayout* box, int index = 0);
    VYRVidWidget* Content() const { return m_content; }

private:
    QBoxLayout* m_box = nullptr;
    int m_index = 0;
    VYRWeak<VYRVidWidget> m_content;
};

class VYRVidLayScrollable : public VYRVidContainer {
    VYR_CLASS(VYRVidLayScrollable, VYRVidWidget)
    VYRVidLayScrollable(VYRCommand* father, VYRString name);
};

class VYRVidCtlGroupBox : public VYRVidContainer {
    VYR_CLASS(VYRVidCtlGroupBox, VYRVidWidget)
    VYRVidCtlGroupBox(VYRCommand* father, VYRString name);
    void SetBackgroundColor(VYRRgba color);
};

/// A title that opens and closes its content. It starts closed.
class VYRVidCtlExpander : public VYRVidContainer {
    VYR_CLASS(VYRVidCtlExpander, VYRVidWidget)
    VYRVidCtlExpander(VYRCommand* father, VYRString name, const VYRUnicodeString& label,
                      VYRVidWidget* content);
    void Expand(bool expanded);

private:
    QToolButton* m_title;
};

/// Floats its content beside the cell in which it is placed, until the user clicks elsewhere or presses
/// Escape. It starts hidden.
class VYRVidCtlPopup : public VYRVidWidget {
    VYR_CLASS(VYRVidCtlPopup, VYRVidWidget)
    VYRVidCtlPopup(VYRCommand* father, VYRString name, VYRVidWidget* content, VYRSize offset);
    void SetVisible(bool visible) override;

private:
    VYRWeak<VYRVidWidget> m_content;
    VYRSize m_offset;
    QWidget* m_window = nullptr;
};
