#pragma once

#include "host/model/Materials.h"

#include <map>

/// Every value of a material by name, its shader's and its shader file's included, as texts to compare.
using MaterialState = std::map<std::string, std::string>;

/// `digits` significant digits are kept: 6 compares to single precision.
MaterialState StateOf(const VYRBaseUnknown* material, int digits = 17);
/// One line for each value that differs; empty when none does.
std::string Differences(const MaterialState& before, const MaterialState& after);
/// One line for each value that is NaN or infinite; empty when none is.
std::string NotFinite(const MaterialState& state);
