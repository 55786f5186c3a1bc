/*
 * Builds the host's dialog widgets, shows them as real Qt widgets and compares what the user would
 * see with what the host objects report. A typical case creates widgets under the fixture's
 * dialog, calls Show, finds the native widgets by object name, and then acts through the fixture's
 * input helpers or QTest. Notifications are counted or logged by subscribers, which are attached
 * after Show in the cases on values and input, so that building the widgets is not counted. Settle
 * stands between an action and its check wherever layout, delayed destruction or state changes
 * need the event loop. The cases at the end turn from widgets to the state commands, shader
 * editor, preview manager and interactive set that work with them.
 */
#include "host/widgets/dialog/Dialog.h"
#include "host/core/Dictionary.h"
#include "host/model/Shader.h"
#include "support/Fixture.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <numbers>

namespace {

// The last argument of SetGridConstraints by kind of cell: the first for labels, the second for
// sliders and swatches, the third for the link button that spans two rows.
constexpr unsigned kLabelCell = 0x5A, kControlCell = 0x1E, kFillCell = 0x7E;

/// A frame whose texts come from a catalog of the host's, as a designer's frame would have its own. Its
/// own class has none; its base names one a level up.
class CatalogFrame : public VYRDlgFrame {
public:
    // The style defaults to 0, so a frame without a grid or attachment style can be made from
    // father and name alone.
    CatalogFrame(VYRCommand* father, const VYRString& name, unsigned style = 0)
        : VYRDlgFrame(father, name, style) {}
    // A lookup must go on from level 0 to level 1 before it finds a real catalog, so a title found
    // through this frame proves that a failed first level does not end the search.
    VYRString GetResourceFilename(int level) const override {
        return level <= 0 ? "NoSuchCatalog" : level == 1 ? "VYRRbaLockColorDlg" : VYRString();
    }
};

/// Counts what a widget sends.
struct Heard {
    // Keyed by the event's text. Reading a name that was never heard through operator[] inserts it
    // with 0, which matters where the whole map is compared.
    std::map<std::string, int> counts;
    // Declared after counts and therefore destroyed before it, because its callbacks write into
    // that map.
    VYREventSubscriber subscriber;
    // The callbacks capture this, so a Heard must stay at its address once it listens. The event
    // is captured by value because the loop variable ends with each round.
    void Listen(VYRCommand* sender, std::initializer_list<VYREvent> events) {
        for (const VYREvent event : events)
            subscriber.AddCallback(sender, event, [this, event] { ++counts[std::string(event)]; });
    }
    // Sums over every sender and event since construction. Entries of 0 left by a lookup add
    // nothing.
    int Total() const {
        int total = 0;
        for (const auto& [event, count] : counts)
            total += count;
        return total;
    }
};

/// Every widget lies inside its parent and has at least the room it needs to be read.
void ExpectNothingClipped(QWidget* top) {
    // The search is recursive and leaves out top itself, so it is the contents of the dialog that
    // are judged, at any depth.
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        // Hidden widgets may keep stale geometry, and a window's geometry is not relative to its
        // parent, so neither can be judged here.
        if (!widget->isVisible() || widget->isWindow() || !widget->parentWidget()->isVisible())
            continue;
        // geometry() is in the parent's coordinates, the same ones in which the parent's rect()
        // starts at 0,0, so no mapping is needed.
        const QRect inParent = widget->geometry();
        EXPECT_TRUE(widget->parentWidget()->rect().contains(inParent))
            << widget->objectName().toStdString() << " leaves its parent";
        // A plain widget without a layout has an invalid hint of -1 by -1, which any real size
        // passes.
        const QSize needed = widget->minimumSizeHint();
        EXPECT_GE(widget->width(), needed.width()) << widget->objectName().toStdString();
        EXPECT_GE(widget->height(), needed.height()) << widget->objectName().toStdString();
        // Asks for the full text on one line. This is stricter than the minimum hint for a label
        // that wraps its words, since such a hint may be narrower than the text.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
        }
    }
}

} // namespace

class DialogTest : public HostTest {
public:
    // The dialog is created but not shown, so that a test can add its widgets first and have them
    // laid out together by Show.
    DialogTest() {
        m_dialog = new VYRDlgDialog(m_frame->GetMainWindow(), "TestDialog", kDlgOkButton | kDlgCancelButton);
        m_dialog->SetTitle("Rendering");
    }
    // The weak pointer is tested because the dialog may already be gone. Settle runs here, before
    // the base fixture's destructor, so that the delayed destruction gets its turn while the host
    // still stands.
    ~DialogTest() override {
        if (m_dialog)
            m_dialog->RequestDelayedDestruction();
        Settle();
    }
    // Settle lets pending layout work finish, so sizes and positions can be read as soon as this
    // returns.
    void Show() {
        m_dialog->SetVisibility(kDlgShow);
        Settle();
    }

    // Does not own the dialog. It turns false when the dialog dies, which is how a test can tell
    // that a button left it alive.
    VYRWeak<VYRDlgDialog> m_dialog;
};

/// The lighting rows of a material: labels, sliders and swatches in grid cells, one row two rows high.
void BuildLightingRows(VYRDlgFrame* frame) {
    const char* rows[] = {"Luminosity", "Contrast", "Shininess", "Shininess exponent", "Refraction"};
    int row = 0;
    for (const char* title : rows) {
        const int height = row == 1 ? 2 : 1;
        // Object names are the title plus a suffix, spaces included, so the tests look for names
        // such as "Shininess exponentLabel".
        auto* label = new VYRDlgLabel(frame, std::string(title) + "Label");
        label->SetTitle(title);
        label->SetGridConstraints(row, 1, 1, height, kLabelCell);
        auto* slider = new VYRRbaScalarSlider(frame, std::string(title) + "Slider", 130, 16, 0x2C0000);
        slider->SetRange(0, 1, 100);
        slider->SetFormat("%.2f");
        slider->SetGridConstraints(row, 2, 1, height, kControlCell);
        auto* swatch = new VYRRbaCheckButton(frame, std::string(title) + "Color", 24, 24, 0);
        swatch->SetLabel("...");
        swatch->SetGridConstraints(row, 3, 1, height, kControlCell);
        // Advancing by the height keeps the next row clear of the second line of a tall one.
        row += height;
    }
    (new VYRRbaPushButton(frame, "linkButton", 20, 30, 0))->SetGridConstraints(0, 4, 1, 2, kFillCell);
}

TEST_F(DialogTest, GridCellsAlignTheirColumnsAndClipNothing) {
    // The grid sits two frames below the container, so the room it needs has to reach the dialog
    // through container and mainFrame, or the clipping check fails.
    auto* container = new VYRDlgContainer(m_dialog, "container", 0xc0000);
    container->SetRectDimensions(1, 1, 500, 360);
    m_dialog->AttachOnFourSides(container);
    auto* lighting =
        new VYRDlgFrame(new VYRDlgFrame(container, "mainFrame", 0x80000), "lighting", kDlgGridLayout);
    lighting->SetTitle("Lighting");
    BuildLightingRows(lighting);
    Show();

    ExpectNothingClipped(m_dialog->Native());
    // Maps into the lighting frame, so that left edges of widgets in different rows are compared
    // in one coordinate system.
    const auto left = [](const char* name) { return Find(name)->mapTo(Find("lighting"), QPoint()).x(); };
    EXPECT_EQ(left("LuminosityLabel"), left("RefractionLabel"));
    EXPECT_EQ(left("LuminositySlider"), left("RefractionSlider"));
    // This is the longest title, so a slider column that starts beyond it shows that the column is
    // placed after the widest label and not after the label of its own row.
    EXPECT_GT(left("LuminositySlider"),
              left("Shininess exponentLabel") + Find("Shininess exponentLabel")->width());
    // The contrast row is two rows high, and the link button stands between the first two swatches.
    const QRect contrast = Find("ContrastColor")->geometry(), link = Find("linkButton")->geometry();
    EXPECT_GT(contrast.center().y(), Find("LuminosityColor")->geometry().bottom());
    EXPECT_LT(contrast.center().y(), Find("ShininessColor")->geometry().top());
    EXPECT_LT(link.top(), Find("LuminosityColor")->geometry().center().y());
    EXPECT_GT(link.bottom(), contrast.top());
    // The dimensions read back are the ones that were set, even though the container is attached
    // on four sides and laid out with the dialog.
    EXPECT_EQ(container->GetRectDimensions(), (VYRDlgRect{1, 1, 500, 360}));
}

TEST_F(DialogTest, TabLinesStackFramesAndStretchWhatTheyHoldAtBothEnds) {
    // As a shader-file page has them: a file row whose selector reaches the right edge, a mapping row, then
    // a parameter frame held between lines 2 and 3, which takes the room that the window gains.
    auto* page = new VYRDlgFrame(m_dialog, "page", 0);
    // Without this the page would not follow the window, and the resize below would give the
    // parameter frame nothing.
    m_dialog->AttachOnFourSides(page);
    auto* selectorFrame = new VYRDlgFrame(page, "selectorFrame", 0xc0000);
    auto* fileLabel = new VYRDlgLabel(selectorFrame, "fileLabel");
    fileLabel->SetTitle("Shader file");
    auto* selector = new VYRRbaImageDocSelector(selectorFrame, "fileSelector", 2, 0x8c0000);
    // One horizontal line through both widgets puts them in the same row. The vertical lines below
    // then decide where each begins and ends across it.
    selectorFrame->SetHorizontalAttachment(0, kDlgTabAcross, {fileLabel, selector});
    selectorFrame->SetVerticalAttachment(0, kDlgTabStart, {fileLabel});
    selectorFrame->SetVerticalAttachment(1, kDlgTabStart, {selector});
    selectorFrame->SetVerticalAttachment(2, kDlgTabEnd, {selector});
    auto* mapping = new VYRDlgFrame(page, "mappingFrame", 0xc0000);
    auto* scaleLabel = new VYRDlgLabel(mapping, "scaleLabel");
    scaleLabel->SetTitle("Scale");
    auto* scale = new VYRDlgSpinner(mapping, "scaleEditor", 0x60000);
    mapping->SetHorizontalAttachment(0, kDlgTabStart, {scaleLabel, scale});
    mapping->SetVerticalAttachment(0, kDlgTabStart, {scaleLabel});
    // The spinner gets a start line and no end line, which is why its width is later expected to
    // equal its size hint.
    mapping->SetVerticalAttachment(1, kDlgTabStart, {scale});
    auto* parameters = new VYRDlgFrame(page, "parameterFrame", 0xc0000);
    (new VYRDlgLabel(parameters, "parameterLabel"))->SetTitle("Parameters");
    page->SetHorizontalAttachment(0, kDlgTabStart, {selectorFrame});
    page->SetHorizontalAttachment(1, kDlgTabStart, {mapping});
    page->SetHorizontalAttachment(2, kDlgTabStart, {parameters});
    // The second hold makes this frame the one that grows in height. The two frames above it are
    // held at their top alone.
    page->SetHorizontalAttachment(3, kDlgTabEnd, {parameters});
    page->SetVerticalAttachment(0, kDlgTabStart, {selectorFrame, mapping, parameters});
    page->SetVerticalAttachment(1, kDlgTabEnd, {selectorFrame, mapping, parameters});
    Show();
    ExpectNothingClipped(m_dialog->Native());

    // Gives a widget's rectangle in the coordinates of a named ancestor, which need not be its
    // direct parent.
    const auto placeIn = [](const char* name, const char* in) {
        QWidget* widget = Find(name);
        return QRect(widget->mapTo(Find(in), QPoint()), widget->size());
    };
    EXPECT_LT(placeIn("selectorFrame", "page").bottom(), placeIn("mappingFrame", "page").top());
    EXPECT_LT(placeIn("mappingFrame", "page").bottom(), placeIn("parameterFrame", "page").top());
    EXPECT_LT(placeIn("fileLabel", "selectorFrame").right(), placeIn("fileSelector", "selectorFrame").left());
    // QRect::right() is left plus width minus 1, so a widget that reaches the edge ends at the
    // frame's width minus 1.
    EXPECT_EQ(placeIn("fileSelector", "selectorFrame").right(), Find("selectorFrame")->width() - 1);
    EXPECT_EQ(Find("scaleEditor")->width(), Find("scaleEditor")->sizeHint().width())
        << "held on one side only";

    // Measured before the resize, since the checks below are about the change and not about
    // absolute heights, which depend on fonts and style.
    const int parametersHigh = Find("parameterFrame")->height(), mappingHigh = Find("mappingFrame")->height();
    // Of the 150 pixels gained in height the parameter frame must take the full 150 and the
    // mapping frame none. The 200 in width must carry the selector's right edge along.
    m_dialog->Native()->resize(m_dialog->Native()->size() + QSize(200, 150));
    Settle();
    EXPECT_EQ(Find("parameterFrame")->height(), parametersHigh + 150);
    EXPECT_EQ(Find("mappingFrame")->height(), mappingHigh);
    EXPECT_EQ(placeIn("fileSelector", "selectorFrame").right(), Find("selectorFrame")->width() - 1);
    ExpectNothingClipped(m_dialog->Native());
}

TEST_F(DialogTest, TitlesAndHelpComeFromTheNearestFramesCatalogByWidgetName) {
    auto* outer = new CatalogFrame(m_dialog, "outer");
    // A plain frame between the widgets and the catalog, so the titles are found only if the
    // lookup climbs from inner to outer.
    auto* inner = new VYRDlgFrame(outer, "inner");
    auto* check = new VYRDlgCheckButton(inner, "AmbientChoice");
    auto* unknown = new VYRDlgLabel(inner, "NoSuchKey");
    auto* told = new VYRDlgLabel(inner, "DiffuseChoice");
    // A title that is set explicitly must stand, and the catalog must not replace it when the
    // dialog is shown.
    told->SetTitle("Given by the program");
    Show();
    EXPECT_EQ(Find<QCheckBox>("AmbientChoice")->text(), "The ambient colour");
    EXPECT_EQ(check->GetTitle(), "The ambient colour");
    // A name without an entry gives an empty title, not the name itself.
    EXPECT_EQ(unknown->GetTitle(), "");
    EXPECT_EQ(Find<QLabel>("DiffuseChoice")->text(), "Given by the program");
    EXPECT_EQ(Find<QWidget>("TestDialog")->windowTitle(), "Rendering");
}

TEST_F(DialogTest, ValuesSetByTheProgramTellNobodyButAComboSetWithFlagOne) {
    // The widgets are built and shown before anyone listens, so whatever construction and first
    // display may send stays out of the counts.
    auto* frame = new VYRDlgFrame(m_dialog, "frame");
    auto* combo = new VYRDlgCombo(frame, "combo");
    combo->SetLine("Marble");
    combo->SetLine("Vein");
    auto* box = new VYRDlgIconBox(frame, "iconBox");
    new VYRDlgPushButton(box, "planRadioButton");
    new VYRDlgPushButton(box, "sphereRadioButton");
    auto* check = new VYRDlgCheckButton(frame, "check");
    auto* spinner = new VYRDlgSpinner(frame, "spinner");
    auto* slider = new VYRDlgSlider(frame, "slider");
    auto* scalar = new VYRRbaScalarSlider(frame, "scalar");
    auto* wheel = new VYRRbaScalarWheel(frame, "wheel");
    auto* swatch = new VYRRbaCheckButton(frame, "swatch");
    auto* colour = new VYRRbaColorSlider(frame, "colour");
    auto* selector = new VYRRbaImageDocSelector(frame, "selector");
    Show();
    Heard heard;
    heard.Listen(combo, {VYRDlgCombo::ComboSelect});
    heard.Listen(box, {VYRDlgIconBox::IconBoxSelect});
    heard.Listen(check, {VYRDlgCheckButton::ChkBModify});
    heard.Listen(spinner, {VYRDlgSpinner::SpinnerModify});
    heard.Listen(slider, {VYRDlgSlider::SliderDrag, VYRDlgSlider::SliderModify});
    heard.Listen(scalar, {VYRRbaScalarSlider::Modify, VYRRbaScalarSlider::Drag});
    heard.Listen(wheel, {VYRRbaScalarWheel::Modify, VYRRbaScalarWheel::Drag});
    heard.Listen(swatch, {VYRRbaCheckButton::ChkBModify});
    heard.Listen(colour, {VYRRbaColorSlider::Modify, VYRRbaColorSlider::Drag});
    heard.Listen(selector, {VYRRbaImageDocSelector::EditModify});

    // Run in this order, one after the other. The scalar slider and the wheel are given kDlgNotify
    // and must still be silent; the combo is the one widget for which the flag is expected to
    // count. The undefined image comes last because the file name is checked afterwards.
    const std::pair<const char*, std::function<void()>> silent[] = {
        {"combo", [&] { combo->SetSelect(1); }},
        {"icon box", [&] { box->SetSelect(1); }},
        {"check", [&] { check->SetState(kDlgChecked); }},
        {"spinner", [&] { spinner->SetValue(3); }},
        {"slider", [&] { slider->SetCurrentValue(0.4); }},
        {"scalar slider", [&] { scalar->SetValue(0.7, kDlgNotify); }},
        {"wheel", [&] { wheel->SetValue(0.2, kDlgNotify); }},
        {"swatch", [&] { swatch->SetState(kDlgChecked); }},
        {"colour", [&] { colour->SetCurrentColor(0.1f, 0.2f, 0.3f); }},
        {"selector", [&] { selector->SetImage(VYRCreateDocument(TestFile("host/images/halves.png"))); }},
        {"selector undefined", [&] { selector->SetUndefinedImage(); }},
    };
    for (const auto& [what, set] : silent) {
        set();
        // Gives a queued notification time to arrive. The total is not reset between rounds, so
        // after one setter has sent something the later rounds fail too, and the first name
        // printed is the one to look at.
        Settle();
        EXPECT_EQ(heard.Total(), 0) << what;
    }
    EXPECT_EQ(combo->GetSelect(), 1);
    EXPECT_EQ(box->GetSelect(), 1);
    EXPECT_EQ(check->GetState(), kDlgChecked);
    EXPECT_DOUBLE_EQ(spinner->GetValue(), 3);
    EXPECT_DOUBLE_EQ(scalar->GetValue(), 0.7);
    // The selector last received the undefined image, so the name of the image set before it must
    // be gone. The hint shows as a placeholder, leaving the text itself empty.
    const auto* fileName = selector->Native()->findChild<QLineEdit*>();
    EXPECT_TRUE(fileName->text().isEmpty());
    EXPECT_EQ(fileName->placeholderText(), "No file given");

    // Starts at -2 because -1 means no selection and 0 is the expected answer, so a callback that
    // never ran cannot pass for either.
    int selectedWhenTold = -2;
    heard.subscriber.AddCallback(combo, VYRDlgCombo::ComboSelect,
                                 [&] { selectedWhenTold = combo->GetSelect(); });
    // Moves the selection from 1 to 0 with the flag. The callback reads the combo itself, which
    // shows that the new value is in place before listeners are told.
    combo->SetSelect(0, kDlgNotify);
    EXPECT_EQ(heard.counts["ComboSelect"], 1);
    EXPECT_EQ(selectedWhenTold, 0);
    // A selection that does not exist shows as none.
    combo->SetSelect(7);
    // The combo has two lines and the box two buttons, so 7 and 9 lie outside both. The earlier
    // selection is dropped and not kept.
    box->SetSelect(9);
    EXPECT_EQ(combo->GetSelect(), -1);
    EXPECT_EQ(box->GetSelect(), -1);
}

TEST_F(DialogTest, WhatTheUserDoesNotifiesWithTheNewValueInPlace) {
    auto* frame = new VYRDlgFrame(m_dialog, "frame");
    auto* box = new VYRDlgIconBox(frame, "iconBox");
    // The order of creation gives the index that GetSelect returns, so the cylinder button is 2.
    for (const char* name : {"planRadioButton", "sphereRadioButton", "cylinderRadioButton"})
        new VYRDlgPushButton(box, name);
    auto* check = new VYRDlgCheckButton(frame, "check");
    auto* swatch = new VYRRbaCheckButton(frame, "swatch");
    auto* slider = new VYRDlgSlider(frame, "slider");
    // Seven steps from 2 to 16 are 2 apart, so dragging to position 3 gives 2 + 3 * 2 = 8.
    slider->SetRange(2, 16, 7);
    auto* scalar = new VYRRbaScalarSlider(frame, "scalar");
    // Two hundred steps from 1 to 3 are 0.01 apart, so position 100 gives 2.
    scalar->SetRange(1, 3, 200);
    Show();
    Heard heard;
    // Filled from inside the callbacks, so it records both the order of the notifications and the
    // value that each widget held at that moment.
    std::vector<double> seen;
    heard.subscriber.AddCallback(box, VYRDlgIconBox::IconBoxSelect,
                                 [&] { seen.push_back(box->GetSelect()); });
    heard.subscriber.AddCallback(check, VYRDlgCheckButton::ChkBModify,
                                 [&] { seen.push_back(check->GetState()); });
    heard.subscriber.AddCallback(swatch, VYRRbaCheckButton::ChkBModify, [&] {
        seen.push_back(Find<QToolButton>("swatch")->isChecked() ? kDlgChecked : 0);
    });
    heard.Listen(slider, {VYRDlgSlider::SliderDrag, VYRDlgSlider::SliderModify});
    heard.Listen(scalar, {VYRRbaScalarSlider::Drag, VYRRbaScalarSlider::Modify});

    Click("cylinderRadioButton");
    Click("check");
    Click("swatch");
    EXPECT_EQ(seen, (std::vector<double>{2, kDlgChecked, kDlgChecked}));
    EXPECT_TRUE(Find<QToolButton>("cylinderRadioButton")->isChecked());
    // The buttons of an icon box exclude one another, though each is created as a separate push
    // button.
    EXPECT_FALSE(Find<QToolButton>("planRadioButton")->isChecked());

    Drag("slider", 3);
    EXPECT_DOUBLE_EQ(slider->GetCurrentValue(), 8);
    // The plain slider must send a single drag for this movement. The scalar slider may send
    // several, but a single final Modify.
    EXPECT_EQ(heard.counts["SliderDrag"], 1);
    EXPECT_EQ(heard.counts["SliderModify"], 1);
    Drag("scalar", 100);
    EXPECT_FLOAT_EQ(scalar->GetCurrentValue(), 2);
    EXPECT_GE(heard.counts["ScalarSliderDrag"], 1);
    EXPECT_EQ(heard.counts["ScalarSliderModify"], 1);
    // No format was set on this slider, so two decimals are what it shows by default.
    EXPECT_EQ(Find<QLineEdit>("scalar/Number")->text(), "2.00");
}

TEST_F(DialogTest, NumberFieldsRefuseWhatIsNotAFiniteNumberInAnyLocale) {
    // German writes a decimal comma, so the entries below test that the fields neither depend on
    // the default locale nor misread a point as a thousands separator.
    QLocale::setDefault(QLocale(QLocale::German));
    auto* frame = new VYRDlgFrame(m_dialog, "frame");
    auto* spinner = new VYRDlgSpinner(frame, "spinner");
    spinner->SetMinMaxStep(-100, 100, 0.5);
    spinner->SetValue(1.5);
    auto* wheel = new VYRRbaScalarWheel(frame, "wheel");
    wheel->SetMinMaxStep(-10, 10, 0.1);
    auto* scalar = new VYRRbaScalarSlider(frame, "scalar");
    Show();
    Heard heard;
    heard.Listen(spinner, {VYRDlgSpinner::SpinnerModify});
    heard.Listen(wheel, {VYRRbaScalarWheel::Modify});
    heard.Listen(scalar, {VYRRbaScalarSlider::Modify});

    // "1e999" is well formed but overflows a double to infinity, so checking the syntax alone
    // would let it through. "nan" and "inf" are words that common number parsers accept.
    for (const char* refused : {"nan", "NaN", "inf", "-inf", "1e999", "abc", "", "1.2.3"}) {
        Type("spinner", refused);
        Type("wheel", refused);
        Type("scalar", refused);
        EXPECT_EQ(heard.Total(), 0) << refused;
        EXPECT_DOUBLE_EQ(spinner->GetValue(), 1.5) << refused;
        // A refused entry is replaced by the last good value, written with a point even under the
        // German default.
        EXPECT_EQ(Find<QLineEdit>("spinner/Number")->text(), "1.5") << refused;
    }
    Type("spinner", "2,5");
    EXPECT_DOUBLE_EQ(spinner->GetValue(), 2.5);
    // A finite number outside the range is not refused: it is clamped, here to the maximum of 100.
    Type("spinner", "1e9");
    EXPECT_DOUBLE_EQ(spinner->GetValue(), 100);
    Type("wheel", "-3.25");
    EXPECT_DOUBLE_EQ(wheel->GetValue(), -3.25);
    // Two accepted spinner entries and one wheel entry. The clamped one counts too, and the
    // refused ones still count for nothing.
    EXPECT_EQ(heard.Total(), 3);
    // The default locale belongs to the whole process, so it is put back before other tests run.
    QLocale::setDefault(QLocale::c());

    // The program's own values are never shown as NaN either.
    spinner->SetValue(std::nan(""));
    // Which value takes the place of NaN or infinity is left open; the checks ask for a finite
    // one. Clamping by comparison does not catch NaN, since comparisons with it are false.
    scalar->SetValue(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isfinite(spinner->GetValue()));
    EXPECT_TRUE(std::isfinite(scalar->GetValue()));
}

TEST_F(DialogTest, WheelsAndSpinnersShowTheUsersUnitAndHoldMetresOrRadians) {
    auto* frame = new VYRDlgFrame(m_dialog, "frame");
    auto* rotation = new VYRRbaScalarWheel(frame, "rotateWheel", 120, 11, 0xa0000);
    // The range is one full turn either way and the step pi / 18, that is 10 degrees. Limits, step
    // and value are in radians whatever unit is shown.
    rotation->SetMinMaxStep(-2 * std::numbers::pi, 2 * std::numbers::pi, std::numbers::pi / 18);
    rotation->SetPrecision(4);
    rotation->SetUnit(VYRDlgControl::Degree);
    rotation->SetValue(std::numbers::pi / 2);
    auto* translation = new VYRDlgSpinner(frame, "translation");
    translation->SetMinMaxStep(-10, 10, 0.01);
    translation->SetUnit(VYRDlgControl::Millimetre);
    translation->SetValue(0.25);
    auto* refraction = new VYRRbaScalarSlider(frame, "refractionSlider");
    refraction->SetRange(1, 3, 200);
    refraction->SetFormat("%.2f");
    refraction->SetUnit(VYRDlgControl::Degree);
    refraction->SetValue(1.5);
    Show();

    // Four places of precision do not add trailing zeros: pi / 2 shows as "90".
    EXPECT_EQ(Find<QLineEdit>("rotateWheel/Number")->text(), "90");
    EXPECT_EQ(Find<QLabel>("rotateWheel/Unit")->text(), "deg");
    Type("rotateWheel", "45");
    EXPECT_DOUBLE_EQ(rotation->GetValue(), std::numbers::pi / 4);
    EXPECT_EQ(Find<QLineEdit>("translation/Number")->text(), "250");
    // -12.5 mm is -0.0125 m, which is no multiple of the 0.01 step, so typed values are not
    // rounded to steps.
    Type("translation", "-12.5");
    EXPECT_DOUBLE_EQ(translation->GetValue(), -0.0125);
    // The slider shows the plain number, whatever its unit.
    EXPECT_EQ(Find<QLineEdit>("refractionSlider/Number")->text(), "1.50");

    // Turning the wheel by drag steps it, within its range.
    QWidget* wheel = Find("rotateWheel/Wheel");
    // The pointer moves 20 pixels to the right, which counts as 5 steps or one per 4 pixels. From
    // 45 degrees the wheel goes to 45 + 5 * 10 = 95.
    QTest::mousePress(wheel, Qt::LeftButton, {}, {10, 5});
    QTest::mouseMove(wheel, {30, 5});
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, {30, 5});
    Settle();
    EXPECT_NEAR(rotation->GetValue(), std::numbers::pi / 4 + 5 * std::numbers::pi / 18, 1e-9);
    // A turn of 1000 from 0 goes far past one revolution, so the answer is the upper limit and
    // does not wrap around.
    EXPECT_DOUBLE_EQ(rotation->Turned(0, 1000), 2 * std::numbers::pi);
}

TEST_F(DialogTest, ColorRampCopiesItsCursorsAndReportsTheirDragAndColour) {
    // Each cursor is red, green, blue and position along the ramp, so number 2 is pure blue at the
    // middle.
    std::vector<ColorCursor> cursors{
        {1, 0, 0, 0}, {0, 1, 0, 0.25f}, {0, 0, 1, 0.5f}, {1, 1, 0, 0.75f}, {1, 1, 1, 1}};
    // The first cursor's last two flags differ from the others'. It is the one that must refuse a
    // drag further down.
    const std::vector<VYRRbaCursorFlags> flags{
        {1, 1, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}};
    auto* chooser = new VYRDlgFrame(m_dialog, "colorChooserFrame", 0xc0000);
    auto* ramp =
        new VYRRbaColorRamp(chooser, "VYRRmaRenderingProceduralMaterialFrame", "Vein", flags, cursors, 5, 0);
    // Changes the caller's vector after the ramp was built. The ramp must go on showing blue at
    // 0.5, as it was given.
    cursors[2] = {0.5f, 0.5f, 0.5f, 0.9f};
    Show();
    EXPECT_FLOAT_EQ(ramp->GetCursorCoef(2), 0.5f);
    EXPECT_FLOAT_EQ(ramp->GetCursorColor(2).b, 1);

    std::vector<std::pair<int, int>> reports;
    VYREventSubscriber listener;
    // Subscribes by notification class, so one callback receives both moves and colour changes and
    // tells them apart by GetEventName.
    listener.AddCallback(
        ramp, VYRRbaColorRampNotification::ClassName(), [&](const VYRNotification& notification) {
            // A cast to a reference throws std::bad_cast on a wrong type, so an unexpected
            // notification cannot be read as a report.
            const auto& report = dynamic_cast<const VYRRbaColorRampNotification&>(notification);
            reports.emplace_back(report.GetCursorIndex(), report.GetEventName());
        });
    QWidget* view = Find("colorChooserFrame/RampView");
    const auto at = [view](float position) {
        // Turns a position from 0 to 1 into a pixel, with a margin of 7 at each end. In a view 214
        // wide, 0.5 gives 7 + 200 * 0.5 = 107.
        return QPoint(7 + static_cast<int>((view->width() - 14) * position), 28);
    };
    // Drags cursor 2 in two moves towards 0.95. Its neighbour, cursor 3, stands at 0.75 and stops
    // it there.
    QTest::mousePress(view, Qt::LeftButton, {}, at(0.5f));
    QTest::mouseMove(view, at(0.6f));
    QTest::mouseMove(view, at(0.95f));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(0.95f));
    // It stops at its neighbour.
    EXPECT_NEAR(ramp->GetCursorCoef(2), 0.75f, 1e-6);
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), (std::pair{2, int(VYRRbaColorRampNotification::CursorMoved)}));

    // The first cursor may not be dragged; it can be given a colour.
    reports.clear();
    QTest::mousePress(view, Qt::LeftButton, {}, at(0));
    QTest::mouseMove(view, at(0.1f));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(0.1f));
    EXPECT_FLOAT_EQ(ramp->GetCursorCoef(0), 0);
    EXPECT_TRUE(reports.empty());
    // A double click opens the colour choice for the cursor under it. The cursor goes from red to
    // green, and the list, emptied before, must hold that single report.
    QTest::mouseDClick(view, Qt::LeftButton, {}, at(0));
    PickColor(QColor(0, 255, 0));
    EXPECT_FLOAT_EQ(ramp->GetCursorColor(0).g, 1);
    EXPECT_FLOAT_EQ(ramp->GetCursorColor(0).r, 0);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, VYRRbaColorRampNotification::ColorChanged}}));

    // Only the first cursors count.
    auto* rock =
        new VYRRbaColorRamp(chooser, "VYRRmaRenderingProceduralMaterialFrame", "Rock", flags, cursors, 2, 1);
    // Five cursors were passed with a count of 2. Index 4 exists in the vector, at position 1, but
    // not in this ramp, so it reads as 0.
    EXPECT_EQ(rock->GetCursorCount(), 2);
    EXPECT_FLOAT_EQ(rock->GetCursorCoef(4), 0);
}

TEST_F(DialogTest, ColorEditorCancelGivesBackTheColourItOpenedWith) {
    VYRColorManager* colors = VYRColorManager::GetColorManager();
    ASSERT_TRUE(colors);
    // Both ways out run on the same manager, so the colours are set afresh each round. Otherwise
    // the 0.9 kept by OK could leak into a later start.
    for (const bool cancel : {true, false}) {
        colors->SetCurrentColor(0.2f, 0.4f, 0.6f);
        colors->SetReferenceColor(0.2f, 0.4f, 0.6f);
        const VYRWeak<VYRVisColorEditorPanel> panel =
            new VYRVisColorEditorPanel(m_dialog, "colorEditor", 0x200);
        panel->SetVisibility(kDlgShow);
        Settle();
        Heard heard;
        // Counted under a key of its own in the same map. Listening starts after the colours are
        // set and the panel is shown, so those steps are not counted.
        heard.subscriber.AddCallback(colors, VYRColorManager::NEW_COLOR_CHANGED,
                                     [&] { ++heard.counts["new"]; });
        heard.Listen(panel, {VYRDlgDialog::DiaOK, VYRDlgDialog::DiaCANCEL});
        EXPECT_EQ(Find<QLineEdit>("colorEditor/Red")->text(), "0.200");
        Type("colorEditor/Red", "nan");
        EXPECT_EQ(heard.counts["new"], 0);
        // The entry reaches the manager at once, before any button is pressed, with a single
        // notification. A decimal comma is accepted here too.
        Type("colorEditor/Red", "0,9");
        float r = 0, g = 0, b = 0;
        colors->GetCurrentColor(r, g, b);
        EXPECT_FLOAT_EQ(r, 0.9f);
        EXPECT_EQ(heard.counts["new"], 1);

        Click(cancel ? "colorEditor/Cancel" : "colorEditor/OK");
        colors->GetCurrentColor(r, g, b);
        // Cancel must undo a change that the manager already holds: red returns from 0.9 to 0.2,
        // while OK leaves it. Green was not edited and stays in both cases.
        EXPECT_FLOAT_EQ(r, cancel ? 0.2f : 0.9f);
        EXPECT_FLOAT_EQ(g, 0.4f);
        EXPECT_EQ(heard.counts[cancel ? "DiaCANCEL" : "DiaOK"], 1);
        EXPECT_FALSE(panel) << "the panel closes itself";
    }
}

TEST_F(DialogTest, LockColorDialogAnswersTheColourThatTheUserKeeps) {
    // The first entry spells out std::tuple so that the others can be plain braces of the same
    // type. The empty name stands for a user who clicks nothing and so keeps the preset answer 1.
    for (const auto& [link, click, answer] :
         {std::tuple{1, "DiffuseChoice", 2}, {1, "", 1}, {2, "SpecularChoice", 3}}) {
        const VYRWeak<VYRRbaLockColorDlg> dialog = new VYRRbaLockColorDlg(m_dialog, link, 0x40E01);
        dialog->Build();
        dialog->SetVisibility(kDlgShow);
        Settle();
        ExpectNothingClipped(dialog->Native());
        if (*click)
            Click(click);
        EXPECT_EQ(dialog->GetChoosenColor(), answer);
        // The link value decides which choices are offered: 1 leaves out the specular one, 2 the
        // ambient one.
        EXPECT_FALSE(IsShown(link == 1 ? "SpecularChoice" : "AmbientChoice"));
        // The dialog does not go away by itself here. It must be gone before the next round, which
        // finds widgets by the same names.
        dialog->RequestDelayedDestruction();
        Settle();
    }
}

TEST_F(DialogTest, DialogButtonsAndCloseControlNotifyAndCloseNothing) {
    m_dialog->SetDefaultButton(kDlgOkButton);
    auto* spinner = new VYRDlgSpinner(m_dialog, "spinner");
    Show();
    Heard heard;
    heard.Listen(m_dialog, {VYRDlgDialog::DiaOK, VYRDlgDialog::DiaCANCEL, VYRDlgWindow::WindClose});
    heard.Listen(spinner, {VYRDlgSpinner::SpinnerModify});
    Type("spinner", "4");
    EXPECT_EQ(heard.counts["SpinnerModify"], 1);
    // Reading the count also inserts DiaOK with 0. The Return key further down raises it to 1, so
    // the comparison of the whole map still holds.
    EXPECT_EQ(heard.counts["DiaOK"], 0) << "Enter belongs to the field";
    // Sent to the dialog and not to a field, so Return presses the default button.
    QTest::keyClick(Find("TestDialog"), Qt::Key_Return);
    Click("TestDialog/Cancel");
    // Escape counts as a second cancel, while the close control after it sends WindClose and no
    // cancel.
    QTest::keyClick(Find("TestDialog"), Qt::Key_Escape);
    Close("TestDialog");
    Settle();
    // Comparing the entire map also proves that no other event that was listened for arrived.
    EXPECT_EQ(heard.counts, (std::map<std::string, int>{
                                {"DiaCANCEL", 2}, {"DiaOK", 1}, {"SpinnerModify", 1}, {"WindClose", 1}}));
    EXPECT_TRUE(m_dialog && IsShown("TestDialog"));
}

TEST_F(DialogTest, ComboWidensForALineAddedOnceItIsShown) {
    auto* combo = new VYRDlgCombo(m_dialog, "combo");
    combo->SetLine("Wood");
    Show();
    // Takes the hint and not the actual width, which also depends on the room the layout gives. A
    // QComboBox by default fits its contents on first show, so a line added later is the case that
    // needs checking.
    const int narrow = Find("combo")->sizeHint().width();
    combo->SetLine("Marble with a long name of many words");
    Settle();
    EXPECT_GT(Find("combo")->sizeHint().width(), narrow + 100);
}

namespace {

/// A state command as a dialog edit command builds it: an edit state whose agents wait for the dialog.
class EditCommand : public VYRStateCommand {
public:
    // Stores its arguments and nothing more. The graph is made later in BuildGraph, which "built "
    // in the log makes visible. The log is held by reference and must outlive the command.
    EditCommand(VYRDlgDialog* dialog, bool found, std::string& log)
        : VYRStateCommand("EditCommand"), m_dialog(dialog), m_found(found), m_log(log) {}
    void BuildGraph() override {
        m_ok = new VYRDialogAgent("OkAgent", 0, VYRCommandMode::Agent);
        m_ok->AcceptOnNotify(m_dialog, VYRDlgDialog::DiaOK);
        m_cancel = new VYRDialogAgent("CancelAgent");
        m_cancel->AcceptOnNotify(m_dialog, VYRDlgDialog::DiaCANCEL);
        // One agent takes both notifications, so closing the window leads to the same cancel state
        // as the button.
        m_cancel->AcceptOnNotify(m_dialog, VYRDlgWindow::WindClose);
        VYRDialogState* edit = AddDialogState("EditState");
        edit->AddDialogAgent(m_ok);
        edit->AddDialogAgent(m_cancel);
        VYRDialogState* ok = AddDialogState("OkState");
        // This condition and the next are opposites, so exactly one way leads out of the initial
        // state. With found false the command cancels without ever waiting for the dialog.
        AddTransition(GetInitialState(), edit, [this] { return m_found; });
        AddTransition(GetInitialState(), GetCancelState(), [this] { return !m_found; });
        AddTransition(edit, ok, IsOutputSetCondition(m_ok));
        AddTransition(edit, GetCancelState(), IsOutputSetCondition(m_cancel));
        // A null target ends the command, from the cancel state as from the OK state.
        AddTransition(GetCancelState(), nullptr);
        AddTransition(ok, nullptr);
        m_log += "built ";
    }
    // The comma operator appends to the log and then yields kOk. This one is logged when the
    // command ends through OkState, Cancel when it ends through the cancel state.
    VYRStatus Desactivate(VYRCommand*, const VYRNotification*) override {
        return m_log += "desactivated", kOk;
    }
    VYRStatus Cancel(VYRCommand*, const VYRNotification*) override { return m_log += "cancelled", kOk; }
    // The command created the agents in BuildGraph and asks for their destruction itself.
    ~EditCommand() override {
        m_ok->RequestDelayedDestruction();
        m_cancel->RequestDelayedDestruction();
    }

    VYRDlgDialog* m_dialog;
    bool m_found;
    std::string& m_log;
    VYRDialogAgent *m_ok = nullptr, *m_cancel = nullptr;
};

} // namespace

TEST_F(DialogTest, StateCommandFollowsItsAgentsAfterTheDialogsOwnHandlers) {
    Show();
    std::string log;
    VYREventSubscriber handler;
    // Stands for the dialog's own handler. "applied " must come before "desactivated", so the
    // command may leave its edit state only after the handler has run.
    handler.AddCallback(m_dialog, VYRDlgDialog::DiaOK, [&] { log += "applied "; });
    for (const auto& [found, press, expected] :
         {std::tuple{true, "TestDialog/OK", "built applied desactivated"},
          {true, "TestDialog/Cancel", "built cancelled"},
          {false, "", "built cancelled"}}) {
        log.clear();
        // The command is not started explicitly: Settle gives it its turn to build the graph and
        // enter its first state before a button is pressed.
        const VYRWeak<EditCommand> command = new EditCommand(m_dialog, found, log);
        Settle();
        if (*press)
            Click(press);
        EXPECT_EQ(log, expected);
        // A finished command destroys itself, whichever way it ended, so nothing here deletes it.
        EXPECT_FALSE(command) << expected;
    }
}

TEST_F(DialogTest, ShadersOwnClassicEditorWritesItsParametersAndCancelGivesThemBack) {
    const Sample& sample = SampleNamed("Red plastic");
    const auto container = VYRQuery<VYRISpecObject>(sample.material)->GetContainer();
    const auto shader = VYRRshShaderManager::GetManager()->CreateShader(container, "vyr_plastic");
    ASSERT_TRUE(shader);
    const auto editor = VYRQuery<VYRIRshShaderEditorDialog>(shader);
    ASSERT_TRUE(editor);
    // Reads the shader afresh on each call, so the checks see what the editor wrote and not what
    // the widgets show.
    const auto valueOf = [&](const char* name) { return VYRFindParameter(shader, name)->GetValue(); };
    // Taken before the dialog is built. These are the values that CancelDialog has to bring back.
    const VYRRshValue strength = valueOf("SpecularStrength"), colour = valueOf("DiffuseColor"),
                      exponent = valueOf("SpecularExponent"), glossy = valueOf("Glossy"),
                      map = valueOf("DiffuseMap");

    auto* frame = editor->BuildDialog(m_dialog);
    ASSERT_TRUE(frame);
    m_dialog->AttachOnFourSides(frame);
    Show();
    ExpectNothingClipped(m_dialog->Native());
    EXPECT_EQ(Find<QLabel>("SpecularStrengthLabel")->text(), "Highlight");
    Drag("SpecularStrength", Find<QAbstractSlider>("SpecularStrength")->maximum());
    Type("SpecularExponent", "64");
    Click("Glossy");
    // Writes the strength a second time after the drag to the maximum, so cancelling must return
    // to the value before both edits and not merely undo the last one.
    Type("SpecularStrength", "0.25");
    EXPECT_FLOAT_EQ(std::get<float>(valueOf("SpecularStrength")), 0.25f);
    // std::get throws if the variant holds another type, so this also checks that typed text is
    // stored as an int.
    EXPECT_EQ(std::get<int>(valueOf("SpecularExponent")), 64);
    EXPECT_NE(valueOf("Glossy"), glossy);
    // Changes the parameter behind the dialog's back. UpdateDialog is needed to bring it into the
    // widgets, where the file name appears without its path.
    VYRFindParameter(shader, "DiffuseMap")
        ->SetValue(VYRBaseUnknown_var(VYRCreateDocument(TestFile("host/images/halves.png"))));
    editor->UpdateDialog();
    EXPECT_EQ(Find<QLineEdit>("DiffuseMap")->text(), "halves.png");

    // Cancelling comes before closing, and it also gives back the map that was set directly on the
    // shader.
    editor->CancelDialog();
    editor->CloseDialog();
    EXPECT_EQ(valueOf("SpecularStrength"), strength);
    EXPECT_EQ(valueOf("DiffuseColor"), colour);
    EXPECT_EQ(valueOf("SpecularExponent"), exponent);
    EXPECT_EQ(valueOf("Glossy"), glossy);
    EXPECT_EQ(valueOf("DiffuseMap"), map);
    // The widgets follow the restored values too: the field no longer shows the 64 that was typed.
    EXPECT_EQ(Find<QLineEdit>("SpecularExponent/Number")->text(), "40");
}

TEST_F(DialogTest, PreviewManagerHoldsItsPreviewsAndFreezesTheViewerWhilePaused) {
    auto* viewer = new VYRViewer(m_dialog, "viewer", {120, 80});
    m_dialog->AttachOnFourSides(viewer);
    Show();
    const auto previews = VYRQuery<VYRIPreviewManager>(viewer);
    ASSERT_TRUE(previews);
    VYRWeak<VYRBaseUnknown> preview;
    {
        // Local to this block, so once the block ends only the manager can be keeping the preview
        // alive.
        const auto object = VYRCreateLateTypeObject("Preview");
        preview = object.Get();
        previews->AddPreview(object);
        previews->AddPreview(object);
    }
    EXPECT_TRUE(preview);
    // Looks at a grabbed pixel with loose limits instead of an exact colour.
    const auto isRed = [viewer] {
        const QColor centre = viewer->Native()->grab().toImage().pixelColor(60, 40);
        return centre.red() > 200 && centre.green() < 50 && centre.blue() < 50;
    };
    previews->PausePreview();
    previews->PausePreview();
    // Pauses are counted: two pauses less one resume leave one, so the new background must not
    // appear yet.
    previews->ResumePreview();
    viewer->SetBackgroundColor({255, 0, 0});
    Settle();
    EXPECT_FALSE(isRed()) << "still paused once";
    previews->ResumePreview();
    // One resume more than there were pauses. It must not keep the viewer from drawing.
    previews->ResumePreview();
    Settle();
    EXPECT_TRUE(isRed());
    previews->RemovePreview(preview);
    EXPECT_FALSE(preview) << "added twice, held once";
    // The weak pointer is empty by now, so this asks to remove a preview that is no longer there.
    previews->RemovePreview(preview);
}

TEST_F(DialogTest, InteractiveSetIsWalkedToItsEndAndRedrawsOnlyItsOwnElements) {
    VYRISO* set = m_editor.GetISO();
    const auto first = VYRCreateLateTypeObject("Manipulator"), second = VYRCreateLateTypeObject("Other"),
               late = VYRCreateLateTypeObject("Late"), stranger = VYRCreateLateTypeObject("Stranger");
    set->AddElement(first);
    set->AddElement(second);
    // Added a second time. The walk below must still meet it once, in its first place.
    set->AddElement(first);
    std::vector<VYRBaseUnknown*> updated;
    VYREventSubscriber listener;
    // The subscription is on the set, but the sender read from the notification is the element
    // that was updated.
    listener.AddCallback(set, VYRISO::ElementUpdated, [&](const VYRNotification& notification) {
        updated.push_back(notification.GetSender());
    });
    std::vector<VYRBaseUnknown*> walked;
    set->InitElementList();
    while (VYRBaseUnknown* element = set->GetNextElement()) {
        walked.push_back(element);
        // Adds to the set in the middle of the walk, in every round. The walk must still end, and
        // must not meet the late element.
        set->AddElement(late);
    }
    EXPECT_EQ(walked, (std::vector<VYRBaseUnknown*>{first, second})) << "added while walked";
    set->UpdateElement(second, 0);
    // Not a member of the set, so no notification may follow; the list then holds second alone.
    set->UpdateElement(stranger, 0);
    EXPECT_EQ(updated, std::vector<VYRBaseUnknown*>{second});
}
