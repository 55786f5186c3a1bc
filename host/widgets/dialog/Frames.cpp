/*
 * Builds the frames, windows, labels and separators of the toolkit as wrappers around Qt widgets.
 * A dialog under construction hands itself to its father's TakeChild; a box records it in its
 * Arrangement and lays its whole grid out again, as it also does after a change of cell,
 * attachment, orientation or resizable line. Titles, helps and icons come from setters or from the
 * catalogs of the widget and its fathers, and are read when Qt polishes the widget, just before it
 * first shows. Windows turn close, Enter, Escape and resize into notifications and leave it to
 * their listeners to hide or end them.
 */
#include "host/widgets/dialog/Frames.h"

#include "host/core/Catalogs.h"
#include "host/widgets/QtParts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

// Texts are read once a widget is about to show, when the frames around it are whole and can name their
// catalogs.
class TextEvents : public QObject {
public:
    // Created on first use and never deleted, so a dialog destroyed late at program exit can still
    // remove its filter from it.
    static TextEvents& Instance() {
        static auto* instance = new TextEvents;
        return *instance;
    }
    // Called from the VYRDialog constructor, so it only stores the pointer. The pointer goes in as
    // a VYRDialog* and must come out as exactly that type, because a void* loses any adjustment
    // between base and derived class.
    void Watch(VYRDialog* dialog) {
        dialog->Native()->setProperty(kProperty, QVariant::fromValue<void*>(dialog));
        dialog->Native()->installEventFilter(this);
    }

protected:
    // At Polish the derived constructors have normally run, so the virtual calls under ShowTexts
    // reach the overrides of the real class. Returning false lets the widget handle the event as
    // well.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Polish)
            if (auto* dialog = static_cast<VYRDialog*>(object->property(kProperty).value<void*>()))
                dialog->ShowTexts();
        return false;
    }

private:
    static constexpr const char* kProperty = "VYRDialog";
};

namespace {

// Bounds the catalogs asked per frame: levels 0 to 7, or fewer when an empty file name ends them
// earlier.
constexpr int kMaximumLevels = 8;

/// A frame's own painting: a border with its title over it, or nothing without a title.
class Box : public QWidget {
public:
    // The contents margins keep the layout clear of the border and title. With a font 16 pixels
    // high a titled box gets margins of 7, 23, 7 and 7; without a title all are 0, so nested
    // untitled frames add no indent.
    void SetTitle(const QString& title) {
        m_framed = !title.isEmpty();
        m_title = title;
        const int titleHeight = title.isEmpty() ? 0 : fontMetrics().height();
        if (m_framed)
            setContentsMargins(kInset, kInset + titleHeight, kInset, kInset);
        else
            setContentsMargins(0, 0, 0, 0);
        update();
    }
    const QString& Title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_framed)
            return;
        QPainter painter(this);
        const int titleHeight = m_title.isEmpty() ? 0 : fontMetrics().height();
        // The top edge runs through the middle of the title: for a title 16 pixels high it starts
        // at y = 9, while the text covers 0 to 16.
        QRect border = rect().adjusted(1, titleHeight / 2 + 1, -1, -1);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::Mid));
        // The half-pixel shift centres the one-pixel pen on whole pixels; with antialiasing the
        // straight edges would otherwise blur over two.
        painter.drawRoundedRect(QRectF(border).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        if (m_title.isEmpty())
            return;
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        const QRect text(kInset + 2, 0, QFontMetrics(bold).horizontalAdvance(m_title) + 8, titleHeight);
        // Painting the background over the border first opens a gap in the line, so the title is
        // not struck through. This must stay after the border and before the text.
        painter.fillRect(text, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter, m_title);
    }
    // Keeps the frame wide enough for its bold title even when the content is narrow. A title 100
    // pixels wide asks for at least 128: the text area starts at 9 and is 108 wide, which leaves
    // 11 pixels of border to its right.
    QSize minimumSizeHint() const override {
        QSize size = QWidget::minimumSizeHint();
        if (!m_title.isEmpty()) {
            QFont bold = font();
            bold.setBold(true);
            size.setWidth(std::max(size.width(), QFontMetrics(bold).horizontalAdvance(m_title) + 4 * kInset));
        }
        return size;
    }
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSizeHint()); }

private:
    static constexpr int kInset = 7;
    bool m_framed = false;
    QString m_title;
};

/// A top-level window whose closing, resizing and keys its wrapper decides.
class Window : public Box {
public:
    // Any of these may be unset, and each is tested before its call, since Qt can send events
    // before the wrapper has set them. Only VYRDlgDialog sets onEnter and onEscape; in a plain
    // window both keys go on to the base class.
    std::function<void()> onClose, onResize, onEnter, onEscape;

protected:
    void closeEvent(QCloseEvent* event) override {
        // An ignored close event leaves the window on screen, so closing it is only a request that
        // the listener of onClose answers.
        event->ignore();
        if (onClose)
            onClose();
    }
    void resizeEvent(QResizeEvent* event) override {
        Box::resizeEvent(event);
        if (onResize)
            onResize();
    }
    // Reached only by keys that the focused control leaves alone.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onEnter)
            onEnter();
        else if (event->key() == Qt::Key_Escape && onEscape)
            onEscape();
        else
            Box::keyPressEvent(event);
    }
};

/// Text typed in a field and never entered is dropped as its window is cancelled or closed: the field
/// would enter it as it loses the focus, after the edition was given back.
void DropTypedText(QWidget* window) {
    // The search goes down through nested frames. Only the modified mark is cleared; the text
    // itself stays in the field.
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->setModified(false);
}

/// The room that a window may take on its screen.
QSize ScreenRoom(const QWidget* widget) {
    const QScreen* shown = widget->screen();
    return shown ? shown->availableGeometry().size() : QSize(1600, 1200);
}

/// Asks for the room its content needs, as far as the screen allows, and scrolls beyond. Its width keeps
/// room for the vertical scroll bar whenever the content may scroll, so that it never scrolls sideways.
class Scroller : public QScrollArea {
public:
    // The dimensions requested through VYRDlgContainer. Only the height counts in the hints below.
    VYRDlgRect rect;

    // The page must be set before any hint is asked. On a screen with 1920 by 1080 available, the
    // room is 1728 by 864: content of 400 by 1000 with a scroll bar 15 wide and no frame asks for
    // 415 by 1000 and gets 415 by 864.
    QSize sizeHint() const override {
        const QSize content = widget()->sizeHint();
        const QSize room(ScreenRoom(this).width() * 9 / 10, ScreenRoom(this).height() * 8 / 10);
        return (QSize(content.width() + ScrollBarRoom(content, room), content.height()) + Frame())
            .boundedTo(room);
    }
    // The height may shrink to the requested one, but not below 60 unless the content itself is
    // lower. Content 1000 high gives 200 for a requested 200, and 60 for a requested 0; content 40
    // high gives 40. The width is not reduced.
    QSize minimumSizeHint() const override {
        const QSize content = widget()->sizeHint();
        const QSize least(content.width(), std::min(content.height(), std::max(rect.height, kLeast)));
        return QSize(least.width() + ScrollBarRoom(content, least), least.height()) + Frame();
    }

private:
    static constexpr int kLeast = 60;
    // Content that fits now may still have to scroll later, as the area can be squeezed towards
    // the requested height. The second test keeps room for the bar in that case too.
    int ScrollBarRoom(QSize content, QSize room) const {
        return content.height() > room.height() || content.height() > rect.height
                   ? verticalScrollBar()->sizeHint().width()
                   : 0;
    }
    QSize Frame() const { return QSize(2, 2) * frameWidth(); }
};

// A child is taken while its own constructor has not yet run, so its kind is told by its Qt widget.
bool IsLabel(const VYRWidget* widget) { return qobject_cast<const QLabel*>(widget->Native()); }
// Window has no Q_OBJECT of its own, so qobject_cast could not tell it apart. The native widget is
// complete before the wrapper receives it, which makes the dynamic_cast reliable even for a
// half-built child.
bool IsWindow(const VYRWidget* widget) { return dynamic_cast<const Window*>(widget->Native()); }

// Held at both ends gives no flag at all, which makes the grid layout stretch the widget over its
// cells in that direction. Held at one end it keeps its hinted size on that side; held at neither
// it is centred.
Qt::Alignment Side(bool start, bool end, Qt::Alignment atStart, Qt::Alignment atEnd, Qt::Alignment centred) {
    return start && end ? Qt::Alignment() : start ? atStart : end ? atEnd : centred;
}

/// How a widget stands in its cells: held to the sides that it is attached by, else centred.
Qt::Alignment AlignmentIn(const VYRWidget* widget, const VYRDlgPlace& place) {
    // A label's text stands in the middle of its row, level with the controls beside it.
    const bool fillsHeight = IsLabel(widget) && !(place.bottom && !place.top);
    return Side(place.left, place.right, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter) |
           (fillsHeight ? Qt::Alignment()
                        : Side(place.top, place.bottom, Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter));
}

/// Gives the spare room to the resizable lines among the first `count`, through `set(index, factor)`.
template <class Set> void Stretch(const std::map<int, bool>& resizable, int count, Set set) {
    bool any = false;
    // Entries may be marked false, or lie beyond the occupied lines; neither counts. With 3 rows
    // and only row 5 marked resizable, row 3 takes the spare room instead.
    for (const auto& [index, grows] : resizable)
        if (grows && index < count) {
            set(index, 1);
            any = true;
        }
    // Without a resizable line the spare room goes after the last one, and the widgets keep together.
    if (!any)
        set(count, 1);
}

} // namespace

// VYRDialog

VYRDialog::VYRDialog(VYRCommand* father, VYRString name, unsigned style, QWidget* native)
    : VYRWidget(father, std::move(name), native), m_style(style) {
    TextEvents::Instance().Watch(this);
    // The father's override runs while only the VYRDialog part of this object exists. It may use
    // the native widget and the name, but a virtual call on the child would not reach the derived
    // class yet. A father that is no dialog is passed over here.
    if (auto* dialog = dynamic_cast<VYRDialog*>(father))
        dialog->TakeChild(this);
}

// The native widget still carries a pointer to this object as a property. Without the removal, a
// Polish event arriving afterwards would follow it to a destroyed dialog.
VYRDialog::~VYRDialog() { Native()->removeEventFilter(&TextEvents::Instance()); }

// The empty name means no catalog at this level and ends the levels of this frame; the search then
// goes on with its father.
VYRString VYRDialog::GetResourceFilename(int) const { return {}; }

namespace {

/// The first entry that `lookup` finds in a catalog of the widget's, or else of its fathers', nearest
/// first; empty when none has one. Many frames have no catalog of their own, so one that is not there is
/// passed over.
template <class Catalog, class Lookup> std::string FindInCatalogs(const VYRDialog& widget, Lookup lookup) {
    for (const VYRDialog* frame = &widget; frame; frame = frame->GetFatherDialog())
        for (int level = 0; level < kMaximumLevels; ++level) {
            const VYRString catalog = frame->GetResourceFilename(level);
            if (catalog.empty())
                break;
            // Unlike an empty name, a catalog that is named but absent skips only its own level,
            // so level 1 can still answer when the file of level 0 is not there.
            if (!Catalog::Exists(catalog))
                continue;
            // An entry with an empty text counts as not found, and the search goes on to the next
            // catalog.
            if (std::string entry = lookup(catalog); !entry.empty())
                return entry;
        }
    return {};
}

VYRString FindResource(const VYRDialog& widget, std::string_view key) {
    return FindInCatalogs<VYRRscCatalog>(
        widget, [key](const VYRString& catalog) { return VYRRscCatalog::BuildResource(catalog, key); });
}

} // namespace

VYRUnicodeString VYRDialog::FindText(std::string_view key) const {
    return FindInCatalogs<VYRMsgCatalog>(
        *this, [key](const VYRString& catalog) { return VYRMsgCatalog::BuildMessage(catalog, key); });
}

// Once set, the title takes the place of the catalog's, even when it is empty, because GetTitle
// tests whether one was set and not what it holds.
void VYRDialog::SetTitle(const VYRUnicodeString& title) {
    m_title = title;
    ShowTitle(title);
}

VYRUnicodeString VYRDialog::GetTitle() const { return m_title ? *m_title : FindText(GetName() + ".Title"); }

void VYRDialog::SetHelp(const VYRUnicodeString& help) {
    m_help = help;
    ShowTexts();
}

void VYRDialog::SetShortHelp(const VYRUnicodeString& help) {
    m_shortHelp = help;
    ShowTexts();
}

void VYRDialog::SetLongHelp(const VYRUnicodeString& help) {
    m_longHelp = help;
    ShowTexts();
}

VYRUnicodeString VYRDialog::GetHelp() const { return m_help ? *m_help : FindText(GetName() + ".Help"); }

VYRUnicodeString VYRDialog::GetShortHelp() const {
    return m_shortHelp ? *m_shortHelp : FindText(GetName() + ".ShortHelp");
}

VYRUnicodeString VYRDialog::GetLongHelp() const {
    return m_longHelp ? *m_longHelp : FindText(GetName() + ".LongHelp");
}

// Only the normal icon is used. An empty name falls back to the catalog at once, so the fathers
// must already be in place; either way m_icon is now set, which keeps ShowTexts from looking the
// icon up again.
void VYRDialog::SetIconName(const VYRString& normal, const VYRString&, const VYRString&, const VYRString&,
                            int) {
    m_icon = normal;
    ShowIcon(normal.empty() ? FindResource(*this, GetName() + ".Icon") : normal);
}

// Runs at Polish and again after each change of a help. A title from the catalogs is read anew on
// every call, a title set by hand is shown here only on the first one, and the catalog icon is
// looked up only then.
void VYRDialog::ShowTexts() {
    if (!m_title || !m_textsShown)
        ShowTitle(GetTitle());
    if (!m_textsShown && !m_icon)
        if (const VYRString icon = FindResource(*this, GetName() + ".Icon"); !icon.empty())
            ShowIcon(icon);
    m_textsShown = true;
    const VYRUnicodeString help = GetHelp(), shortHelp = GetShortHelp(), longHelp = GetLongHelp();
    // A short or long help gives the full tooltip with the title, where the plain help stands in
    // for a missing short one. With only a plain help the tooltip is that text alone, and with
    // none the present tooltip stays as it is.
    if (!shortHelp.empty() || !longHelp.empty())
        SetTooltip(VYRTooltip{GetTitle(), shortHelp.empty() ? help : shortHelp, longHelp});
    else if (!help.empty())
        SetTooltip(help);
}

// The default for widgets that have nowhere to show a title; GetTitle still answers for them.
void VYRDialog::ShowTitle(const VYRUnicodeString&) {}

void VYRDialog::ShowIcon(const VYRString&) {}

void VYRDialog::SetSensitivity(int sensitivity) {
    // Any other value is ignored and leaves both the stored state and the widget unchanged.
    // SetVisibility follows the same rule.
    if (sensitivity == kDlgSensitive || sensitivity == kDlgInsensitive) {
        m_sensitivity = sensitivity;
        SetEnabled(sensitivity == kDlgSensitive);
    }
}

void VYRDialog::SetVisibility(int visibility) {
    if (visibility == kDlgShow || visibility == kDlgHide)
        SetVisible(visibility == kDlgShow);
}

// Works only when the direct father is a box, which owns the grid; under any other father the call
// does nothing.
void VYRDialog::SetGridConstraints(int row, int column, int width, int height, unsigned justification) {
    if (auto* box = dynamic_cast<VYRDlgBox*>(GetFather()))
        box->SetGridConstraints(this, {row, column, width, height, justification});
}

// The father's layout decides the position, so only the size is used, as a minimum.
// GetRectDimensions returns the geometry actually given, which may be larger.
void VYRDialog::SetRectDimensions(int, int, int width, int height) { SetMinimumSize({width, height}); }

VYRDlgRect VYRDialog::GetRectDimensions() const {
    const QRect shown = Native()->geometry();
    return {shown.x(), shown.y(), shown.width(), shown.height()};
}

VYRDialog* VYRDialog::GetFatherDialog() const { return dynamic_cast<VYRDialog*>(GetFather()); }

// Climbs through every kind of command, whereas GetFatherDialog looks at the direct father alone.
// The search starts above this object, so a window does not find itself.
VYRDlgWindow* VYRDialog::GetFatherWindow() const {
    for (VYRCommand* father = GetFather(); father; father = father->GetFather())
        if (auto* window = dynamic_cast<VYRDlgWindow*>(father))
            return window;
    return nullptr;
}

// By default a child is left out of any layout; boxes and containers override this to place it.
void VYRDialog::TakeChild(VYRDialog*) {}

// VYRDlgBox

struct VYRDlgBox::Arrangement {
    // What was asked for one widget. A cell wins over attachments to tab lines, and with neither
    // the widget is placed in turn.
    struct Item {
        VYRWeak<VYRWidget> widget;
        std::optional<VYRDlgGridCell> cell;
        VYRDlgTabSpan horizontal, vertical;
    };
    // In the order in which the widgets came, which is also the order of those placed in turn.
    std::vector<Item> items;
    std::map<int, bool> resizableRows, resizableColumns;
    int orientation = kDlgOneBelowAnother;
    // The extent of the last layout, kept so that the next one can clear its stretch factors.
    int usedRows = 0, usedColumns = 0;

    // Finds the item of a widget or appends an empty one. Dead items are dropped first, and the
    // list may grow, so the returned reference holds only until the next call.
    Item& Of(VYRWidget* widget) {
        std::erase_if(items, [](const Item& item) { return !item.widget; });
        for (Item& item : items)
            if (item.widget == widget)
                return item;
        return items.emplace_back(Item{widget, std::nullopt, {}, {}});
    }

    /// Where each widget stands, and which rows and columns take the spare room.
    struct Plan {
        std::vector<std::pair<VYRWidget*, VYRDlgPlace>> placed;
        std::map<int, bool> rows, columns;
        int rowCount = 0, columnCount = 0;
    };
    /// The items whose widget is gone must have been dropped.
    Plan Place() const;

private:
    /// Widgets without a place follow the others in the default orientation, across the whole grid.
    void PlaceInTurn(Plan& plan, const std::vector<VYRWidget*>& unplaced) const;
};

VYRDlgBox::Arrangement::Plan VYRDlgBox::Arrangement::Place() const {
    // Starts from the rows and columns set by hand. The try_emplace calls below add only lines
    // that are not there yet, so a row set to false stays fixed even under a widget held at its
    // top and bottom.
    Plan plan{{}, resizableRows, resizableColumns};
    std::vector<VYRWidget*> unplaced;
    for (const Item& item : items) {
        VYRDlgPlace place;
        if (item.cell)
            place = VYRPlaceOfCell(*item.cell);
        else if (item.horizontal.IsSet() || item.vertical.IsSet()) {
            place = VYRPlaceOfTabLines(item.horizontal, item.vertical);
            // A widget held between two tab lines takes the room that its frame gains.
            if (place.top && place.bottom)
                for (int row = place.row; row < place.row + place.rowSpan; ++row)
                    plan.rows.try_emplace(row, true);
            if (place.left && place.right)
                for (int column = place.column; column < place.column + place.columnSpan; ++column)
                    plan.columns.try_emplace(column, true);
        } else {
            unplaced.push_back(item.widget);
            continue;
        }
        // Counts are one past the last occupied line: a widget in row 2 that spans 2 rows makes it
        // 4.
        plan.rowCount = std::max(plan.rowCount, place.row + place.rowSpan);
        plan.columnCount = std::max(plan.columnCount, place.column + place.columnSpan);
        plan.placed.emplace_back(item.widget, place);
    }
    // Must follow the loop, since the widgets without a place span the whole extent of the others
    // and start after their last line.
    PlaceInTurn(plan, unplaced);
    plan.rowCount = std::max(plan.rowCount, 1);
    plan.columnCount = std::max(plan.columnCount, 1);
    return plan;
}

void VYRDlgBox::Arrangement::PlaceInTurn(Plan& plan, const std::vector<VYRWidget*>& unplaced) const {
    // Any value other than kDlgOneBelowAnother sets them side by side. If the placed widgets fill
    // 2 rows and 3 columns, two more go to rows 2 and 3 across all 3 columns; side by side they go
    // to columns 3 and 4, each over 2 rows.
    const bool vertical = orientation == kDlgOneBelowAnother;
    for (VYRWidget* widget : unplaced) {
        VYRDlgPlace place;
        place.top = place.left = place.right = true;
        if (vertical) {
            place.row = plan.rowCount++;
            place.columnSpan = std::max(plan.columnCount, 1);
        } else {
            place.column = plan.columnCount++;
            place.rowSpan = std::max(plan.rowCount, 1);
        }
        plan.placed.emplace_back(widget, place);
    }
}

VYRDlgBox::VYRDlgBox(VYRCommand* father, VYRString name, unsigned style, QWidget* native, QWidget* area)
    : VYRDialog(father, std::move(name), style, native), m_arrangement(std::make_unique<Arrangement>()),
      m_grid(new QGridLayout(area ? area : native)) {
    // The outer margins belong to the native widget, where Box makes room for its title; margins
    // here would add to them.
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(4);
}

// Defined here because the unique_ptr needs the complete Arrangement to delete it.
VYRDlgBox::~VYRDlgBox() = default;

// Windows stand on their own and stay out of the grid. Another child is recorded without a place,
// so it is laid out in turn until a cell or an attachment is given.
void VYRDlgBox::TakeChild(VYRDialog* child) {
    if (IsWindow(child))
        return;
    Hold(child)->setParent(m_grid->parentWidget());
    m_arrangement->Of(child);
    Arrange();
}

void VYRDlgBox::SetGridConstraints(VYRWidget* widget, VYRDlgGridCell cell) {
    if (!widget)
        return;
    Hold(widget);
    m_arrangement->Of(widget).cell = cell;
    Arrange();
}

void VYRDlgBox::SetHorizontalAttachment(int tabLine, int kind, std::initializer_list<VYRWidget*> widgets) {
    Attach(true, tabLine, kind, widgets);
}

void VYRDlgBox::SetVerticalAttachment(int tabLine, int kind, std::initializer_list<VYRWidget*> widgets) {
    Attach(false, tabLine, kind, widgets);
}

// Null widgets are skipped, and the grid is laid out once after all are recorded. Each call adds
// one attachment to a widget's span, so holding it at both ends takes two calls.
void VYRDlgBox::Attach(bool horizontal, int tabLine, int kind, std::initializer_list<VYRWidget*> widgets) {
    for (VYRWidget* widget : widgets)
        if (widget) {
            Hold(widget);
            Arrangement::Item& item = m_arrangement->Of(widget);
            (horizontal ? item.horizontal : item.vertical).Attach(tabLine, kind);
        }
    Arrange();
}

void VYRDlgBox::AttachOnFourSides(VYRWidget* widget) {
    SetHorizontalAttachment(0, kDlgTabStart, {widget});
    SetHorizontalAttachment(1, kDlgTabEnd, {widget});
    SetVerticalAttachment(0, kDlgTabStart, {widget});
    SetVerticalAttachment(1, kDlgTabEnd, {widget});
}

void VYRDlgBox::SetGridColumnResizable(int column, bool resizable) {
    m_arrangement->resizableColumns[column] = resizable;
    Arrange();
}

void VYRDlgBox::SetGridRowResizable(int row, bool resizable) {
    m_arrangement->resizableRows[row] = resizable;
    Arrange();
}

void VYRDlgBox::SetDefaultOrientation(int orientation) {
    m_arrangement->orientation = orientation;
    Arrange();
}

// Rebuilds the grid from the recorded items, so it can be called after any change. Deleting a
// layout item frees only the item; the widget it stood for lives on.
void VYRDlgBox::Arrange() {
    Arrangement& arrangement = *m_arrangement;
    while (QLayoutItem* item = m_grid->takeAt(0))
        delete item;
    // The grid keeps stretch factors when its items are taken out. The loop includes usedRows
    // itself because a layout without a resizable line puts its stretch there: after 3 fixed rows,
    // row 3 must be cleared before a new widget can land in it.
    for (int row = 0; row <= arrangement.usedRows; ++row)
        m_grid->setRowStretch(row, 0);
    for (int column = 0; column <= arrangement.usedColumns; ++column)
        m_grid->setColumnStretch(column, 0);

    // Place reads the widget of every item, so the ones that are gone must be dropped before it.
    std::erase_if(arrangement.items, [](const Arrangement::Item& item) { return !item.widget; });
    const Arrangement::Plan plan = arrangement.Place();
    for (const auto& [widget, place] : plan.placed)
        m_grid->addWidget(widget->Native(), place.row, place.column, place.rowSpan, place.columnSpan,
                          AlignmentIn(widget, place));
    Stretch(plan.rows, plan.rowCount, [this](int row, int factor) { m_grid->setRowStretch(row, factor); });
    Stretch(plan.columns, plan.columnCount,
            [this](int column, int factor) { m_grid->setColumnStretch(column, factor); });
    arrangement.usedRows = plan.rowCount;
    arrangement.usedColumns = plan.columnCount;
}

// VYRDlgFrame

VYRDlgFrame::VYRDlgFrame(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDlgBox(father, name, style, new Box, nullptr) {
    NativeAs<Box>()->SetTitle({});
}

void VYRDlgFrame::ShowTitle(const VYRUnicodeString& title) { NativeAs<Box>()->SetTitle(ToQt(title)); }

// VYRDlgContainer

VYRDlgContainer::VYRDlgContainer(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new Scroller) {
    auto* area = NativeAs<Scroller>();
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(2, 2, 2, 2);
    // The stretch stays last and takes the spare height, which holds the children together at the
    // top.
    column->addStretch();
    area->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the area, so that its children widen with the window.
    area->setWidgetResizable(true);
    area->setWidget(page);
}

void VYRDlgContainer::SetRectDimensions(int x, int y, int width, int height) {
    m_rect = {x, y, width, height};
    NativeAs<Scroller>()->rect = m_rect;
    // Makes the layout around the container ask for its size hints again, as they depend on the
    // height just stored.
    Native()->updateGeometry();
}

void VYRDlgContainer::TakeChild(VYRDialog* child) {
    if (IsWindow(child))
        return;
    auto* column = static_cast<QBoxLayout*>(NativeAs<Scroller>()->widget()->layout());
    // Inserted just before the closing stretch, in order of creation: with two children there are
    // 3 entries, and the next goes in at index 2.
    column->insertWidget(column->count() - 1, Hold(child));
}

// VYRDlgLabel

VYRDlgLabel::VYRDlgLabel(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new QLabel) {
    auto* label = NativeAs<QLabel>();
    // Keeps a text that contains markup characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void VYRDlgLabel::ShowTitle(const VYRUnicodeString& title) {
    // Setting a text on a QLabel removes its pixmap. ShowTexts passes the title again on later
    // calls, so an empty one must not wipe out an icon; a title with text does replace it.
    if (NativeAs<QLabel>()->pixmap().isNull() || !title.empty())
        NativeAs<QLabel>()->setText(ToQt(title));
    KeepSpacerLow();
}

void VYRDlgLabel::ShowIcon(const VYRString& iconName) {
    // As large as a push button shows its icon, so that a row with an icon stands as high as the others.
    constexpr QSize kIconSize(24, 24);
    const QIcon icon = IconNamed(iconName);
    // A name that gives no icon leaves the label as it was, with its text if it has one.
    if (!icon.isNull())
        NativeAs<QLabel>()->setPixmap(icon.pixmap(kIconSize));
    KeepSpacerLow();
}

void VYRDlgLabel::KeepSpacerLow() {
    // A label that shows nothing but blanks holds a row or a column open. A line high, a few of them one
    // below the other would open a wide empty band; a few pixels keep the gap they are there for.
    constexpr int kSpacerHeight = 3;
    auto* label = NativeAs<QLabel>();
    const bool spacer = label->pixmap().isNull() && label->text().trimmed().isEmpty();
    // The limit is lifted again as soon as the label gets a text or an icon, so this has to run
    // after each change of either.
    label->setMaximumHeight(spacer ? kSpacerHeight : QWIDGETSIZE_MAX);
}

// VYRDlgSeparator

VYRDlgSeparator::VYRDlgSeparator(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDialog(father, name, style, new QFrame) {
    auto* line = NativeAs<QFrame>();
    line->setFrameShape(style & kDlgVerticalSeparator ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}

// VYRDlgWindow

VYRDlgWindow::VYRDlgWindow(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDlgWindow(father, name, style, new Window, nullptr) {}

VYRDlgWindow::VYRDlgWindow(VYRCommand* father, const VYRString& name, unsigned style, QWidget* native,
                           QWidget* area)
    : VYRDlgBox(father, name, style, native, area) {
    BecomeWindow();
    auto* window = NativeAs<Window>();
    if (!window->parentWidget())
        window->setWindowFlag(Qt::Dialog);
    window->setContentsMargins(8, 8, 8, 8);
    if (style & kDlgModal)
        window->setWindowModality(Qt::ApplicationModal);
    // The typed text is dropped before the notification, because a listener that hides the window
    // makes the field lose the focus.
    window->onClose = [this] {
        DropTypedText(Native());
        Emit(WindClose);
    };
    window->onResize = [this] { Emit(WindResize); };
}

// The size is chosen on the first showing only, and not if SetRectDimensions already gave one. It
// comes after the widget is shown, as showing reads the texts that the size hint must count. A
// screen of 1920 by 1080 allows 1824 by 1026, but the minimum size wins over that limit.
void VYRDlgWindow::SetVisible(bool visible) {
    const bool first = visible && !m_shown;
    VYRDlgBox::SetVisible(visible);
    Native()->setVisible(visible && !IsEnding());
    if (first) {
        m_shown = true;
        // As large as the content asks, within the screen: more than the two thirds that Qt would give.
        if (!m_sized)
            Native()->resize(Native()
                                 ->sizeHint()
                                 .boundedTo(ScreenRoom(Native()) * 19 / 20)
                                 .expandedTo(Native()->minimumSizeHint()));
    }
}

void VYRDlgWindow::SetRectDimensions(int x, int y, int width, int height) {
    m_sized = true;
    Native()->setGeometry(x, y, width, height);
}

VYRDlgRect VYRDlgWindow::GetRectDimensions() const {
    const QRect shown = Native()->geometry();
    return {shown.x(), shown.y(), shown.width(), shown.height()};
}

// The title goes to the title bar and not to Box::SetTitle, so a window paints no border and keeps
// the margins set by its constructor.
void VYRDlgWindow::ShowTitle(const VYRUnicodeString& title) { Native()->setWindowTitle(ToQt(title)); }

// VYRDlgDialog

namespace {

// Ties a style bit to its Qt button, its object name and its notification. The name is also the
// key by which ButtonOf finds the button later.
struct StandardButton {
    unsigned bit;
    QDialogButtonBox::StandardButton button;
    const char* name;
    VYREvent notification;
};
constexpr StandardButton kStandardButtons[] = {
    {kDlgOkButton, QDialogButtonBox::Ok, "OK", VYRDlgDialog::DiaOK},
    {kDlgCancelButton, QDialogButtonBox::Cancel, "Cancel", VYRDlgDialog::DiaCANCEL},
};

/// Null when the box has no such button.
QPushButton* ButtonOf(const QDialogButtonBox* box, unsigned bit) {
    // The bit must be one from the table, as the result of the search is used without a test. Only
    // the button itself may be absent, when the style did not ask for it.
    const auto standard = std::ranges::find(kStandardButtons, bit, &StandardButton::bit);
    return box->findChild<QPushButton*>(standard->name, Qt::FindDirectChildrenOnly);
}

// Runs before the VYRDlgWindow constructor, which needs the area for its grid. The area takes all
// the spare height, so the row of buttons added below it later keeps its own.
QWidget* DialogArea(Window* window) {
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* area = new QWidget(window);
    column->addWidget(area, 1);
    return area;
}

} // namespace

VYRDlgDialog::VYRDlgDialog(VYRCommand* father, const VYRString& name, unsigned style)
    : VYRDlgDialog(father, name, style, new Window) {}

VYRDlgDialog::VYRDlgDialog(VYRCommand* father, const VYRString& name, unsigned style, QWidget* window)
    : VYRDlgWindow(father, name, style, window, DialogArea(static_cast<Window*>(window))) {
    auto* buttons = m_buttons = new QDialogButtonBox(Native());
    for (const StandardButton& standard : kStandardButtons)
        if (style & standard.bit) {
            QPushButton* button = AddStandardButton(buttons, standard.button);
            button->setObjectName(standard.name);
            // A focused auto-default button would take Enter for itself. Without this, Enter
            // reaches the window, which clicks the default button.
            button->setAutoDefault(false);
            const VYREvent notification = standard.notification;
            QObject::connect(button, &QPushButton::clicked, [this, notification] {
                if (notification == DiaCANCEL)
                    DropTypedText(Native());
                Emit(notification);
            });
        }
    // An empty row of buttons would still cost the spacing of the column.
    buttons->setHidden(buttons->buttons().isEmpty());
    Native()->layout()->addWidget(buttons);
    auto* keys = NativeAs<Window>();
    // Clicks through the button, so Enter gives the same notification as the mouse. Without an
    // enabled default button the key does nothing.
    keys->onEnter = [this, buttons] {
        for (QAbstractButton* button : buttons->buttons())
            if (auto* push = qobject_cast<QPushButton*>(button);
                push && push->isDefault() && push->isEnabled())
                push->click();
    };
    // With a Cancel button Escape acts as a click on it, and so does nothing while it is disabled;
    // without one it acts as closing the window.
    keys->onEscape = [this, buttons] {
        if (QPushButton* cancel = ButtonOf(buttons, kDlgCancelButton)) {
            cancel->click();
        } else {
            DropTypedText(Native());
            Emit(WindClose);
        }
    };
}

// Marks one button and unmarks the other, skipping those the style left out. A value that matches
// neither bit leaves the standard buttons without a default.
void VYRDlgDialog::SetDefaultButton(unsigned button) {
    for (const StandardButton& standard : kStandardButtons)
        if (QPushButton* push = ButtonOf(m_buttons, standard.bit))
            push->setDefault(standard.bit == button);
}
