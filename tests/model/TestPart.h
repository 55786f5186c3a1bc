#pragma once

#include "model/PartEffectsPrivate.h"
#include "support/MaterialState.h"

#include <gtest/gtest.h>

/// A new part, with the module's extensions reached through the dictionary.
struct TestPart {
    VYRVar<VYRIPrtContainer> container = VYRCreatePartContainer();
    VYRVar<VYRIMmiRBag> bag =
        VYRMmlDefaultVisProperties::GetRenderingBag(VYRQuery<VYRIPrtPart>(container->GetPart()));
    VYRVar<VYRIRmaPartEffects> effects = VYRQuery<VYRIRmaPartEffects>(bag);
    VYRVar<VYRIRmaPartEffectsPrivate> registry = VYRQuery<VYRIRmaPartEffectsPrivate>(bag);

    /// A registered material whose effects have that id.
    VYRMappedMaterial Add(int id = 0) const {
        const VYRMappedMaterial material = effects->CreateNewGraphicMat().value();
        material.effects->SetId(id);
        return material;
    }
    int FeatureCount() const { return bag->GetFeatures().Size(); }
    MappedFeatures Find(const VYRUuid& identifier) const { return registry->GetFeatureFromUUID(identifier); }
};

inline const VYRMathTransformation kMoved({1, 2, 3}, 2);
