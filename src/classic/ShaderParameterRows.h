#pragma once

#include "host/model/Materials.h"

// Which parameters of a shader-file material its editor shows, in which row, under which title.

enum class ShaderParameterKind { Float, String, Color };

/// The catalog of the parameter editor, which titles the car-paint parameters.
inline constexpr std::string_view kParameterCatalog = "VYRRmaShaderExtEditFrm";
/// Parameters whose names begin so belong to the car-paint effect; a real-time material hides them.
inline constexpr std::string_view kCarPaintPrefix = "VYRRmaCpt";

struct ShaderParameterNames {
    std::vector<VYRString> floats, strings, colors;
};

struct ShaderParameterRow {
    ShaderParameterKind kind;
    /// The parameter's position within its kind, from 0.
    int index;
    int row;
    /// Of the catalog; empty when the row shows `name` instead.
    std::string_view titleKey;
    VYRString name;
};

/// One row for each shown parameter: floats, then strings, then colours, each in the material's order.
/// A real-time material shows each parameter under its own name; a car-paint material shows its own
/// parameters under catalog titles by their position among the shown ones of their kind, and under their
/// own names where the titles run out.
std::vector<ShaderParameterRow> PlanParameterRows(VYRMaterialType type, const ShaderParameterNames& names);

/// The row's text: its own name, or the catalog's text, which is empty where the catalog lacks the key.
VYRUnicodeString TitleOf(const ShaderParameterRow& row);
