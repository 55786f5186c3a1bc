#pragma once

#include "host/core/PathElement.h"
#include "host/model/Materials.h"

/// An object of the sample product.
struct Sample {
    VYRUnicodeString name;
    /// From the product down to the object: what selecting it puts into the selection set.
    VYRPathElement_var path;
    /// Both null for the object without material.
    VYRIMaterialReference_var reference;
    VYRIPlasticMaterial_var material;
};

/// An object that carries a new grey material.
Sample CreateSample(const VYRUnicodeString& name, const VYRMaterialOptions& options = {});
/// One new object for each kind of material, and one without.
std::vector<Sample> CreateSamples();
/// The first sample whose name begins so; throws when there is none.
const Sample& FindSample(const std::vector<Sample>& samples, std::string_view name);
