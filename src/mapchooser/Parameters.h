#pragma once

#include "host/model/Shaders.h"

#include <functional>

// What the map dialogs know about a shader's parameters.

/// Whether a texture may feed the parameter; false for null.
bool IsParameterConnectable(const VYRIRshParameter* parameter);
/// The phenomenon that feeds the parameter; null when nothing does, or a shader of another kind.
VYRIRshShader_var PhenomenonOf(const VYRIRshParameter& parameter);

/// "slot_normal" for "default_slot_normal"; empty for a parameter that is no known slot.
VYRString TranslateSlotName(const VYRString& parameterName);

/// Gives the value of a key of a resource catalog, empty when there is none.
using ResourceReader = std::function<VYRString(const VYRString& key)>;
/// The number with which a resource begins, else 0.
int ResourceNumber(const VYRString& resource);

/// The names by the groups of a shader's catalog, those without a group last. Nothing when the catalog
/// has no groups or would leave a name out, and for more than 40 names.
std::optional<VYRListValVYRString> SortParameters(const VYRListValVYRString& names,
                                                  const ResourceReader& resource);
