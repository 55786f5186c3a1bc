#pragma once

#include "host/model/Materials.h"

#include <map>

/// Every value of a material by name, its shader's and its shader file's included, as texts to compare.
using MaterialState = std::map<std::string, std::string>;

/// A number is kept bit for bit, the sign of a zero included; a NaN reads "nan" or "-nan".
MaterialState StateOf(const VYRBaseUnknown* material);
/// One line for each value that differs; empty when none does.
std::string Differences(const MaterialState& before, const MaterialState& after);
/// One line for each value that is NaN or infinite; empty when none is.
std::string NotFinite(const MaterialState& state);
