#include "host/visu/ShaderFile.h"

#include "host/core/System.h"
#include "host/core/Trace.h"

#include <QCache>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr QENSysTrace kTrace("ShaderFiles");

using Tokens = QStringList;

/// Words, numbers, quoted texts and single signs, without comments and preprocessor lines.
Tokens Tokenize(const QString& source) {
    static const QRegularExpression token(
        R"((//[^\n]*|#[^\n]*|/\*[\s\S]*?(?:\*/|\z))|"[^"\n]*"|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?f?|\w+|\S)");
    Tokens tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(source))
        if (match.capturedStart(1) < 0)
            tokens << match.captured();
    return tokens;
}

/// Cuts the top level into statements, which end with ";" or with the body of a function or technique.
std::optional<std::vector<Tokens>> SplitStatements(const Tokens& tokens) {
    std::vector<Tokens> statements(1);
    int braces = 0;
    bool inAnnotations = false;
    for (const QString& token : tokens) {
        statements.back() << token;
        braces += (token == u"{") - (token == u"}");
        if (braces < 0)
            return std::nullopt;
        if (braces == 0 && (token == u"<" || token == u">"))
            inAnnotations = token == u"<";
        if (braces == 0 && !inAnnotations && (token == u";" || token == u"}"))
            statements.emplace_back();
    }
    if (!statements.back().isEmpty())
        return std::nullopt;
    statements.pop_back();
    return statements;
}

std::optional<float> NumberOf(QString token) {
    bool isNumber = false;
    const float number = (token.endsWith('f') ? token.chopped(1) : token).toFloat(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

VYRUnicodeString TextOf(const QString& token) {
    return token.size() >= 2 && token.startsWith('"') ? token.mid(1, token.size() - 2).toStdString() : "";
}

VYRShaderParameterType TypeOf(const Tokens& statement) {
    using enum VYRShaderParameterType;
    // Half precision and booleans are edited as floats, and a texture of any shape as its file.
    static const std::map<QString, VYRShaderParameterType> types = {
        {"float", Float},        {"half", Float},        {"int", Float},        {"bool", Float},
        {"float2", Float2},      {"half2", Float2},      {"float3", Float3},    {"half3", Float3},
        {"float4", Color},       {"half4", Color},       {"float3x3", Matrix},  {"float4x4", Matrix},
        {"string", String},      {"texture", String},    {"texture2D", String}, {"Texture2D", String},
        {"textureCUBE", String}, {"TextureCube", String}};
    const auto found = types.find(statement.value(0));
    if (found == types.end())
        return Unknown;
    const bool isColor =
        found->second == Float3 && statement.join(' ').contains("color", Qt::CaseInsensitive);
    return isColor ? Color : found->second;
}

VYRUnicodeString FindTexture(const VYRUnicodeString& name, const VYRUnicodeString& folder) {
    return VYRFindPath(name, folder + ';' + VYRGetEnv("VYRGraphicPath").value_or("")).value_or(name);
}

/// The numbers and the last text of a default value, which may be a list or a constructor.
void ReadValue(const Tokens& tokens, VYRShaderDeclaration& declaration) {
    std::size_t count = 0;
    bool isNegative = false;
    QString previous = "=";
    for (const QString& token : tokens) {
        // A sign that follows an operator or a separator belongs to the number after it.
        const bool isSign = token == u"-" || token == u"+";
        const bool isUnary =
            isSign && (QStringLiteral("=,({").contains(previous) || previous == u"-" || previous == u"+");
        if (isUnary)
            isNegative ^= token == u"-";
        else if (token.startsWith('"'))
            declaration.text = TextOf(token);
        else if (const auto number = token == u"true"    ? std::optional(1.0f)
                                     : token == u"false" ? std::optional(0.0f)
                                                         : NumberOf(token);
                 number && count < declaration.numbers.size())
            declaration.numbers[count++] = isNegative ? -*number : *number;
        if (!isUnary)
            isNegative = false;
        previous = token;
    }
}

/// `type name [: semantic] [< annotations >] [= value];`, or nothing for any other statement.
std::optional<VYRShaderDeclaration> DeclarationOf(Tokens statement, const VYRUnicodeString& folder) {
    if (statement.value(0) == u"uniform")
        statement.removeFirst();
    // What a templated type holds, as in `Texture2D<float4>`, changes nothing that an editor shows.
    if (const qsizetype close = statement.indexOf(u">"); statement.value(1) == u"<" && close > 1)
        statement.remove(1, close);
    VYRShaderDeclaration declaration{statement.value(1).toStdString(), TypeOf(statement)};
    const bool isVariable = statement.size() > 2 && QStringLiteral(":<=;").contains(statement[2]);
    if (!isVariable)
        return std::nullopt;
    using enum VYRShaderParameterType;
    if (declaration.type == Unknown) {
        kTrace.Warning("Parameter %s skipped: its type %s cannot be shown", declaration.name,
                       statement[0].toStdString());
        return std::nullopt;
    }
    // The effect keeps these, but an editor has no row for them.
    if (declaration.type == Float2 || declaration.type == Float3 || declaration.type == Matrix)
        kTrace.Info("Parameter %s not shown: its type %s cannot be shown", declaration.name,
                    statement[0].toStdString());

    const qsizetype annotationsEnd = std::max<qsizetype>(statement.indexOf(u">"), 0);
    const auto annotation = [&](QStringView key) {
        const qsizetype at = statement.indexOf(key, 2);
        if (at < 0 || at >= annotationsEnd)
            return QString();
        // A sign may stand apart from its number.
        const QString value = statement.value(at + 2);
        return value == u"-" || value == u"+" ? value + statement.value(at + 3) : value;
    };
    const auto minimum = NumberOf(annotation(u"UIMin")), maximum = NumberOf(annotation(u"UIMax"));
    if (minimum && maximum && *minimum < *maximum)
        declaration.range = {*minimum, *maximum, NumberOf(annotation(u"UIStep")).value_or(0)};
    if (const VYRUnicodeString resource = TextOf(annotation(u"ResourceName")); !resource.empty())
        declaration.text = FindTexture(resource, folder);

    if (const qsizetype equals = statement.indexOf(u"=", annotationsEnd); equals >= 0)
        ReadValue(statement.mid(equals + 1), declaration);
    return declaration;
}

/// Adds the declarations of the statements, and of the blocks of constants among them, to `declarations`.
/// False when a block is malformed.
bool Collect(const std::vector<Tokens>& statements, const VYRUnicodeString& folder,
             VYRShaderDeclarations& declarations) {
    for (const Tokens& statement : statements) {
        if (statement.value(0) == u"cbuffer") {
            const qsizetype open = statement.indexOf(u"{");
            const auto body = open > 0 ? SplitStatements(statement.mid(open + 1, statement.size() - open - 2))
                                       : std::nullopt;
            if (!body || !Collect(*body, folder, declarations))
                return false;
            continue;
        }
        // Preprocessor lines are not followed, so both branches of a condition are read: the first
        // declaration of a name is the one that counts.
        auto declaration = DeclarationOf(statement, folder);
        if (declaration && std::ranges::find(declarations, declaration->name, &VYRShaderDeclaration::name) ==
                               declarations.end())
            declarations.push_back(std::move(*declaration));
    }
    return true;
}

std::optional<VYRShaderDeclarations> Parse(const std::string& source, const VYRUnicodeString& folder) {
    const auto statements = SplitStatements(Tokenize(QString::fromStdString(source)));
    if (!statements || statements->empty() || source.find('\0') != source.npos)
        return std::nullopt;
    VYRShaderDeclarations declarations;
    return Collect(*statements, folder, declarations) ? std::optional(std::move(declarations)) : std::nullopt;
}

} // namespace

std::optional<VYRShaderDeclarations> VYRParseShader(const std::string& source,
                                                    const VYRUnicodeString& folder) {
    // Previews generate their shader at every redraw.
    static QCache<QByteArray, std::optional<VYRShaderDeclarations>> known(16);
    const QByteArray key = QByteArray::fromStdString(folder + '\0' + source);
    if (!known.contains(key))
        known.insert(key, new std::optional(Parse(source, folder)));
    return *known.object(key);
}

std::optional<VYRShaderDeclarations> VYRReadShaderFile(const VYRUnicodeString& path) {
    const auto source = VYRReadTextFile(path);
    const VYRUnicodeString folder = QFileInfo(QString::fromStdString(path)).path().toStdString();
    auto declarations = source ? VYRParseShader(*source, folder) : std::nullopt;
    if (!declarations)
        kTrace.Warning("No shader from %s: %s", path, source ? "it is malformed" : "it cannot be read");
    return declarations;
}

const std::string& GetBufCarPaintBRDFBump() {
    static const std::string source = VYRReadTextFile(VYRGetDataPath("shaders/CarPaint.fx")).value_or("");
    return source;
}
