#pragma once

#include "host/imaging/Documents.h"
#include "host/widgets/Widget.h"

class QLabel;
class QLineEdit;
class QToolButton;

/// Shows a document's picture and name, with buttons to choose another file and to clear it. A file
/// that cannot be read is refused with a message. Both toolkits' selectors derive from it.
class VYRDocumentSelector : public VYRWidget {
    VYR_CLASS(VYRDocumentSelector, VYRWidget)
    enum class Content { Image, ShaderFile };
    /// The user has chosen a file or cleared the selector.
    static constexpr VYREvent EditModify = "EditModify";

    VYRDocumentSelector(VYRCommand* father, VYRString name, Content content = Content::Image);

    /// Null when the selector is empty. A file chosen again gives the document that it gave before.
    VYRIPLMDmtDocument_var GetImage() const { return m_document; }
    /// Null empties the selector.
    void SetImage(VYRIPLMDmtDocument* document);
    /// Empties the selector, which says so with this text in place of a file's name.
    void SetPlaceholder(const VYRUnicodeString& text);

private:
    void Browse();
    void Choose(const VYRUnicodeString& path);

    Content m_content;
    VYRIPLMDmtDocument_var m_document;
    std::map<VYRUnicodeString, VYRIPLMDmtDocument_var> m_seen;
    QLabel* m_picture;
    QLineEdit* m_name;
    QToolButton* m_clear;
};

/// The file dialog's filter for the images that the host reads.
VYRUnicodeString VYRImageFileFilter();
