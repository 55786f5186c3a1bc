#pragma once

#include "common/Module.h"
#include "host/model/Geometry.h"

/// Marks geometric features as able to carry a graphic material, by being there.
class VYRRmaGraphicMaterialImpl : public VYRIRmaGraphicMaterial {
    RMA_EXTENSION(VYRRmaGraphicMaterialImpl, VYRBaseUnknown, DataExtension, "GSMGeom")
    VYRRmaGraphicMaterialImpl() {
        kTrace.Print(2,
                     "(VYRRmaGraphicMaterialImpl::VYRRmaGraphicMaterialImpl) Constructor of Support "
                     "extension (this=%x)\n",
                     this);
    }
    ~VYRRmaGraphicMaterialImpl() override {
        kTrace.Print(2, "(VYRRmaGraphicMaterialImpl::~VYRRmaGraphicMaterialImpl) Done\n");
    }
};
