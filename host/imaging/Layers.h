#pragma once

#include "host/core/Types.h"

/// A named group of an SVG file, or the root of them all.
struct VYRPrtVisibilityNode {
    VYRUnicodeString name;
    bool visible = true;
    std::vector<VYRPrtVisibilityNode> children;
};

/// How an SVG file is drawn. Other files ignore it.
struct VYRRasterization {
    static constexpr int kDefaultDpi = 96;

    /// A group shows when it is listed, and so is every group around it. An empty list shows them all.
    VYRListValVYRUnicodeString groups;
    int dpi = kDefaultDpi;
};
