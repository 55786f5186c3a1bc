#pragma once

#include "host/core/Types.h"

#include <array>
#include <optional>

enum class VYRShaderParameterType {
    Unknown = 0,
    Float = 1,
    Color = 2,
    Matrix = 3,
    String = 4,
    Float2 = 5,
    Float3 = 6
};

struct VYRFloatRange {
    float minimum = 0, maximum = 0, step = 0;
};

/// A global parameter that an effect file declares, with its default value.
struct VYRShaderDeclaration {
    VYRString name;
    VYRShaderParameterType type = VYRShaderParameterType::Unknown;
    std::array<float, 4> numbers{0, 0, 0, 1};
    /// A text, or the file of a texture: its full path when it was found.
    VYRUnicodeString text;
    /// From the annotations "UIMin", "UIMax" and "UIStep".
    std::optional<VYRFloatRange> range;
};
using VYRShaderDeclarations = std::vector<VYRShaderDeclaration>;

/// The parameters in the source of a "cgfx" or "fx" effect; nothing when it is malformed. Textures are
/// looked for in `folder`, then on the graphic path. The programs themselves are not read.
std::optional<VYRShaderDeclarations> VYRParseShader(const std::string& source,
                                                    const VYRUnicodeString& folder = {});
/// The same of a file; nothing when it cannot be read.
std::optional<VYRShaderDeclarations> VYRReadShaderFile(const VYRUnicodeString& path);

/// The source of the car-paint effect.
const std::string& GetBufCarPaintBRDFBump();
