#pragma once

#include "host/imaging/Layers.h"
#include "host/widgets/immersive/Layouts.h"

class QLabel;
class QTreeWidget;

/// The groups of an SVG file with check boxes, beside the picture that the checked ones give.
class VYRMultimedia2DRasterizerUIWidget : public VYRVidWidget {
    VYR_CLASS(VYRMultimedia2DRasterizerUIWidget, VYRVidWidget)
    VYRMultimedia2DRasterizerUIWidget(VYRCommand* father, VYRString name);

    /// `groups` is the file's tree, with the flags that the boxes start with.
    void SetVectorialFile(const VYRUnicodeString& path, int dpi, const VYRPrtVisibilityNode& groups);
    /// Draws the file again at another resolution, with the boxes as they are.
    void SetDPI(int dpi);
    /// Sets the boxes of the file's groups from a tree of the same groups.
    void SetVisibilityTree(const VYRPrtVisibilityNode& groups) { SetVectorialFile(m_path, m_dpi, groups); }
    /// The root has no box, and is always visible.
    VYRPrtVisibilityNode GetVisibilityTree() const;

private:
    void Rasterize();

    VYRUnicodeString m_path;
    int m_dpi = VYRRasterization::kDefaultDpi;
    QTreeWidget* m_tree;
    QLabel* m_picture;
    QLabel* m_size;
};
