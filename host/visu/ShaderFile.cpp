#include "host/visu/ShaderFile.h"

#include "host/core/System.h"
#include "host/core/Trace.h"

#include <QCache>
#include <QFileInfo>
#include <QRegularExpression>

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
    static const std::map<QString, VYRShaderParameterType> types = {
        {"float", Float},   {"half", Float},     {"int", Float},       {"float2", Float2},
        {"float3", Float3}, {"float4", Color},   {"float3x3", Matrix}, {"float4x4", Matrix},
        {"string", String}, {"texture", String}, {"texture2D", String}};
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

/// `type name [: semantic] [< annotations >] [= value];`
std::optional<VYRShaderDeclaration> DeclarationOf(Tokens statement, const VYRUnicodeString& folder) {
    if (statement.value(0) == u"uniform")
        statement.removeFirst();
    VYRShaderDeclaration declaration{statement.value(1).toStdString(), TypeOf(statement)};
    const bool isVariable = statement.size() > 2 && QStringLiteral(":<=;").contains(statement[2]);
    if (declaration.type == VYRShaderParameterType::Unknown || !isVariable)
        return std::nullopt;

    const qsizetype annotationsEnd = std::max<qsizetype>(statement.indexOf(u">"), 0);
    const auto annotation = [&](QStringView key) {
        const qsizetype at = statement.indexOf(key, 2);
        return at >= 0 && at < annotationsEnd ? statement.value(at + 2) : QString();
    };
    const auto minimum = NumberOf(annotation(u"UIMin")), maximum = NumberOf(annotation(u"UIMax"));
    if (minimum && maximum && *minimum < *maximum)
        declaration.range = {*minimum, *maximum, NumberOf(annotation(u"UIStep")).value_or(0)};
    if (const VYRUnicodeString resource = TextOf(annotation(u"ResourceName")); !resource.empty())
        declaration.text = FindTexture(resource, folder);

    const qsizetype equals = statement.indexOf(u"=", annotationsEnd);
    std::size_t count = 0;
    for (const QString& token : equals < 0 ? Tokens() : statement.mid(equals + 1)) {
        if (token.startsWith('"'))
            declaration.text = TextOf(token);
        else if (const auto number = NumberOf(token); number && count < declaration.numbers.size())
            declaration.numbers[count++] = *number;
    }
    return declaration;
}

std::optional<VYRShaderDeclarations> Parse(const std::string& source, const VYRUnicodeString& folder) {
    const auto statements = SplitStatements(Tokenize(QString::fromStdString(source)));
    if (!statements || statements->empty() || source.find('\0') != source.npos)
        return std::nullopt;
    VYRShaderDeclarations declarations;
    for (const Tokens& statement : *statements)
        if (auto declaration = DeclarationOf(statement, folder))
            declarations.push_back(std::move(*declaration));
    return declarations;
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
