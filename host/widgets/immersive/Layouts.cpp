/*
 * Builds the layout widgets on top of Qt widgets and layouts. Each constructor hands a fresh Qt
 * widget to the base class and then sets it up through `Native()`, or through `NativeAs` with the
 * type it passed in. Widgets enter a layout as the result of `Adopt`. The containers share one
 * scheme: their constructor names a box and an index with `SetPlace`, after which `SetContent` can
 * exchange what stands there.
 */
#include "host/widgets/immersive/Layouts.h"

#include "host/widgets/QtParts.h"

#include <QGridLayout>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>

namespace {

/// A background that lets what is behind it show through, and may be outlined.
class Tinted : public QWidget {
public:
    explicit Tinted(bool outlined = false) : m_outlined(outlined) {}
    QColor color = Qt::transparent;

protected:
    void paintEvent(QPaintEvent*) override {
        if (color.alpha() == 0 && !m_outlined)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), color);
        if (m_outlined) {
            painter.setPen(palette().color(QPalette::Mid));
            // The pen draws its right and bottom lines one pixel beyond the size it is given. For
            // a widget 100 wide, 99 must be passed so that the last line falls on pixel 99.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    bool m_outlined;
};

QBoxLayout* Column(QWidget* owner, int margin) {
    auto* box = new QVBoxLayout(owner);
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(0);
    return box;
}

// No flag at all makes Qt stretch the widget over the cell, so that is the answer for two opposite
// sides. `kAttachWidth` thus yields no horizontal flag and `AlignVCenter`: full width, vertically
// in the middle.
Qt::Alignment AlignmentOf(bool start, bool end, Qt::Alignment atStart, Qt::Alignment atEnd,
                          Qt::Alignment centred) {
    return start && end ? Qt::Alignment() : start ? atStart : end ? atEnd : centred;
}

} // namespace

VYRVidLayGrid::VYRVidLayGrid(VYRCommand* father, VYRString name)
    : VYRVidWidget(father, std::move(name), new Tinted), m_grid(new QGridLayout(Native())) {
    m_grid->setContentsMargins({});
}

void VYRVidLayGrid::SetConstraints(VYRVidWidget* widget, VYRVidLayGridConstraints cell, VYRVidAttachment to) {
    // Qt takes the row before the column, while the constraints name the column first.
    m_grid->addWidget(Adopt(widget), cell.row, cell.column, cell.rowSpan, cell.columnSpan,
                      AlignmentOf(to.left, to.right, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter) |
                          AlignmentOf(to.top, to.bottom, Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter));
}

// Each cell keeps the spacing clear on every side, so twice as much lies between two.
void VYRVidLayGrid::SetCellSpacing(int spacing) {
    m_grid->setSpacing(2 * spacing);
    m_grid->setContentsMargins(spacing, spacing, spacing, spacing);
}

void VYRVidLayGrid::SetRowWeights(std::initializer_list<int> weights) {
    for (int row = 0; const int weight : weights)
        m_grid->setRowStretch(row++, weight);
}

// `{0, 1, 0, 0}` gives column 1 all the spare width. A column past the end of the list keeps the
// stretch it had.
void VYRVidLayGrid::SetColumnWeights(std::initializer_list<int> weights) {
    for (int column = 0; const int weight : weights)
        m_grid->setColumnStretch(column++, weight);
}

void VYRVidLayGrid::SetColumnMinimumWidth(int column, int width) {
    m_grid->setColumnMinimumWidth(column, width);
}

void VYRVidLayGrid::SetColor(VYRRgba color) { NativeAs<Tinted>()->color = ToQt(color); }

VYRVidLayStack::VYRVidLayStack(VYRCommand* father, VYRString name, VYRVidOrientation orientation)
    : VYRVidWidget(father, std::move(name), new QWidget), m_box(Column(Native(), 0)) {
    m_box->setDirection(orientation == VYRVidOrientation::Vertical ? QBoxLayout::TopToBottom
                                                                   : QBoxLayout::LeftToRight);
    m_box->setSpacing(4);
    // This stretch has to stay the last item: `Add` counts on it.
    m_box->addStretch();
}

// With two widgets present the count is 3, stretch included, so the third widget goes to index 2,
// just before the stretch.
void VYRVidLayStack::Add(VYRVidWidget* widget) { m_box->insertWidget(m_box->count() - 1, Adopt(widget)); }

// Has to run before the first `SetContent`, since `m_box` is null until then.
void VYRVidContainer::SetPlace(QBoxLayout* box, int index) {
    m_box = box;
    m_index = index;
}

void VYRVidContainer::SetContent(VYRVidWidget* content) {
    if (m_content == content)
        return;
    // Losing its parent hides the old widget and takes it out of the box, so `m_index` is free
    // again and the items around it keep their order. The widget is not deleted here.
    if (m_content)
        m_content->Native()->setParent(nullptr);
    m_content = content;
    m_box->insertWidget(m_index, Adopt(content));
}

VYRVidLayScrollable::VYRVidLayScrollable(VYRCommand* father, VYRString name)
    : VYRVidContainer(father, std::move(name), new QScrollArea) {
    auto* area = NativeAs<QScrollArea>();
    auto* page = new QWidget;
    QBoxLayout* box = Column(page, 0);
    // The content goes in at index 0, ahead of this stretch, which holds it at the top when it is
    // shorter than the view.
    box->addStretch();
    SetPlace(box);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    // Without this the page would keep its own size instead of following that of the view.
    area->setWidgetResizable(true);
    area->setWidget(page);
}

VYRVidCtlGroupBox::VYRVidCtlGroupBox(VYRCommand* father, VYRString name)
    : VYRVidContainer(father, std::move(name), new Tinted(true)) {
    SetPlace(Column(Native(), 4));
}

void VYRVidCtlGroupBox::SetBackgroundColor(VYRRgba color) { NativeAs<Tinted>()->color = ToQt(color); }

VYRVidCtlExpander::VYRVidCtlExpander(VYRCommand* father, VYRString name, const VYRUnicodeString& label,
                                     VYRVidWidget* content)
    : VYRVidContainer(father, std::move(name), new QWidget), m_title(new QToolButton(Native())) {
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setText(ToQt(label));
    m_title->setAutoRaise(true);
    m_title->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_title->setIconSize({10, 10});
    // The arrow is the only record of the state: down means open, so a click on a right arrow
    // opens the expander.
    QObject::connect(m_title, &QToolButton::clicked,
                     [this] { Expand(m_title->arrowType() != Qt::DownArrow); });
    QBoxLayout* box = Column(Native(), 0);
    box->addWidget(m_title);
    // The title fills index 0.
    SetPlace(box, 1);
    SetContent(content);
    // Comes after `SetContent`, so that there is a content to hide.
    Expand(false);
}

void VYRVidCtlExpander::Expand(bool expanded) {
    m_title->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    if (Content())
        Content()->SetVisible(expanded);
}

// In its cell the popup is only a mark from which its window is placed.
VYRVidCtlPopup::VYRVidCtlPopup(VYRCommand* father, VYRString name, VYRVidWidget* content, VYRSize offset)
    : VYRVidWidget(father, std::move(name), new QWidget), m_content(content), m_offset(offset) {
    Native()->setFixedSize(1, 1);
}

void VYRVidCtlPopup::SetVisible(bool visible) {
    // The window is made at the first showing. Until then hiding has nothing to do.
    if (!m_window && visible && m_content) {
        // As a child of the mark the frame is deleted along with it, although `Qt::Popup` makes it
        // a window of its own.
        auto* frame = new QFrame(Native(), Qt::Popup);
        frame->setFrameShape(QFrame::StyledPanel);
        Column(frame, 0)->addWidget(Adopt(m_content));
        // Keeps the window at the size its content asks for, also when that changes while it is
        // open.
        frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
        m_window = frame;
    }
    if (!m_window)
        return;
    m_window->setVisible(visible);
    if (!visible)
        return;
    // The content may have been built only now, as it was shown.
    m_window->layout()->activate();
    const QRect screen = Native()->screen()->availableGeometry();
    const QPoint mark = Native()->mapToGlobal(QPoint());
    QRect place(mark + QPoint(m_offset.width, m_offset.height), m_window->size());
    // On a screen that ends at 1919, a window 300 wide placed at 1800 would end at 2099; it is
    // moved back to start at 1620.
    place.moveRight(std::min(place.right(), screen.right()));
    place.moveBottom(std::min(place.bottom(), screen.bottom()));
    // The left and top edges are applied last, so a window larger than the screen still shows its
    // upper left corner.
    m_window->move(std::max(place.left(), screen.left()), std::max(place.top(), screen.top()));
}
