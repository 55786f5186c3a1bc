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

/// The parameters in the source of a "cgfx" or "fx" effect, in their order; nothing when it is malformed,
/// with a trace that says why. The programs themselves are not read.
/// - Includes are read from the including file's folder, `folder` for the source, by a path from there;
///   an effect without a folder follows none. One that cannot be read is traced and passed over, and is
///   not read again however often it is named. What is read of an effect is kept while its text and
///   every file that its includes name, links included, stay the same. An effect whose includes name more
///   than 1024 files, or that names more than 1024 textures, is malformed.
/// - Macros without arguments are put in place. Conditions are not followed: both branches are read, and
///   the first declaration of a name, or definition of a macro, is the one that counts.
/// - Declarations are read at the top level, in namespaces, under their own names, and in `cbuffer` blocks,
///   shared or not. One whose name is not a name is left out with a trace that gives its line.
/// - A default value is read when it is made of literals, `+ - * /` and parentheses, braces and
///   constructors, or texts; otherwise the parameter is left out with a trace that names it and why.
///   Integers are of 32 bits, signed or not, and wrap as the program's do; a decimal literal that no int
///   holds is of 64 bits. A float that the parameter's int or uint cannot hold leaves the parameter out.
/// - `static` and `const` values are constants of the effect, not parameters.
/// Textures are looked for in `folder`, then on the graphic path, at each reading. Time and memory are linear
/// in the size.
std::optional<VYRShaderDeclarations> VYRParseShader(const std::string& source,
                                                    const VYRUnicodeString& folder = {});
/// The same of a file, from its folder; nothing when it cannot be read.
std::optional<VYRShaderDeclarations> VYRReadShaderFile(const VYRUnicodeString& path);

/// The source of the car-paint effect.
const std::string& GetBufCarPaintBRDFBump();
