#pragma once

#include "host/core/Command.h"

/// Finds the material applied to the selection, selects its rendering feature and starts the edition
/// that suits it. It does all of this in its one activation.
class VYRRmaEditMaterial : public VYRCommand {
public:
    VYRRmaEditMaterial() : VYRCommand(nullptr, "VYRRmaEditMaterial", VYRCommandMode::Exclusive) {}
    VYRStatus Activate(VYRCommand* from, const VYRNotification* notification) override;
};
