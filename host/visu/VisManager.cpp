#include "host/visu/VisManager.h"

VYRVisManager* VYRVisManager::GetVisManager() {
    static const auto manager = VYRMake<VYRVisManager>();
    return manager;
}
