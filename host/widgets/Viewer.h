#pragma once

#include "host/widgets/Widget.h"

/// A 3D view. A right click on it sends a `VYRContext` and shows the menu that was filled.
class VYRViewer : public VYRWidget {
    VYR_CLASS(VYRViewer, VYRWidget)
    VYRViewer(VYRCommand* father, VYRString name);
};
