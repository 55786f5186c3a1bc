/*
 * Drives the host as a designer would: an action finds its widget, acts on it through Qt, and then
 * calls Settle so that the effects are in place before the test looks. Around the test, the
 * constructor shows the frame and starts a timer that answers message boxes, while the destructor
 * takes commands, window and frame down in order and then runs the undo list that SetEnv and
 * SetSetting fill.
 */
#include "support/Fixture.h"

#include "host/core/Catalogs.h"
#include "host/core/System.h"
#include "host/core/Trace.h"
#include "host/frame/PanelManager.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>

namespace {

// Qt lets code set a slider or a combo that is disabled or hidden, so without this check a test
// could pass on something no user can do.
template <class Q> Q* Usable(const QString& path) {
    Q* widget = HostTest::Find<Q>(path);
    if (!widget->isVisible() || !widget->isEnabled())
        throw std::runtime_error("hidden or disabled: " + path.toStdString());
    return widget;
}

template <class Q> Q* Open() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* found = qobject_cast<Q*>(widget); found && found->isVisible())
            return found;
    throw std::runtime_error(std::string("no open ") + Q::staticMetaObject.className());
}

} // namespace

HostTest::HostTest() {
    m_headers.emplace_back("ImmersiveEditMaterial", "VYRMatEditorCmd");
    VYRFrmLayout::GetCurrentLayout()->SetCurrentWindow(m_window);
    m_frame->GetMainWindow()->Native()->resize(1200, 900);
    m_frame->GetMainWindow()->SetVisible(true);
    // The timer also fires in the event loop of a blocking box, which is how the box is answered
    // while the test's own call still waits. Other modal dialogs are left for the test.
    m_messageReader.callOnTimeout([this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            m_messages.push_back((box->windowTitle() + ": " + box->text()).toStdString());
            box->accept();
        }
    });
    m_messageReader.start(1);
}

HostTest::~HostTest() {
    // Commands go first, as their panels and the lock must be gone for the two checks below.
    VYRCommand::DestroyAll();
    EXPECT_FALSE(VYRRbaPanelManager::GetPanelManager()->HasPanels());
    EXPECT_FALSE(VYRRdgRenderLock::IsHeld());
    m_window = nullptr;
    m_frame.reset();
    Settle();
    // Newest first: a variable set from x to 1 and then to 2 goes back to 1 and then to x.
    for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo)
        (*undo)();
}

void HostTest::Select(VYRBaseUnknown* element) {
    m_editor.GetCSO()->Empty();
    m_editor.GetCSO()->AddElement(element);
}

void HostTest::Start(const VYRString& className, VYRBaseUnknown* argument) {
    VYRCommandHeader header("Test", className);
    header.SetArgument(argument);
    // A failed start returns from this function alone and skips Settle; the calling test goes on,
    // already marked as failed.
    ASSERT_EQ(header.StartCommand(), kOk);
    Settle();
}

VYRIPlasticMaterial* HostTest::Edit(const Sample& sample) {
    Select(sample.path);
    Start("VYRRmaEditMaterial");
    return sample.material;
}

void HostTest::Settle() {
    // Handling one event may post others, hence several turns. processEvents does not by itself
    // deliver deferred deletions here, so they are sent explicitly.
    for (int turn = 0; turn < 4; ++turn) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* HostTest::Lookup(const QString& path) {
    const QStringList names = path.split('/');
    const auto matches = [&](const QWidget* widget) {
        // Names are matched from the last one outwards, and other widgets may lie between. For
        // MatChoicePanel/OK, next starts at 1, drops to 0 at the widget OK and to -1 at an
        // ancestor called MatChoicePanel. Running out of parents first means no match.
        qsizetype next = names.size() - 1;
        if (widget->objectName() != names[next--])
            return false;
        while (next >= 0 && (widget = widget->parentWidget()))
            next -= widget->objectName() == names[next];
        return next < 0;
    };
    const auto rank = [](const QWidget* widget) {
        // false sorts before true, so a visible widget at depth 5 beats a hidden one at depth 1;
        // between two visible ones the smaller depth wins.
        std::pair<bool, int> hiddenAndDepth(!widget->isVisible(), 0);
        while ((widget = widget->parentWidget()))
            ++hiddenAndDepth.second;
        return hiddenAndDepth;
    };
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (matches(widget) && (!found || rank(widget) < rank(found)))
            found = widget;
    return found;
}

bool HostTest::IsShown(const QString& path) {
    const QWidget* widget = Lookup(path);
    return widget && widget->isVisible();
}

void HostTest::Click(const QString& path) {
    auto* button = Usable<QAbstractButton>(path);
    // Near the left edge, where a check box has its box.
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(std::min(6, button->width() / 2), button->height() / 2));
    Settle();
}

void HostTest::Type(const QString& path, const QString& text) {
    auto* editor = Usable<QLineEdit>(path);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
}

void HostTest::Drag(const QString& path, int position) {
    auto* slider = Usable<QAbstractSlider>(path);
    // Pressing first makes Qt report a move and then a release, as under a mouse; a position set
    // outright would give neither.
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
    Settle();
}

void HostTest::Choose(const QString& path, int line) { ChooseIn(Usable<QComboBox>(path), line); }

void HostTest::ChooseIn(QComboBox* combo, int line) {
    // Chosen through the popup because setCurrentIndex on the combo would not emit activated,
    // which Qt keeps for a user's choice.
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(line, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    Settle();
}

void HostTest::Choose(const QString& path, const QString& lineText) {
    const int line = Find<QComboBox>(path)->findText(lineText, Qt::MatchContains);
    ASSERT_GE(line, 0) << lineText.toStdString();
    Choose(path, line);
}

void HostTest::PickColor(const QColor& color) {
    Open<QColorDialog>()->setCurrentColor(color);
    Settle();
}

void HostTest::PickFile(const std::string& file) {
    auto* dialog = Open<QFileDialog>();
    // The name belongs to the line edit in Qt's own dialog, so a native dialog would not do.
    // accept is protected in QFileDialog but public in QDialog; the virtual call still runs the
    // file dialog's version.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file));
    static_cast<QDialog*>(dialog)->accept();
    Settle();
}

void HostTest::Close(const QString& path) {
    Find(path)->window()->close();
    Settle();
}

bool HostTest::Drop(const QString& path, const std::vector<std::string>& files) {
    QList<QUrl> urls;
    for (const std::string& file : files)
        urls.append(QUrl::fromLocalFile(QString::fromStdString(file)));
    QMimeData data;
    data.setUrls(urls);
    // Sent to the window, which finds the widget under the mouse as it does for the desktop.
    const QWidget* widget = Usable<QWidget>(path);
    QWindow* window = widget->window()->windowHandle();
    const QPoint place = widget->mapTo(widget->window(), widget->rect().center());
    QDragEnterEvent enter(place, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    // Both events start out ignored, so files refused on entering are not dropped and the answer
    // is false.
    QDropEvent drop(place, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(window, &enter);
    if (enter.isAccepted())
        QApplication::sendEvent(window, &drop);
    Settle();
    return drop.isAccepted();
}

void HostTest::SetEnv(const char* name, const char* value) {
    const auto set = [name](const char* text) { text ? qputenv(name, text) : qunsetenv(name); };
    // The old value is read before the new one is set. name is held as a pointer until the
    // destructor, so its text has to last that long.
    m_undo.push_back([set, old = VYRGetEnv(name)] { set(old ? old->c_str() : nullptr); });
    set(value);
}

void HostTest::SetSetting(const char* repository, const char* key, const std::string& value) {
    VYRSettingRepository* settings = VYRSettingRepository::GetRepository(repository);
    std::string old;
    settings->ReadSetting(key, old);
    m_undo.push_back([=] { settings->WriteSetting(key, old); });
    settings->WriteSetting(key, value);
}

std::string HostTest::WriteFile(const QString& name, const QByteArray& content) const {
    QFile file(m_folder.filePath(name));
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName().toStdString();
}

std::string HostTest::WriteImage(const QString& name, const QColor& color, QSize size) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    image.setDotsPerMeterX(1000);
    image.setDotsPerMeterY(1000);
    EXPECT_TRUE(image.save(m_folder.filePath(name)));
    return m_folder.filePath(name).toStdString();
}

std::string HostTest::TracesOf(const char* channel, const std::function<void()>& action) {
    QENSysTrace::Enable(channel);
    testing::internal::CaptureStderr();
    action();
    QENSysTrace::Enable("");
    return testing::internal::GetCapturedStderr();
}
