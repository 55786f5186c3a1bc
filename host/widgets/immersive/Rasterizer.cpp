/*
 * Lets the user switch the groups of a vector file on and off and see the result. The tree widget
 * holds the only copy of the names and flags: `Fill` writes them into it, `Read` gets them back,
 * and `Rasterize` collects the checked ones. A changed box, a new file or a new resolution each
 * lead to `Rasterize`, which needs the root item to be in place.
 */
#include "host/widgets/immersive/Rasterizer.h"

#include "host/core/Catalogs.h"
#include "host/imaging/ImageServices.h"
#include "host/widgets/QtParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QTreeWidget>

namespace {

using Rasterizer = VYRMultimedia2DRasterizerUIWidget;

constexpr int kPictureSide = 280;

// A row gets its box from `setCheckState`, which is called for children only, so the root has
// none.
void Fill(QTreeWidgetItem* item, const VYRPrtVisibilityNode& node) {
    item->setText(0, ToQt(node.name));
    for (const VYRPrtVisibilityNode& child : node.children) {
        auto* row = new QTreeWidgetItem(item);
        row->setCheckState(0, child.visible ? Qt::Checked : Qt::Unchecked);
        Fill(row, child);
    }
}

VYRPrtVisibilityNode Read(const QTreeWidgetItem* item) {
    // An item without a parent is the root, whose missing box would otherwise read as unchecked.
    VYRPrtVisibilityNode node{item->text(0).toStdString(),
                              !item->parent() || item->checkState(0) == Qt::Checked};
    for (int i = 0; i < item->childCount(); ++i)
        node.children.push_back(Read(item->child(i)));
    return node;
}

} // namespace

Rasterizer::VYRMultimedia2DRasterizerUIWidget(VYRCommand* father, VYRString name)
    : VYRVidWidget(father, std::move(name), new QWidget), m_tree(new QTreeWidget(Native())),
      m_picture(new QLabel(Native())), m_size(new QLabel(Native())) {
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_picture->setObjectName("Picture");
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_picture->setAlignment(Qt::AlignCenter);
    // Two pixels more than the picture leave room for the frame, and the fixed size keeps the
    // layout still when the picture changes.
    m_picture->setFixedSize(kPictureSide + 2, kPictureSide + 2);
    m_size->setObjectName("PictureSize");
    auto* grid = new QGridLayout(Native());
    grid->setContentsMargins({});
    grid->addWidget(m_tree, 0, 0, 2, 1);
    grid->addWidget(m_picture, 0, 1);
    grid->addWidget(m_size, 1, 1, Qt::AlignHCenter);
    QObject::connect(m_tree, &QTreeWidget::itemChanged, [this] { Rasterize(); });
}

void Rasterizer::SetVectorialFile(const VYRUnicodeString& path, int dpi, const VYRPrtVisibilityNode& groups) {
    m_path = path;
    m_dpi = dpi;
    // The rows are filled before the root joins the tree. Inside it, each text and box set would
    // send `itemChanged` and draw the file again.
    auto* root = new QTreeWidgetItem;
    Fill(root, groups);
    m_tree->clear();
    m_tree->addTopLevelItem(root);
    m_tree->expandAll();
    Rasterize();
}

void Rasterizer::SetDPI(int dpi) {
    m_dpi = dpi;
    // Before a file is set the resolution is only stored for later.
    if (m_tree->topLevelItem(0))
        Rasterize();
}

VYRPrtVisibilityNode Rasterizer::GetVisibilityTree() const {
    const QTreeWidgetItem* root = m_tree->topLevelItem(0);
    return root ? Read(root) : VYRPrtVisibilityNode();
}

void Rasterizer::Rasterize() {
    // The root is named here because the iterator, which visits checked rows, passes it over. A
    // root `a` with `b` checked and `c` unchecked gives `a`, `b`.
    VYRRasterization how{{m_tree->topLevelItem(0)->text(0).toStdString()}, m_dpi};
    for (QTreeWidgetItemIterator row(m_tree, QTreeWidgetItemIterator::Checked); *row; ++row)
        how.groups.Append((*row)->text(0).toStdString());
    const auto image = VYRRbaImageServices::CreatePixelImageFromFullPath(m_path, how);
    m_picture->setPixmap(ToQt(VYRRbaImageServices::ComputeIconImage(image, kPictureSide)));
    // The size shown is that of the full image, not of the reduced picture beside the tree.
    const VYRSize size = image ? image->GetSize() : VYRSize();
    m_size->setText(
        ToQt(VYRMsgCatalog::BuildMessage("VYRVidControls", image ? "PictureSize" : "NoPicture",
                                         {std::to_string(size.width), std::to_string(size.height)})));
}
