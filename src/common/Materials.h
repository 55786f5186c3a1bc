#pragma once

#include "host/model/Materials.h"

// Roads between a material and what surrounds it. Each takes any interface of its object, or null, and
// gives null or nothing where the road ends early.

/// The element "RenderingFeature" of a rendering domain, and of a material reference's first one.
VYRBaseUnknown_var RenderingFeatureOfDomain(const VYRIMaterialDomain* domain);
VYRBaseUnknown_var RenderingFeatureOf(const VYRIMaterialReference* reference);
VYRIMaterialReference_var MaterialReferenceOf(const VYRBaseUnknown* material);
/// The alias of the material's reference.
std::optional<VYRUnicodeString> MaterialNameOf(const VYRBaseUnknown* material);

/// Whether the type is a procedural, car-paint or real-time one, which only the classic editor edits.
constexpr bool NeedsClassicEditor(VYRMaterialType type) {
    return type >= VYRMaterialType::Marble && type <= VYRMaterialType::RealTimeShader;
}

/// Whether the host lets the user change the material.
bool IsEditable(const VYRBaseUnknown* material);
/// Has the host refresh a material wherever it is applied.
void RefreshInSession(VYRIMaterialReference* reference);
/// Sends a notification through the object's model events, when it has any.
void DispatchOn(const VYRBaseUnknown* object, const VYRNotification& notification);
