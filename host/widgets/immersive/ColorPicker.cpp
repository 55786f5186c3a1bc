/*
 * Embeds Qt's colour dialog in a widget and reports picks as `ColorChange`. The colour and the
 * reference are held by the widget itself, so both can be set and read before the dialog exists.
 * Setters push them into the dialog silently; a pick travels the other way, into `color` and then
 * through `onChange`.
 */
#include "host/core/Catalogs.h"
#include "host/widgets/QtParts.h"
#include "host/widgets/immersive/Controls.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>

namespace {

/// A Qt colour dialog costs as much as a whole editor, so it is made when it is first shown.
class Picker : public QWidget {
public:
    std::function<void()> onChange;
    QColor color = Qt::white, reference = Qt::white;
    bool hasPalette = false;

    void ShowColors() {
        if (!m_dialog)
            return;
        // Without this, a colour set by the program would come back as if the user had picked it.
        const QSignalBlocker silence(m_dialog);
        m_dialog->setCurrentColor(color);
        m_revert->setIcon(SwatchPixmap(reference, m_revert->iconSize(), false));
    }

protected:
    void showEvent(QShowEvent*) override {
        if (!m_dialog)
            Build();
        ShowColors();
        // Escape leaves the dialog hidden in its own right, so it must be shown again each time
        // the widget is.
        m_dialog->show();
        m_revert->show();
        updateGeometry();
    }

private:
    void Build() {
        m_dialog = new QColorDialog(this);
        // A dialog is a window of its own by default; this flag makes it an ordinary child that
        // the layout can hold.
        m_dialog->setWindowFlags(Qt::Widget);
        m_dialog->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
        HideExtras();
        m_revert =
            new QPushButton(ToQt(VYRMsgCatalog::BuildMessage("VYRVidControls", "ReferenceColor")), this);
        m_revert->setObjectName("ReferenceColor");
        // Signals aren't blocked here, so reverting is reported just like a pick.
        connect(m_revert, &QPushButton::clicked, [this] { m_dialog->setCurrentColor(reference); });
        connect(m_dialog, &QColorDialog::currentColorChanged, [this](const QColor& picked) {
            color = picked;
            // Called without a test, so the owner must have set it before the first show.
            onChange();
        });
        // Escape reaches the embedded dialog, which would close itself alone.
        connect(m_dialog, &QDialog::finished, [this] { window()->hide(); });

        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(4, 4, 4, 10);
        column->addWidget(m_dialog);
        column->addWidget(m_revert, 0, Qt::AlignHCenter);
    }

    /// Picking from the screen would take the mouse from the popup; the palette is shown when asked for.
    void HideExtras() {
        for (QWidget* part : m_dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The swatch grids are private Qt classes, recognised by a part of their class name.
            // Only direct children are visited, which spares the labels nested deeper, beside the
            // number fields.
            const bool isPalette =
                qobject_cast<QLabel*>(part) || QByteArray(part->metaObject()->className()).contains("Well");
            const auto* button = qobject_cast<QPushButton*>(part);
            if (button || (isPalette && !hasPalette))
                part->hide();
        }
    }

    QColorDialog* m_dialog = nullptr;
    QPushButton* m_revert = nullptr;
};

} // namespace

VYRVidCtlColorCompositePicker::VYRVidCtlColorCompositePicker(VYRCommand* father, VYRString name,
                                                             std::string_view pickers)
    : VYRVidWidget(father, std::move(name), new Picker) {
    // Read once, when the dialog is built; changing it later has no effect.
    NativeAs<Picker>()->hasPalette = pickers.find("ColorPaletteSimpleColors") != pickers.npos;
    NativeAs<Picker>()->onChange = [this] { Emit(ColorChange); };
}

VYRRgba VYRVidCtlColorCompositePicker::GetRGBAColor() const {
    const QColor color = NativeAs<Picker>()->color;
    // The alpha isn't carried over from the Qt colour.
    return {std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
}

void VYRVidCtlColorCompositePicker::SetRGBAColor(VYRRgba color) {
    NativeAs<Picker>()->color = ToQt(color);
    NativeAs<Picker>()->ShowColors();
}

void VYRVidCtlColorCompositePicker::SetReferenceColor(VYRRgba color) {
    NativeAs<Picker>()->reference = ToQt(color);
    NativeAs<Picker>()->ShowColors();
}
