#pragma once

#include "host/model/Shaders.h"

struct VYRRshParameterType {
    const char* name;
    std::string_view type;
    VYRRshValue initial;
    VYRFloatRange range{0, 1};
    bool connectable = false;
};

struct VYRRshShaderType {
    const char* identifier;
    VYRShaderKind kind;
    std::string_view outputType;
    std::vector<VYRRshParameterType> parameters;
};

/// Every shader type of the host. A material type draws through data/shaders/<identifier>.fx.
const std::vector<VYRRshShaderType>& VYRRshShaderTypes();
