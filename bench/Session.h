#pragma once

#include "host/frame/CommandHeader.h"
#include "host/frame/Editor.h"
#include "host/frame/Frame.h"
#include "host/model/Previews.h"
#include "workbench/Samples.h"

#include <QWidget>

/// A running host with the samples, for one measurement.
class Session {
public:
    Session();

    const Sample& SampleNamed(std::string_view name) const;
    /// Opens the edition that suits the sample, and waits until it is on screen.
    void Edit(const Sample& sample);
    /// Shows the sample in the window's viewer, at that size.
    QWidget* View(const Sample& sample, QSize size);
    VYRIMaterialDomainNav* Pictures() const { return m_pictures; }

    /// The visible widget of that name, or its first child that is a `Q`; throws when there is none.
    template <class Q = QWidget> static Q* Find(const QString& name) {
        QWidget* widget = FindWidget(name);
        auto* found = qobject_cast<Q*>(widget);
        return found ? found : widget->findChild<Q*>();
    }
    static void Click(const QString& name);
    /// Lets layouts, painting and delayed destructions happen.
    static void Settle();
    /// Returns when the widget has next been painted.
    static void AwaitPaint(QWidget* widget);

private:
    /// Null when there is none.
    static QWidget* ShownWidget(const QString& name);
    static QWidget* FindWidget(const QString& name);

    VYRFrmEditor m_editor;
    VYRCommandHeader m_edit{"EditMaterialMenu", "VYRRmaEditMaterial"};
    VYRCommandHeader m_immersive{"ImmersiveEditMaterial", "VYRMatEditorCmd"};
    VYRCommandHeader m_classic{"LiveEditMaterial", "VYRRmaRenderingMaterialEditCmd"};
    std::vector<Sample> m_samples = CreateSamples();
    VYRApplicationFrame m_frame;
    VYRVar<VYRFrmWindow> m_window = VYRMake<VYRFrmWindow>();
    VYRVar<VYRIMaterialDomainNav> m_pictures;
};

/// What a process has in memory.
double ResidentMegabytes(qint64 processId);
