/*
 * Answers with one constant bitmap name as the icon of the feature it extends, refuses to change
 * that name, and traces its own construction and destruction.
 */
#pragma once

#include "common/Module.h"
#include "host/model/Features.h"

/// The one icon of all rendering features.
class VYRRmaRenderingFeatureIcon : public VYRIIcon {
    RMA_EXTENSION(VYRRmaRenderingFeatureIcon, VYRIIcon, CodeExtension, "RenderingFeature")
    VYRRmaRenderingFeatureIcon() {
        kTrace.Print(
            2, "(VYRRmaRenderingFeatureIcon::VYRRmaRenderingFeatureIcon) Constructor of feature extension\n");
    }
    ~VYRRmaRenderingFeatureIcon() override {
        kTrace.Print(2, "(VYRRmaRenderingFeatureIcon::~VYRRmaRenderingFeatureIcon) Destructor\n");
    }

    VYRUnicodeString GetIconName() const override { return "I_RenderingMat.bmp"; }
    // Fails for any name, so a caller learns that the icon stayed as it was.
    VYRStatus SetIconName(const VYRUnicodeString&) override { return kFailed; }
};
