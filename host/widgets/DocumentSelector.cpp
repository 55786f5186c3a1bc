/*
 * Lets the user pick an image or shader file and holds the resulting document. `Browse` opens a
 * dialog whose answer reaches `Choose`, which tests the file, finds or creates its document and
 * hands it to `SetImage`. `SetImage` is the one place that changes the document and refreshes the
 * widgets. It sends nothing itself: `EditModify` comes only from the user's choosing or clearing,
 * so a program can set the document without hearing its own change.
 */
#include "host/widgets/DocumentSelector.h"

#include "host/core/Catalogs.h"
#include "host/core/System.h"
#include "host/imaging/ImageServices.h"
#include "host/visu/ShaderFile.h"
#include "host/widgets/Notify.h"
#include "host/widgets/QtParts.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int kPictureSide = 32;

VYRUnicodeString Text(const char* key, const VYRListValVYRUnicodeString& parameters = {}) {
    return VYRMsgCatalog::BuildMessage("VYRDocumentSelector", key, parameters);
}

// `name` is both the button's object name and the message key of its tooltip.
QToolButton* AddButton(QLayout* row, const char* name, const char* icon) {
    auto* button = new QToolButton(row->parentWidget());
    button->setObjectName(name);
    button->setIcon(IconNamed(icon));
    button->setToolTip(ToQt(Text(name)));
    row->addWidget(button);
    return button;
}

} // namespace

VYRUnicodeString VYRImageFileFilter() { return Text("ImageFilter"); }

VYRDocumentSelector::VYRDocumentSelector(VYRCommand* father, VYRString name, Content content)
    : VYRWidget(father, std::move(name), new QWidget), m_content(content), m_picture(new QLabel(Native())),
      m_name(new QLineEdit(Native())) {
    auto* row = new QHBoxLayout(Native());
    row->setContentsMargins({});
    row->setSpacing(3);
    m_picture->setFixedSize(kPictureSide, kPictureSide);
    m_picture->setHidden(content != Content::Image);
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_picture);
    row->addWidget(m_name, 1);
    QObject::connect(AddButton(row, "Browse", "VYRRbaImageChooser_20x20.png"), &QToolButton::clicked,
                     [this] { Browse(); });
    m_clear = AddButton(row, "Clear", "VYRRbaDelete_20x20.png");
    QObject::connect(m_clear, &QToolButton::clicked, [this] {
        SetImage(nullptr);
        Emit(EditModify);
    });
    // Comes last because `SetImage` uses the label, the field and the clear button, which must all
    // exist by now.
    SetImage(nullptr);
}

void VYRDocumentSelector::SetImage(VYRIPLMDmtDocument* document) {
    m_document = document;
    // Remembered by path, so that choosing the file again can give back this same object.
    if (document)
        m_seen[document->GetPath()] = document;
    const QString path = document ? ToQt(document->GetPath()) : QString();
    // Puts back the usual text after a `SetPlaceholder`.
    m_name->setPlaceholderText(ToQt(Text("Empty")));
    m_name->setText(QFileInfo(path).fileName());
    // A long name then shows its beginning, not its end.
    m_name->setCursorPosition(0);
    // Escaped inside `<qt>`, a path with characters such as `&` or `<` is shown literally.
    m_name->setToolTip(document ? "<qt>" + path.toHtmlEscaped() + "</qt>" : path);
    m_clear->setEnabled(document);
    if (m_content == Content::Image) {
        const auto icon = VYRRbaImageServices::ComputeIconImage(VYRReadDocumentImage(document), kPictureSide);
        m_picture->setPixmap(icon ? ToQt(icon) : IconNamed("VYRRbaNoneTexture.png").pixmap(kPictureSide));
    }
}

void VYRDocumentSelector::SetPlaceholder(const VYRUnicodeString& text) {
    // Must precede the new text, since `SetImage` resets the placeholder.
    SetImage(nullptr);
    m_name->setPlaceholderText(ToQt(text));
}

void VYRDocumentSelector::Browse() {
    const bool isImage = m_content == Content::Image;
    // Starts beside the current document, or in the samples when there is none.
    const QString folder =
        m_document ? QFileInfo(ToQt(m_document->GetPath())).path() : ToQt(VYRGetDataPath("samples"));
    // It stays open without blocking, and goes with the selector if that goes first.
    auto* dialog = new QFileDialog(Native(), ToQt(Text(isImage ? "ImageTitle" : "ShaderTitle")), folder,
                                   ToQt(isImage ? VYRImageFileFilter() : Text("ShaderFilter")));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const auto choose = [this](const QString& path) { Choose(path.toStdString()); };
    // Queued, so that `Choose`, which may show a blocking message, runs after the dialog's own
    // handling of the signal is over. With `Native()` as receiver, the call is dropped if the
    // selector's widget has gone.
    QObject::connect(dialog, &QFileDialog::fileSelected, Native(), choose, Qt::QueuedConnection);
    dialog->open();
}

void VYRDocumentSelector::Choose(const VYRUnicodeString& path) {
    const bool isImage = m_content == Content::Image;
    const bool isReadable =
        isImage ? VYRPixelImage::CreateFromFile(path) != nullptr : VYRReadShaderFile(path).has_value();
    // A refused file leaves the current document in place and sends no `EditModify`.
    if (!isReadable) {
        VYRShowNotification(this, "UnreadableFile", kNotifyError,
                            Text(isImage ? "UnreadableImage" : "UnreadableShader", {path}),
                            Text("UnreadableTitle"));
        return;
    }
    // A path not met before yields null here. Such a path, like one whose document has been
    // removed, gets a new document, which `SetImage` then records.
    const VYRIPLMDmtDocument_var seen = m_seen[path];
    SetImage(seen && !seen->IsRemoved() ? seen : VYRCreateDocument(path));
    Emit(EditModify);
}
