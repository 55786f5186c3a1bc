/*
 * Defines the catalogue of shader types, each with its parameters, their initial values and their
 * ranges. Small helpers build the recurring kinds of parameter, and one function returns the
 * single table, which is built on first call. Types and names are kept as views and pointers, so
 * whatever is passed to the helpers must live as long as the program, as literals and the type
 * constants do.
 */
#include "host/model/ShaderTypes.h"

namespace {

// Alpha is fixed at 1, so a colour starts out opaque.
VYRRshParameterType Color(const char* name, float r, float g, float b) {
    return {name, kColorType, VYRFloat4{r, g, b, 1}};
}

// Taking a float makes the value land in the float alternative: the 60 of a "SpecularExponent"
// scalar is stored as 60.0f, not as an integer.
VYRRshParameterType Scalar(const char* name, float initial, VYRFloatRange range = {0, 1}) {
    return {name, kScalarType, initial, range};
}

// Shares the four-float layout of colours, with the last component 0; only the type name tells the
// two apart.
VYRRshParameterType Vector(const char* name, float x, float y, float z) {
    return {name, kVectorType, VYRFloat4{x, y, z, 0}};
}

// The explicit null object selects the object alternative; a texture starts without a document.
VYRRshParameterType Texture(const char* name) { return {name, kTextureType, VYRBaseUnknown_var()}; }

// Works on its own copy and returns it, so it can wrap any of the helpers above. Parameters not
// wrapped keep connectable false.
VYRRshParameterType Slot(VYRRshParameterType parameter) {
    parameter.connectable = true;
    return parameter;
}

// All phenomena share the same two parameters and differ only in identifier and in the type of
// value they give.
VYRRshShaderType Phenomenon(const char* identifier, std::string_view outputType) {
    return {identifier,
            VYRShaderKind::Phenomenon,
            outputType,
            {Texture("tex"), {"group_names", kStringType, VYRUnicodeString()}}};
}

} // namespace

const std::vector<VYRRshShaderType>& VYRRshShaderTypes() {
    // Values written directly in a row must have the exact C++ type of their layout: 40 becomes an
    // int, while a boolean needs std::uint8_t{1}, as a plain 1 would be stored as an int.
    static const std::vector<VYRRshShaderType> types = {
        {"vyr_plastic",
         VYRShaderKind::Material,
         kColorType,
         {Color("DiffuseColor", 0.85f, 0.45f, 0.1f),
          Scalar("SpecularStrength", 0.5f),
          {"SpecularExponent", kIntegerType, 40, {1, 128}},
          {"Glossy", kBooleanType, std::uint8_t{1}},
          Texture("DiffuseMap")}},
        {"mia_phen_material",
         VYRShaderKind::Material,
         kColorType,
         {Color("DiffuseColor", 0.25f, 0.45f, 0.7f), Scalar("DiffuseStrength", 0.8f),
          Color("SpecularColor", 1, 1, 1), Scalar("SpecularStrength", 0.7f),
          Scalar("SpecularExponent", 60, {1, 128}), Scalar("ReflectionStrength", 0.2f),
          Scalar("Transparency", 0), Texture("DiffuseMap"), Texture("NormalMap"),
          Scalar("BumpHeight", 0.5f)}},
        {"MPM_material",
         VYRShaderKind::Material,
         kColorType,
         {Slot(Color("default_slot_diffuse_color", 0.7f, 0.7f, 0.7f)),
          Slot(Color("default_slot_specular_color", 0.5f, 0.5f, 0.5f)),
          Slot(Scalar("default_slot_specular_glossiness", 0.5f)),
          Slot(Scalar("default_slot_specular_anisotropy_direction", 0)),
          Slot(Scalar("default_slot_transparency", 0)),
          Slot(Scalar("default_slot_ambient_occlusion", 1)),
          Slot(Scalar("default_slot_clarity", 1)),
          Slot(Vector("default_slot_normal", 0, 0, 1)),
          Slot(Scalar("default_slot_height", 0)),
          Slot(Scalar("default_slot_opacity", 1)),
          Slot(Color("default_slot_emissive_color", 0, 0, 0)),
          {"dpi", kIntegerType, 96, {36, 600}}}},
        Phenomenon("vyr_phen_texture", kColorType),
        Phenomenon("vyr_phen_scalar", kScalarType),
        Phenomenon("vyr_phen_bump", kVectorType),
    };
    // Shaders keep a reference to their entry, so the table must stay unchanged once built.
    return types;
}
