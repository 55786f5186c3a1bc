#include "host/widgets/Viewer.h"

#include "host/widgets/ContextualMenu.h"

#include <QWidget>

VYRViewer::VYRViewer(VYRCommand* father, VYRString name) : VYRWidget(father, std::move(name), new QWidget) {
    VYRContextualMenu::OfferOn(this);
}
