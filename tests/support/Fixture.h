#pragma once

#include "host/frame/CommandHeader.h"
#include "host/frame/Editor.h"
#include "host/frame/Frame.h"
#include "support/MaterialState.h"
#include "workbench/Samples.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <list>

class QComboBox;

/// The edition panel's combo of material types. The basic editor inside it has one of the same name.
inline constexpr const char* kPanelTypeCombo = "TypeCombo";

/// A file under tests/.
inline std::string TestFile(const std::string& name) { return TESTS_DIRECTORY "/" + name; }
inline QColor MiddleOf(const QImage& picture) { return picture.pixelColor(picture.rect().center()); }

/// A running host with the samples, and the things that a designer does in it. At the end of a test no
/// panel may be registered and the rendering lock must be free.
class HostTest : public testing::Test {
public:
    HostTest();
    ~HostTest() override;

    /// The first sample whose name begins so.
    const Sample& SampleNamed(std::string_view name) const { return FindSample(m_samples, name); }
    void Select(VYRBaseUnknown* element);
    /// Creates and activates a command by its class name, as a header does.
    void Start(const VYRString& className, VYRBaseUnknown* argument = nullptr);
    /// Selects the sample and starts Edit material. Gives the material.
    VYRIPlasticMaterial* Edit(const Sample& sample);
    /// Lets layouts, redraws and delayed destructions happen. Every action below ends with it.
    static void Settle();

    /// The widget of that name, or null. "Outer/Inner" looks inside another. Of several, a visible one is
    /// preferred, and then the outermost.
    static QWidget* Lookup(const QString& path);
    /// The same, or its first child that is a `Q`; throws when there is none.
    template <class Q = QWidget> static Q* Find(const QString& path) {
        QWidget* widget = Lookup(path);
        Q* found = qobject_cast<Q*>(widget);
        if (widget && !found)
            found = widget->findChild<Q*>();
        if (!found)
            throw std::runtime_error("no such widget: " + path.toStdString());
        return found;
    }
    static bool IsShown(const QString& path);
    static QImage PictureOf(const QString& path) { return Find(path)->grab().toImage(); }

    /// Each throws when the widget is hidden or disabled.
    static void Click(const QString& path);
    static void Type(const QString& path, const QString& text);
    static void Drag(const QString& path, int position);
    static void Choose(const QString& path, int line);
    static void Choose(const QString& path, const QString& lineText);
    static void ChooseIn(QComboBox* combo, int line);
    /// Answers the open colour chooser, and the open file dialog.
    static void PickColor(const QColor& color);
    static void PickFile(const std::string& file);
    static void Close(const QString& path);
    /// Drags files from the desktop and lets go over the widget. False when they are refused.
    static bool Drop(const QString& path, const std::vector<std::string>& files);

    /// Each holds to the end of the test. A null value unsets the variable.
    void SetEnv(const char* name, const char* value);
    void SetSetting(const char* repository, const char* key, const std::string& value);

    /// A file in the test's own folder, or in a folder under it that is made on the way.
    std::string WriteFile(const QString& name, const QByteArray& content) const;
    /// A picture of one colour, at one pixel to the millimetre.
    std::string WriteImage(const QString& name, const QColor& color, QSize size = {16, 16}) const;
    /// What a trace channel writes while `action` runs.
    static std::string TracesOf(const char* channel, const std::function<void()>& action);

    /// The blocking messages shown so far, as "title: text". Each is closed as it appears.
    std::vector<std::string> m_messages;
    VYRFrmEditor m_editor;
    std::list<VYRCommandHeader> m_headers;
    std::vector<Sample> m_samples = CreateSamples();
    std::optional<VYRApplicationFrame> m_frame{std::in_place};
    VYRVar<VYRFrmWindow> m_window = VYRMake<VYRFrmWindow>();

private:
    QTemporaryDir m_folder;
    QTimer m_messageReader;
    std::vector<std::function<void()>> m_undo;
};
