/*
 * Flattens a material into texts under dotted names, so that two moments can be compared and a
 * difference read off directly. StateOf asks the material for its interfaces and gathers their
 * values in one Reader, which picks the text form by type. Differences and NotFinite then work on
 * the texts alone, without the material, and rely on numbers being written exactly and groups
 * being split by blanks.
 */
#include "support/MaterialState.h"

#include "host/model/Shader.h"
#include "host/model/ShaderFiles.h"

#include <charconv>
#include <sstream>

namespace {

class Reader {
public:
    MaterialState state;

    // A name added again replaces the earlier value, so prefixes have to keep names apart.
    template <class T> void Add(const std::string& name, const T& value) {
        std::ostringstream text;
        Write(text, value);
        state[name] = text.str();
    }

    // Follows connected shaders by calling itself. A shader Wood whose parameter Color is fed by
    // Noise gives shader = Wood, shader.Color with its own value, and shader.Color.connected =
    // Noise. The chain has to end; a null shader adds the one value none.
    void AddShader(const std::string& prefix, const VYRIRshShader* shader) {
        Add(prefix, shader ? shader->GetName() : "none");
        // A shader removed from the model still answers its parameters, but the material no longer has it.
        if (const auto own = VYRQuery<VYRRshShader>(shader); own && own->IsRemoved())
            Add(prefix + ".removed", true);
        for (const auto& element : shader ? shader->GetParameterList() : VYRListPtrVYRBaseUnknown()) {
            const auto parameter = VYRQuery<VYRIRshParameter>(element);
            const std::string name = prefix + "." + parameter->GetName();
            std::visit([&](const auto& value) { Add(name, value); }, parameter->GetValue());
            if (const auto connected = parameter->GetConnectedShader())
                AddShader(name + ".connected", connected);
        }
    }

private:
    // The order of the tests decides the form. A bool or an enum goes through int, so true reads
    // 1; a pointer to a model object is written as a document. Groups such as VYRColor take the
    // overloads below, which win over the template.
    template <class T> static void Write(std::ostream& out, const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            WriteNumber(out, value);
        else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            out << static_cast<int>(value);
        else if constexpr (std::is_convertible_v<T, const VYRBaseUnknown*>)
            WriteDocument(out, VYRQuery<VYRIPLMDmtDocument>(value));
        else
            out << value;
    }
    /// Each number of a group, separated by blanks.
    template <class... T> static void WriteAll(std::ostream& out, T... numbers) {
        // exchange hands out the empty separator once and a blank from then on: 1, 0.5 and 0
        // become 1 0.5 0.
        const char* separator = "";
        ((out << std::exchange(separator, " "), WriteNumber(out, numbers)), ...);
    }
    static void Write(std::ostream& out, const VYRColor& c) { WriteAll(out, c.r, c.g, c.b); }
    static void Write(std::ostream& out, const VYRMathVector& v) { WriteAll(out, v.x, v.y, v.z); }
    static void Write(std::ostream& out, const VYRExtent& e) { WriteAll(out, e.width, e.height); }
    static void Write(std::ostream& out, const VYRFloat4& f) { WriteAll(out, f[0], f[1], f[2], f[3]); }
    /// The shortest text that reads back as the same bits: "-0" for a zero with its sign.
    template <class T> static void WriteNumber(std::ostream& out, T value) {
        // to_chars without a precision gives the shortest form and adds no closing zero, hence the
        // length from ptr. 64 characters are ample for a float or a double.
        std::array<char, 64> text;
        out.write(text.data(), std::to_chars(text.begin(), text.end(), value).ptr - text.data());
    }
    static void WriteDocument(std::ostream& out, const VYRIPLMDmtDocument* document) {
        out << (!document ? "none" : document->IsRemoved() ? "removed" : document->GetPath());
    }
};

// Takes the key from the variable's own name: ADD(plastic, RepeatU) adds plastic.RepeatU from
// plastic->GetRepeatU(). Renaming the variable therefore renames the keys, and a Reader called
// reader must be in scope.
#define ADD(view, Name) reader.Add(#view "." #Name, view->Get##Name())

void AddPlastic(Reader& reader, const VYRIPlasticMaterial* plastic) {
    ADD(plastic, MaterialType);
    ADD(plastic, AmbientCoefficient);
    ADD(plastic, DiffuseCoefficient);
    ADD(plastic, SpecularCoefficient);
    ADD(plastic, Roughness);
    ADD(plastic, ReflectivityCoefficient);
    ADD(plastic, TransparencyCoefficient);
    ADD(plastic, RefractionIndex);
    ADD(plastic, AmbientColor);
    ADD(plastic, DiffuseColor);
    ADD(plastic, SpecularColor);
    ADD(plastic, TransparencyColor);
    ADD(plastic, ColorLinkState);
    ADD(plastic, ReflectionImage);
    ADD(plastic, ReflectionImageFlag);
    ADD(plastic, ReflectionImageName);
    ADD(plastic, ReflectionType);
    ADD(plastic, ReflectionWidth);
    ADD(plastic, ReflectionHeight);
    ADD(plastic, TextureImage);
    ADD(plastic, TextureImageStatus);
    ADD(plastic, TextureImagePath);
    ADD(plastic, RepeatU);
    ADD(plastic, RepeatV);
    ADD(plastic, FlipU);
    ADD(plastic, FlipV);
    ADD(plastic, ScaleU);
    ADD(plastic, ScaleV);
    ADD(plastic, TranslationU);
    ADD(plastic, TranslationV);
    ADD(plastic, Rotation);
    // An absent size is written as 0, so it reads the same as a size of 0.
    reader.Add("plastic.TextureSize", plastic->GetTextureSize().value_or(0));
}

void AddProcedural(Reader& reader, const VYRI3DTextureMaterial* procedural) {
    ADD(procedural, Turbulence);
    ADD(procedural, Octave);
    ADD(procedural, Amplitude);
    ADD(procedural, Lacunarity);
    ADD(procedural, Gain);
    ADD(procedural, FilterWidth);
    ADD(procedural, AuxiliaryFlag);
    ADD(procedural, Tile);
    ADD(procedural, Mortar);
    ADD(procedural, Decal);
    ADD(procedural, Scaling);
    ADD(procedural, Rotation);
    ADD(procedural, Translation);
    ADD(procedural, Bump);
    for (int i = 0; i < VYRI3DTextureMaterial::kCursorCount; ++i) {
        reader.Add("cursor" + std::to_string(i) + ".color", procedural->GetCursorColor(i));
        reader.Add("cursor" + std::to_string(i) + ".position", procedural->GetCursorCoefficient(i));
    }
}

void AddShaderFile(Reader& reader, const VYRIOpenGLShaderMaterial* file) {
    ADD(file, ShaderFileDocument);
    ADD(file, ShaderFileStatus);
    ADD(file, ShaderFileName);
    ADD(file, ParametersResetFlag);
    // These entries count from 1 up to and including the count, unlike the cursors above, which
    // start at 0.
    for (int i = 1; i <= file->GetFloatCount(); ++i)
        reader.Add("float." + file->GetFloatName(i), file->GetFloatValue(i));
    for (int i = 1; i <= file->GetColorCount(); ++i)
        reader.Add("color." + file->GetColorName(i), file->GetColorValue(i));
    for (int i = 1; i <= file->GetRealTimeStringCount(); ++i) {
        reader.Add("string." + file->GetRealTimeStringName(i), file->GetRealTimeStringValue(i));
        reader.Add("document." + file->GetRealTimeStringName(i), file->GetRealTimeStringDocument(i));
    }
    for (int i = 1; i <= file->GetCarPaintStringCount(); ++i) {
        reader.Add("string." + file->GetCarPaintStringName(i), file->GetCarPaintStringValue(i));
        reader.Add("document." + file->GetCarPaintStringName(i), file->GetCarPaintStringDocument(i));
    }
}

} // namespace

MaterialState StateOf(const VYRBaseUnknown* material) {
    Reader reader;
    // The plastic, procedural and rendering interfaces are used without a test for null, so the
    // material must offer them; the two queried further down are optional.
    AddPlastic(reader, VYRQuery<VYRIPlasticMaterial>(material));
    AddProcedural(reader, VYRQuery<VYRI3DTextureMaterial>(material));
    const auto rendering = VYRQuery<VYRIRenderingMaterial>(material);
    ADD(rendering, MappingType);
    ADD(rendering, AdaptiveCoefficient);
    reader.AddShader("shader", rendering->GetShader());
    // Effects features have no list of shaders of their own.
    if (const auto support = VYRQuery<VYRIRshShaderSupport>(material)) {
        const auto shaders = support->GetShaderList();
        // The list can hold empty places, so its size alone would not tell how many shaders there
        // are.
        reader.Add("shaders",
                   std::ranges::count_if(shaders, [](const auto& shader) { return shader != nullptr; }));
    }
    if (const auto file = VYRQuery<VYRIOpenGLShaderMaterial>(material))
        AddShaderFile(reader, file);
    return reader.state;
}

std::string Differences(const MaterialState& before, const MaterialState& after) {
    const auto valueIn = [](const MaterialState& state, const std::string& name) {
        return state.contains(name) ? state.at(name) : "(absent)";
    };
    MaterialState all = before;
    // insert leaves names already present as they are; just the names matter here. Going from a =
    // 1, b = 2 to b = 3, c = 4 reports a: 1 became (absent), b: 2 became 3, and c: (absent) became
    // 4.
    all.insert(after.begin(), after.end());
    std::string lines;
    // Texts are compared, so two nan count as equal while 0 and -0 differ. Equal states give an
    // empty result.
    for (const auto& [name, value] : all)
        if (valueIn(before, name) != valueIn(after, name))
            lines += name + ": " + valueIn(before, name) + " became " + valueIn(after, name) + "\n";
    return lines;
}

std::string NotFinite(const MaterialState& state) {
    std::string lines;
    for (const auto& [name, value] : state) {
        std::istringstream words(value);
        // Whole words are compared, so 1 nan 0 is reported but a path with inf inside a longer
        // word is not.
        for (std::string word; words >> word;)
            if (word == "nan" || word == "-nan" || word == "inf" || word == "-inf")
                lines += name + ": " + value + "\n";
    }
    return lines;
}
