#include "host/visu/ShaderFile.h"

#include "host/core/FileStamp.h"
#include "host/core/System.h"
#include "host/core/Trace.h"

#include <QCache>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <deque>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr QENSysTrace kTrace("ShaderFiles");

/// Includes deeper than this are a chain made to exhaust the reader, not a library of effects.
constexpr int kDeepestInclude = 16;
/// An effect and all it includes, as a text file alone may be.
constexpr std::size_t kLargestEffect = 16 << 20;
/// What macros may put in the place of their names, in tokens: far more than authors write, and far
/// less than a chain of macros that doubles at each step would give.
constexpr std::size_t kMostExpandedTokens = 1 << 20;
/// Parentheses, braces and constructors within one value.
constexpr int kDeepestValue = 64;
/// The files that an effect's includes name, and the textures that it names, each checked again at every
/// reading: real effects name tens, and each costs a status call or a search of the graphic path.
constexpr std::size_t kMostIncludedFiles = 1024;
constexpr std::size_t kMostTextures = 1024;

enum class TokenKind : std::uint8_t { Word, Number, Text, Sign };

/// A word, a number, a quoted text (quotes and escapes as written) or a single sign. Its text lives as
/// long as the source it was read from. Kept in 24 bytes, since a value or a macro may hold millions.
struct Token {
    std::string_view text;
    /// Where it was written, or where the macro that gave it was put in place: a line of a source, which
    /// the preprocessor names.
    std::uint32_t line = 0;
    std::uint16_t source = 0;
    TokenKind kind = TokenKind::Sign;
    /// Nothing but blanks and comments before it on its line.
    bool startsLine : 1 = false;
    /// It names a macro with arguments, which is not put in place.
    bool isMacroWithArguments : 1 = false;

    /// The sign, or nothing for any other token.
    char Sign() const { return kind == TokenKind::Sign ? text[0] : '\0'; }
};
static_assert(sizeof(Token) <= 3 * sizeof(void*));

bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The source with each line ended by "\n" alone, since editors also save "\r\n" or a bare "\r" that
/// would hide every line end from the directives, and with a line that ends in a backslash joined to the
/// next, wherever it stands. `joined` is given where each join is in the text made, to count lines as
/// the author sees them.
std::string Lines(std::string_view source, std::vector<std::size_t>& joined) {
    // Just after the line end at `at`, or `at` itself when there is none.
    const auto afterLineEnd = [&](std::size_t at) {
        const bool isReturn = at < source.size() && source[at] == '\r';
        at += isReturn;
        return at + (at < source.size() && source[at] == '\n');
    };
    std::string lines;
    lines.reserve(source.size());
    for (std::size_t at = 0;;) {
        const std::size_t special = source.find_first_of("\\\r", at);
        lines.append(source.substr(at, special - at));
        if (special == source.npos)
            return lines;
        if (source[special] == '\r') {
            lines += '\n';
            at = afterLineEnd(special);
        } else {
            at = afterLineEnd(special + 1);
            if (at == special + 1)
                lines += '\\';
            else
                joined.push_back(lines.size());
        }
    }
}

/// Cuts a source into tokens, without its blanks and comments.
class Lexer {
public:
    /// `joined` says where lines were joined in `text`, and `source` is what tokens name as theirs.
    Lexer(std::string_view text, std::span<const std::size_t> joined, std::uint16_t source)
        : m_text(text), m_joined(joined), m_source(source) {}

    /// False at the end, or when a text is not closed on its line or a comment at all: then `error` says
    /// so, since what follows would be lost without a word.
    bool Next(Token& token, std::string& error) {
        bool startsLine = m_at == 0;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\n')
                startsLine = true, ++m_at, ++m_line;
            else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
                ++m_at;
            else if (c == '/' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '/')
                m_at = std::min(m_text.find('\n', m_at), m_text.size());
            else if (c == '/' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '*') {
                const std::size_t end = m_text.find("*/", m_at + 2);
                if (end == m_text.npos) {
                    error = "a comment /* is not closed";
                    return false;
                }
                m_line += std::count(m_text.begin() + m_at, m_text.begin() + end, '\n');
                m_at = end + 2;
            } else
                break;
        }
        if (m_at >= m_text.size())
            return false;
        for (; m_nextJoin < m_joined.size() && m_joined[m_nextJoin] <= m_at; ++m_nextJoin)
            ++m_line;
        const std::size_t start = m_at;
        const char c = m_text[m_at++];
        TokenKind kind = TokenKind::Sign;
        if (IsWordStart(c)) {
            kind = TokenKind::Word;
            while (m_at < m_text.size() && IsWordPart(m_text[m_at]))
                ++m_at;
        } else if (IsDigit(c) || (c == '.' && m_at < m_text.size() && IsDigit(m_text[m_at]))) {
            // As a compiler cuts it: suffixes, dots and signed exponents stay with the number, and the
            // value decides later whether it is one.
            kind = TokenKind::Number;
            while (m_at < m_text.size()) {
                const char d = m_text[m_at], previous = m_text[m_at - 1];
                if (!(IsWordPart(d) || d == '.' ||
                      ((d == '+' || d == '-') && (previous == 'e' || previous == 'E'))))
                    break;
                ++m_at;
            }
        } else if (c == '"') {
            kind = TokenKind::Text;
            while (m_at < m_text.size() && m_text[m_at] != '"' && m_text[m_at] != '\n')
                m_at += m_text[m_at] == '\\' && m_at + 1 < m_text.size() && m_text[m_at + 1] != '\n' ? 2 : 1;
            if (m_at >= m_text.size() || m_text[m_at] != '"') {
                error = "a text is not closed on its line";
                return false;
            }
            ++m_at;
        }
        token = {m_text.substr(start, m_at - start), m_line, m_source, kind};
        token.startsLine = startsLine;
        return true;
    }

private:
    std::string_view m_text;
    std::span<const std::size_t> m_joined;
    std::uint16_t m_source;
    std::size_t m_at = 0, m_nextJoin = 0;
    std::uint32_t m_line = 1;
};

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

/// What a quoted text says, with its escapes read as a compiler reads them: hexadecimal digits run on
/// after `\x`, and up to three octal digits follow a backslash. Nothing when an escape gives no byte, or
/// a zero that would end the text for whoever reads it, as it ends a raw zero's file; and then
/// `badEscape` is that escape.
std::optional<std::string> TextOf(std::string_view quoted, std::string_view& badEscape) {
    static const std::unordered_map<char, char> escapes = {{'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'a', '\a'},
                                                           {'b', '\b'}, {'f', '\f'}, {'v', '\v'}};
    const std::string_view inside = quoted.substr(1, quoted.size() - 2);
    std::string text;
    for (std::size_t at = 0; at < inside.size(); ++at) {
        if (inside[at] != '\\' || at + 1 == inside.size()) {
            text += inside[at];
            continue;
        }
        const std::size_t escape = at++;
        const bool isHexadecimal = inside[at] == 'x';
        if (!isHexadecimal && !IsOctal(inside[at])) {
            const auto known = escapes.find(inside[at]);
            text += known == escapes.end() ? inside[at] : known->second;
            continue;
        }
        const std::size_t start = at + isHexadecimal;
        std::size_t end = start;
        while (end < inside.size() && (isHexadecimal ? std::isxdigit(static_cast<unsigned char>(inside[end]))
                                                     : end - start < 3 && IsOctal(inside[end])))
            ++end;
        unsigned value = 0;
        const auto read =
            std::from_chars(inside.data() + start, inside.data() + end, value, isHexadecimal ? 16 : 8);
        if (end == start || read.ec != std::errc() || value > 0xFF || value == 0) {
            badEscape = inside.substr(escape, end - escape);
            return std::nullopt;
        }
        text += static_cast<char>(value);
        at = end - 1;
    }
    return text;
}

/// The tokens of an effect with its includes read in place and its object-like macros put in place.
/// Conditions are not followed, so both branches of each are read; a macro's first definition is the one
/// that counts, as a parameter's first declaration is.
class Preprocessor {
public:
    /// `file` is the effect's own, when it has one: an include of it is read already.
    Preprocessor(const std::string& source, const VYRUnicodeString& folder, const VYRUnicodeString& file) {
        if (!folder.empty())
            m_root = QDir::cleanPath(QDir(QString::fromStdString(folder)).absolutePath());
        if (const QString real = QFileInfo(QString::fromStdString(file)).canonicalFilePath();
            !file.empty() && !real.isEmpty())
            m_included.insert(real);
        Push(source, m_root, "the effect", 0);
    }

    /// What a token's `source` stands for in a trace: "the effect", or an include as it is named.
    const std::string& SourceName(const Token& token) const { return m_names[token.source]; }

    /// False at the end, or when the effect cannot be read: then `Error` says why.
    bool Next(Token& token) {
        for (;;) {
            while (!m_expansions.empty() &&
                   m_expansions.back().next == m_expansions.back().macro->body.size()) {
                m_expansions.back().macro->isExpanding = false;
                m_expansions.pop_back();
            }
            Token next;
            if (!m_expansions.empty()) {
                Expansion& expansion = m_expansions.back();
                next = expansion.macro->body[expansion.next++];
                next.startsLine = false;
                next.line = expansion.line;
                next.source = expansion.source;
            } else if (!NextOfSources(next)) {
                return false;
            }
            const auto macro =
                next.kind == TokenKind::Word && !m_macros.empty() ? m_macros.find(next.text) : m_macros.end();
            if (macro != m_macros.end() && macro->second.takesArguments) {
                next.isMacroWithArguments = true;
            } else if (macro != m_macros.end() && !macro->second.isExpanding) {
                // A macro is not put in place inside its own body, so none loops.
                m_expandedTokens += macro->second.body.size() + 1;
                if (m_expandedTokens > kMostExpandedTokens || macro->second.isCut) {
                    m_error =
                        "its macros expand to more than " + std::to_string(kMostExpandedTokens) + " tokens";
                    return false;
                }
                macro->second.isExpanding = true;
                m_expansions.push_back({&macro->second, 0, next.line, next.source});
                continue;
            }
            token = next;
            return true;
        }
    }
    const std::string& Error() const { return m_error; }
    /// The files that the effect's includes named, found or not, as they were when they were looked for:
    /// what was read stays true while each is unchanged.
    std::vector<VYRFileStamp> TakeIncluded() { return std::move(m_stamps); }

private:
    struct Source {
        Lexer lexer;
        QString folder;
        /// Its name, in the preprocessor's names.
        std::uint16_t name;
        int depth;
        std::optional<Token> pending;
        /// The names of the includes that it has carried out, as written: each gives the same again.
        std::unordered_set<std::string_view> included = {};
    };
    struct Macro {
        std::vector<Token> body;
        bool takesArguments = false;
        bool isExpanding = false;
        /// Its body holds more tokens than may be put in place, and was not kept.
        bool isCut = false;
    };
    struct Expansion {
        Macro* macro;
        std::size_t next = 0;
        std::uint32_t line = 0;
        std::uint16_t source = 0;
    };
    struct Text {
        std::string text;
        std::vector<std::size_t> joined;
    };

    void Push(std::string_view text, QString folder, std::string name, int depth) {
        m_size += text.size();
        Text& lines = m_texts.emplace_back();
        lines.text = Lines(text, lines.joined);
        m_names.push_back(std::move(name));
        const auto index = static_cast<std::uint16_t>(m_names.size() - 1);
        m_sources.push_back({Lexer(lines.text, lines.joined, index), std::move(folder), index, depth, {}});
    }

    /// The next token of the innermost source, after the directives before it.
    bool NextOfSources(Token& token) {
        while (!m_sources.empty()) {
            Source& source = m_sources.back();
            if (source.pending)
                token = *std::exchange(source.pending, std::nullopt);
            else if (!source.lexer.Next(token, m_error)) {
                if (!m_error.empty())
                    return false;
                m_sources.pop_back();
                continue;
            }
            if (!token.startsLine || token.Sign() != '#')
                return true;
            if (!Directive())
                return false;
        }
        return false;
    }

    /// Reads the rest of a directive's line and carries it out.
    bool Directive() {
        Source& source = m_sources.back();
        m_line.clear();
        // No macro may put more in place, so a longer line is not kept: its end only counts.
        bool isCut = false;
        for (Token next; source.lexer.Next(next, m_error);) {
            if (next.startsLine) {
                source.pending = next;
                break;
            }
            if (m_line.size() <= kMostExpandedTokens + 2)
                m_line.push_back(next);
            else
                isCut = true, m_line.back() = next;
        }
        if (!m_error.empty())
            return false;
        const std::string_view name = m_line.empty() ? "" : m_line[0].text;
        if (name == "define" && m_line.size() > 1 && m_line[1].kind == TokenKind::Word)
            Define(isCut);
        else if (name == "undef" && m_line.size() > 1)
            m_macros.erase(m_line[1].text);
        else if (name == "include")
            return Include();
        return true;
    }

    void Define(bool isCut) {
        const std::string_view name = m_line[1].text;
        Macro macro;
        // Arguments are told from a value in parentheses by the parenthesis that touches the name.
        macro.takesArguments = m_line.size() > 2 && m_line[2].Sign() == '(' &&
                               m_line[2].text.data() == name.data() + name.size();
        macro.isCut = isCut && !macro.takesArguments;
        // The line is given to the body rather than copied, since a body may be long.
        if (!macro.takesArguments && !macro.isCut) {
            macro.body = std::move(m_line);
            macro.body.erase(macro.body.begin(), macro.body.begin() + 2);
            m_line.clear();
        }
        // A name that is known leaves `macro` as it was, to be compared.
        const auto [known, isNew] = m_macros.try_emplace(name, std::move(macro));
        const auto sameText = [](const Token& a, const Token& b) { return a.text == b.text; };
        if (!isNew && (known->second.takesArguments != macro.takesArguments ||
                       !std::ranges::equal(known->second.body, macro.body, sameText)))
            kTrace.Info("Macro %s defined again: its first definition is kept", name);
    }

    /// False when the effect names more files than it may.
    bool Include() {
        Source& source = m_sources.back();
        std::string_view written;
        if (m_line.size() == 2 && m_line[1].kind == TokenKind::Text) {
            written = m_line[1].text.substr(1, m_line[1].text.size() - 2);
        } else if (m_line.size() > 2 && m_line[1].Sign() == '<' && m_line.back().Sign() == '>') {
            const char* start = m_line[1].text.data() + 1;
            written = std::string_view(start, m_line.back().text.data() - start);
        } else {
            kTrace.Warning("Include in %s not followed: its file is not named in quotes",
                           m_names[source.name]);
            return true;
        }
        // Again, it gives what it gave the first time: the file was read, passed over or refused, and is
        // neither read nor looked for again, whatever it costs, however often it is named.
        if (!source.included.insert(written).second)
            return true;
        const std::string name(written), &from = m_names[source.name];
        const auto refuse = [&](const std::string& whyNot) {
            kTrace.Warning("Include %s in %s not followed: %s", name, from, whyNot);
            return true;
        };
        const QString given = QString::fromStdString(name);
        if (m_root.isEmpty())
            return refuse("the effect is in no folder");
        if (QDir::isAbsolutePath(given) || given.startsWith('~'))
            return refuse("only a path from the including file is followed");
        const QString path = QDir::cleanPath(source.folder + '/' + given);
        // Another source may name it by the same path from its own folder.
        if (const auto known = m_named.constFind(path); known != m_named.cend())
            return known->empty() || refuse(*known);
        if (m_stamps.size() == kMostIncludedFiles) {
            m_error = "its includes name more than " + std::to_string(kMostIncludedFiles) + " files";
            return false;
        }
        // Before anything is read, so that a change while it reads shows as another stamp; and before the
        // link that it may be is followed, since a link may lead elsewhere when it is read again.
        m_stamps.emplace_back(path.toStdString());
        const QString real = QFileInfo(path).canonicalFilePath();
        // Read once: a second time declares nothing new, since the first declaration of a name counts.
        if (!real.isEmpty() && m_included.contains(real)) {
            m_named.insert(path, {});
            return true;
        }
        if (source.depth >= kDeepestInclude)
            return refuse("includes nest deeper than " + std::to_string(kDeepestInclude));
        std::string whyNot;
        std::optional<std::string> text;
        if (const auto refused = m_refused.constFind(real); !real.isEmpty() && refused != m_refused.cend())
            whyNot = *refused;
        else
            text = VYRReadTextFile(path.toStdString(), &whyNot);
        if (text && text->find('\0') != text->npos)
            whyNot = "it is not text";
        else if (text && m_size + text->size() > kLargestEffect)
            whyNot = "with it the effect would be larger than 16 MB";
        m_named.insert(path, whyNot);
        if (!whyNot.empty()) {
            if (!real.isEmpty())
                m_refused.insert(real, whyNot);
            return refuse(whyNot);
        }
        m_included.insert(real);
        const int depth = source.depth + 1;
        Push(*text, QFileInfo(path).path(), name, depth);
        return true;
    }

    QString m_root;
    std::deque<Text> m_texts;
    /// Of the effect and its includes, in the order that they are read.
    std::deque<std::string> m_names;
    std::vector<Source> m_sources;
    std::vector<Token> m_line;
    std::unordered_map<std::string_view, Macro> m_macros;
    std::vector<Expansion> m_expansions;
    /// The files read, and those refused with why, by their real paths.
    QSet<QString> m_included;
    QHash<QString, std::string> m_refused;
    /// The paths that includes named, with why their file was refused, or nothing when it was read or
    /// had been.
    QHash<QString, std::string> m_named;
    std::size_t m_size = 0, m_expandedTokens = 0;
    std::vector<VYRFileStamp> m_stamps;
    std::string m_error;
};

enum class Scalar : std::uint8_t { Float, Int, Uint, Bool };

struct TypeInfo {
    VYRShaderParameterType type;
    int components;
    Scalar scalar = Scalar::Float;
};

std::optional<TypeInfo> TypeNamed(std::string_view name) {
    using enum VYRShaderParameterType;
    // Half precision, integers and booleans are edited as floats, and a texture of any shape as its file.
    static const std::unordered_map<std::string_view, TypeInfo> types = {{"float", {Float, 1}},
                                                                         {"half", {Float, 1}},
                                                                         {"int", {Float, 1, Scalar::Int}},
                                                                         {"uint", {Float, 1, Scalar::Uint}},
                                                                         {"dword", {Float, 1, Scalar::Uint}},
                                                                         {"bool", {Float, 1, Scalar::Bool}},
                                                                         {"float2", {Float2, 2}},
                                                                         {"half2", {Float2, 2}},
                                                                         {"float3", {Float3, 3}},
                                                                         {"half3", {Float3, 3}},
                                                                         {"float4", {Color, 4}},
                                                                         {"half4", {Color, 4}},
                                                                         {"float3x3", {Matrix, 9}},
                                                                         {"float4x4", {Matrix, 16}},
                                                                         {"string", {String, 0}},
                                                                         {"texture", {String, 0}},
                                                                         {"texture2D", {String, 0}},
                                                                         {"Texture2D", {String, 0}},
                                                                         {"textureCUBE", {String, 0}},
                                                                         {"TextureCube", {String, 0}}};
    const auto found = types.find(name);
    return found == types.end() ? std::nullopt : std::optional(found->second);
}

/// A type whose name builds a value from its components, as `float3(1, 0, 0)`.
bool IsConstructor(std::string_view name) {
    if (name.empty() || std::string_view("fhiubd").find(name[0]) == std::string_view::npos)
        return false;
    for (std::string_view base : {"float", "half", "int", "uint", "bool", "double", "dword"})
        if (name.starts_with(base)) {
            const std::string_view shape = name.substr(base.size());
            return shape.empty() || (shape.size() == 1 && shape[0] >= '1' && shape[0] <= '4') ||
                   (shape.size() == 3 && shape[0] >= '1' && shape[0] <= '4' && shape[1] == 'x' &&
                    shape[2] >= '1' && shape[2] <= '4');
        }
    return false;
}

/// A constant as a compiler folds it: integers are of 32 bits, signed or not, or of 64 for a decimal
/// literal that no int holds, and wrap as the program's do until a float joins them; only a float has a
/// negative zero.
struct Number {
    enum class Kind : std::uint8_t { Float, Int, Uint, Long };
    /// Of a float.
    double value = 0;
    /// Of an integer, as a long of 64 bits holds its value: an int or a uint is in its own range.
    std::int64_t integer = 0;
    Kind kind = Kind::Float;

    double Value() const { return kind == Kind::Float ? value : static_cast<double>(integer); }
};

constexpr std::uint64_t kLargestLiteral = 4294967295;

/// An integer of the kind, from the low bits that its width keeps.
Number IntegerOf(std::uint64_t bits, Number::Kind kind) {
    using enum Number::Kind;
    const std::int64_t integer = kind == Int    ? std::int32_t(std::uint32_t(bits))
                                 : kind == Uint ? std::int64_t(std::uint32_t(bits))
                                                : std::int64_t(bits);
    return {0, integer, kind};
}

/// A literal as authors write it: decimal, hexadecimal or octal integers with `u`, `l` or both, and floats
/// with `f`, `h` or `l`. An integer is an int when one holds it; otherwise a uint when it has `u` or is
/// written in hexadecimal or octal, and a long when it is decimal, as a compiler gives a literal the width
/// that holds it: `3000000000 / 2000000000` is 1, and `-2147483648` the lowest int.
std::optional<Number> LiteralOf(std::string_view text) {
    const auto whole = [](std::string_view digits, auto& value, auto... format) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, format...);
        return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    };
    const bool isHexadecimal = text.starts_with("0x") || text.starts_with("0X");
    const bool isFloat =
        !isHexadecimal && (text.find_first_of(".eE") != text.npos || text.find_first_of("fFhH") != text.npos);
    if (isFloat) {
        if (text.find_last_of("fFhHlL") == text.size() - 1)
            text.remove_suffix(1);
        double value = 0;
        if (!whole(text, value, std::chars_format::general) || !std::isfinite(value))
            return std::nullopt;
        return Number{value};
    }
    const std::string_view number = isHexadecimal ? text.substr(2) : text;
    const std::size_t suffixAt = std::min(number.find_first_of("uUlL"), number.size());
    const std::string_view digits = number.substr(0, suffixAt);
    QByteArray suffix = QByteArray(number.data() + suffixAt, qsizetype(number.size() - suffixAt)).toLower();
    static const QSet<QByteArray> suffixes = {"", "u", "l", "ul", "lu", "ll", "ull", "llu"};
    const int base = isHexadecimal ? 16 : digits.size() > 1 && digits[0] == '0' ? 8 : 10;
    std::uint64_t integer = 0;
    if (!suffixes.contains(suffix) || !whole(digits, integer, base) || integer > kLargestLiteral)
        return std::nullopt;
    using enum Number::Kind;
    const bool isUnsigned = suffix.contains('u');
    return IntegerOf(integer, isUnsigned ? Uint : integer <= INT32_MAX ? Int : base == 10 ? Long : Uint);
}

/// Reads a value of constants: numbers with `+ - * /` and parentheses, lists in braces, constructors, and
/// texts. Anything else, such as another parameter or a function, gives a reason instead.
class ValueReader {
public:
    explicit ValueReader(std::span<const Token> tokens) : m_tokens(tokens) {}

    /// The components of a numeric value, all of it read, in place of those given; `isBare` when it was
    /// one expression. False when it cannot be read.
    bool Components(std::vector<Number>& components, bool& isBare) {
        components.clear();
        isBare = !Peek('{') && !(At() && IsConstructor(At()->text) && Peek('(', 1));
        return Initializer(components, 0) && AtEnd();
    }
    /// A text, which may be cut into several quoted parts. `WhyNot` says why only when an escape is wrong.
    std::optional<std::string> Text() {
        std::string text;
        for (; At() && At()->kind == TokenKind::Text; ++m_at) {
            std::string_view badEscape;
            const auto part = TextOf(At()->text, badEscape);
            if (!part) {
                Fail("its escape " + std::string(badEscape) + " gives no character that a text holds");
                return std::nullopt;
            }
            text += *part;
        }
        return m_at > 0 && !At() ? std::optional(text) : std::nullopt;
    }
    /// Why the value could not be read.
    const std::string& WhyNot() const { return m_whyNot; }

private:
    const Token* At(std::size_t ahead = 0) const {
        return m_at + ahead < m_tokens.size() ? &m_tokens[m_at + ahead] : nullptr;
    }
    bool Peek(char sign, std::size_t ahead = 0) const { return At(ahead) && At(ahead)->Sign() == sign; }
    bool Accept(char sign) {
        if (!Peek(sign))
            return false;
        ++m_at;
        return true;
    }
    bool Expect(char sign) { return Accept(sign) || Fail(); }
    bool AtEnd() { return !At() || Fail(); }

    /// Says why the token at hand cannot be read; always false.
    bool Fail(std::string why = {}) {
        if (!m_whyNot.empty())
            return false;
        const Token* token = At();
        m_whyNot = !why.empty()                     ? why
                   : !token                         ? "it ends too soon"
                   : token->isMacroWithArguments    ? std::string(token->text) + " is a macro with arguments"
                   : token->kind == TokenKind::Word ? std::string(token->text) + " is not a constant"
                   : token->kind == TokenKind::Number
                       ? std::string(token->text) + " cannot be read as a number"
                   : token->kind == TokenKind::Text ? "a text stands where a number is expected"
                                                    : "the sign " + std::string(token->text) + " is not read";
        return false;
    }
    bool Deeper(int depth) { return depth <= kDeepestValue || Fail("it nests deeper than 64 parentheses"); }

    bool Initializer(std::vector<Number>& components, int depth) {
        if (!Deeper(depth))
            return false;
        const bool isList = Accept('{');
        const bool isConstructor = !isList && At() && IsConstructor(At()->text) && Peek('(', 1);
        if (!isList && !isConstructor) {
            const auto number = Expression(depth);
            if (number)
                components.push_back(*number);
            return number.has_value();
        }
        m_at += isConstructor ? 2 : 0;
        const char close = isList ? '}' : ')';
        // A list may end with a comma.
        while (!Accept(close)) {
            if (!Initializer(components, depth + 1) || (!Peek(close) && !Expect(',')))
                return false;
        }
        return true;
    }

    std::optional<Number> Expression(int depth) {
        auto left = Term(depth);
        while (left && (Peek('+') || Peek('-'))) {
            const bool isSum = m_tokens[m_at++].Sign() == '+';
            const auto right = Term(depth);
            left = right ? Apply(*left, *right, isSum ? '+' : '-') : std::nullopt;
        }
        return left;
    }
    std::optional<Number> Term(int depth) {
        auto left = Unary(depth);
        while (left && (Peek('*') || Peek('/'))) {
            const char operation = m_tokens[m_at++].Sign();
            const auto right = Unary(depth);
            left = right ? Apply(*left, *right, operation) : std::nullopt;
        }
        return left;
    }
    std::optional<Number> Unary(int depth) {
        bool isNegative = false;
        for (; Peek('-') || Peek('+'); ++m_at)
            isNegative ^= m_tokens[m_at].Sign() == '-';
        auto number = Primary(depth);
        if (number && isNegative)
            *number = number->kind == Number::Kind::Float
                          ? Number{-number->value}
                          : IntegerOf(0 - std::uint64_t(number->integer), number->kind);
        return number;
    }
    std::optional<Number> Primary(int depth) {
        if (Accept('(')) {
            const auto number = Deeper(depth + 1) ? Expression(depth + 1) : std::nullopt;
            return number && Expect(')') ? number : std::nullopt;
        }
        const Token* token = At();
        std::optional<Number> number;
        if (token && token->kind == TokenKind::Number)
            number = LiteralOf(token->text);
        else if (token && token->kind == TokenKind::Word && (token->text == "true" || token->text == "false"))
            number = IntegerOf(token->text == "true", Number::Kind::Int);
        if (!number) {
            Fail();
            return std::nullopt;
        }
        ++m_at;
        return number;
    }
    std::optional<Number> Apply(Number left, Number right, char operation) {
        using enum Number::Kind;
        if (left.kind == Float || right.kind == Float) {
            const double a = left.Value(), b = right.Value();
            const double value = operation == '+'   ? a + b
                                 : operation == '-' ? a - b
                                 : operation == '*' ? a * b
                                                    : a / b;
            if (!std::isfinite(value)) {
                Fail(operation == '/' && b == 0 ? "it divides by zero" : "it is not a finite number");
                return std::nullopt;
            }
            return Number{value};
        }
        // A long holds every int and uint; otherwise an int meets a uint as a uint.
        const Number::Kind kind = left.kind == Long || right.kind == Long   ? Long
                                  : left.kind == Uint || right.kind == Uint ? Uint
                                                                            : Int;
        const Number a = IntegerOf(left.integer, kind), b = IntegerOf(right.integer, kind);
        if (operation == '/' && b.integer == 0) {
            Fail("it divides by zero");
            return std::nullopt;
        }
        // A sum, difference or product has the same low bits whether its integers are signed or not, and
        // are wider or not. A quotient of ints or uints is taken in 64 bits, where the lowest int divided
        // by -1 still fits; the lowest long divided by -1 wraps.
        const auto ua = std::uint64_t(a.integer), ub = std::uint64_t(b.integer);
        const auto quotient = [&] {
            return a.integer == INT64_MIN && b.integer == -1 ? ua : std::uint64_t(a.integer / b.integer);
        };
        return IntegerOf(operation == '+'   ? ua + ub
                         : operation == '-' ? ua - ub
                         : operation == '*' ? ua * ub
                                            : quotient(),
                         kind);
    }

    std::span<const Token> m_tokens;
    std::size_t m_at = 0;
    std::string m_whyNot;
};

/// A component as the parameter's type holds it; nothing when it cannot, and then `whyNot` says why. An
/// integer is wrapped into an int's or a uint's 32 bits, as `int Mask = 0xFFFFFFFF;` is -1, but a float
/// is not, since the program gives no value for one beyond the range.
std::optional<float> Converted(Number number, Scalar scalar, std::string* whyNot = nullptr) {
    using enum Number::Kind;
    double value = number.Value();
    if (scalar == Scalar::Bool)
        return value != 0 ? 1.0f : 0.0f;
    if (scalar != Scalar::Float && number.kind != Float)
        value = IntegerOf(number.integer, scalar == Scalar::Int ? Int : Uint).Value();
    else if (scalar != Scalar::Float) {
        value = std::trunc(value);
        const bool isInt = scalar == Scalar::Int;
        if (value < (isInt ? INT32_MIN : 0) ||
            value > (isInt ? double(INT32_MAX) : double(kLargestLiteral))) {
            if (whyNot)
                *whyNot = QString::number(number.value).toStdString() + " is beyond what " +
                          (isInt ? "an int" : "a uint") + " holds";
            return std::nullopt;
        }
    }
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) {
        if (whyNot)
            *whyNot = "it does not fit its type";
        return std::nullopt;
    }
    return single;
}

/// Skips from an opening sign to just after the one that closes it, or to the end.
std::size_t AfterClosing(std::span<const Token> tokens, std::size_t open) {
    const char opening = tokens[open].Sign();
    const char closing = opening == '(' ? ')' : opening == '[' ? ']' : opening == '{' ? '}' : '>';
    int depth = 0;
    for (std::size_t at = open; at < tokens.size(); ++at) {
        depth += (tokens[at].Sign() == opening) - (tokens[at].Sign() == closing);
        if (depth == 0)
            return at + 1;
    }
    return tokens.size();
}

/// Where a value that starts at `at` ends: at a comma or the end, outside parentheses and braces.
std::size_t EndOfValue(std::span<const Token> tokens, std::size_t at) {
    for (int depth = 0; at < tokens.size(); ++at) {
        const char sign = tokens[at].Sign();
        depth += (sign == '(' || sign == '{') - (sign == ')' || sign == '}');
        if (depth <= 0 && sign == ',')
            break;
    }
    return at;
}

/// Where the storage, layout and interpolation words before a declaration's type end. `isConstant` tells
/// whether one of them makes the declaration a constant of the program rather than a parameter.
std::size_t AfterModifiers(std::span<const Token> statement, bool& isConstant) {
    // Each says whether it makes a constant: what the program keeps to itself, its constants and the
    // memory that its threads share, no one sets.
    static const std::unordered_map<std::string_view, bool> modifiers = {
        {"uniform", false},       {"shared", false},          {"extern", false},  {"volatile", false},
        {"row_major", false},     {"column_major", false},    {"precise", false}, {"snorm", false},
        {"unorm", false},         {"nointerpolation", false}, {"linear", false},  {"centroid", false},
        {"noperspective", false}, {"sample", false},          {"static", true},   {"const", true},
        {"groupshared", true}};
    std::size_t at = 0;
    for (; at < statement.size() && statement[at].kind == TokenKind::Word; ++at) {
        const auto modifier = modifiers.find(statement[at].text);
        if (modifier == modifiers.end())
            break;
        isConstant |= modifier->second;
    }
    return at;
}

using Textures = std::unordered_map<VYRString, VYRUnicodeString>;

/// A token as a trace shows it: a byte that is not ASCII, such as one that an editor saved with a
/// character that looks like a blank, by its value.
std::string Shown(const Token& token) {
    const auto byte = static_cast<unsigned char>(token.text[0]);
    return byte < 0x80 ? std::string(token.text)
                       : "the byte " + QString::number(byte, 16).toUpper().prepend("0x").toStdString();
}

/// Reads the statements of an effect, at its top level, in its namespaces and in its blocks of constants,
/// into declarations; a name declared in a namespace is the parameter's name, as the effect lists it.
/// Bodies of functions, techniques and structures are passed over. Time and memory are linear in the
/// tokens: a body is skipped by counting braces, and a name declared before is found in a set.
class Reader {
public:
    explicit Reader(Preprocessor& tokens) : m_tokens(tokens) {}

    /// Nothing when the effect is malformed, and then `whyNot` says how.
    std::optional<VYRShaderDeclarations> Read(std::string& whyNot) {
        std::vector<Token> statement;
        int skipped = 0; // braces of a body passed over
        bool inBlock = false, inValue = false, inAnnotations = false;
        int namespaces = 0; // open around the statement
        int nested = 0;     // in a value or parentheses
        std::size_t statements = 0;
        for (Token token; m_tokens.Next(token);) {
            const char sign = token.Sign();
            if (skipped > 0) {
                skipped += (sign == '{') - (sign == '}');
                continue;
            }
            if (inAnnotations) {
                statement.push_back(token);
                inAnnotations = sign != '>';
                continue;
            }
            if (sign == '{' && !inValue && nested == 0) {
                // A block may be shared between effects, as `shared cbuffer` is.
                bool isConstant = false;
                const std::size_t first = AfterModifiers(statement, isConstant);
                const std::string_view opening = first < statement.size() ? statement[first].text : "";
                const bool isBlock = opening == "cbuffer" || opening == "tbuffer";
                const bool isNamespace = opening == "namespace";
                if ((isBlock || isNamespace) && inBlock) {
                    whyNot = isBlock ? "a cbuffer is declared inside another"
                                     : "a namespace is declared inside a cbuffer";
                    return std::nullopt;
                }
                inBlock |= isBlock;
                namespaces += isNamespace;
                skipped = isBlock || isNamespace ? 0 : 1;
                statement.clear();
                ++statements;
            } else if (sign == '}' && nested == 0) {
                if ((!inBlock && namespaces == 0) || !statement.empty()) {
                    whyNot = !inBlock && namespaces == 0 ? "a brace closes nothing"
                             : inBlock                   ? "a statement of a cbuffer is not ended"
                                                         : "a statement of a namespace is not ended";
                    return std::nullopt;
                }
                if (inBlock)
                    inBlock = false;
                else
                    --namespaces;
            } else if (sign == ';' && nested == 0) {
                Declare(statement);
                statement.clear();
                inValue = false;
                ++statements;
            } else {
                statement.push_back(token);
                nested += (sign == '{' || sign == '(') - (sign == '}' || sign == ')');
                if (nested == 0 && (sign == '=' || sign == ','))
                    inValue = sign == '=';
                else if (nested == 0 && !inValue && sign == '<')
                    inAnnotations = true;
                // A macro with arguments that begins a statement ends with them, which may have brought
                // their own semicolon, so that the statement after it is read.
                if (nested == 0 && sign == ')' && statement[0].isMacroWithArguments &&
                    statement[1].Sign() == '(') {
                    Declare(statement);
                    statement.clear();
                    ++statements;
                }
            }
        }
        whyNot = !m_tokens.Error().empty() ? m_tokens.Error()
                 : skipped > 0 || inBlock || namespaces > 0 || !statement.empty() || nested
                     ? "it ends inside a block or a statement"
                 : statements == 0 ? "it declares nothing"
                 : m_textures.size() > kMostTextures
                     ? "it names more than " + std::to_string(kMostTextures) + " textures"
                     : "";
        return whyNot.empty() ? std::optional(std::move(m_declarations)) : std::nullopt;
    }

private:
    /// `[modifiers] type name [: semantic] [< annotations >] [= value], ...;`, or any other statement,
    /// which declares nothing.
    void Declare(std::span<const Token> statement) {
        bool isConstant = false;
        std::size_t at = AfterModifiers(statement, isConstant);
        if (at >= statement.size())
            return;
        if (statement[at].kind != TokenKind::Word) {
            kTrace.Warning("Statement skipped: it has %s where a type is expected, so what it declares is "
                           "not read (%s)",
                           Shown(statement[at]), Where(statement[at]));
            return;
        }
        if (statement[at].isMacroWithArguments) {
            kTrace.Warning(
                "Statement skipped: %s is a macro with arguments, which are not put in place, so what "
                "it declares is not read (%s)",
                statement[at].text, Where(statement[at]));
            return;
        }
        const Token& type = statement[at++];
        // What a templated type holds, as in `Texture2D<float4>`, changes nothing that an editor shows.
        if (at < statement.size() && statement[at].Sign() == '<')
            at = AfterClosing(statement, at);
        while (at < statement.size()) {
            if (statement[at].kind != TokenKind::Word) {
                kTrace.Warning("Statement skipped: it has %s where a name is expected after %s, so what it "
                               "declares is not read (%s)",
                               Shown(statement[at]), statement[at - 1].text, Where(statement[at]));
                return;
            }
            const std::size_t name = at++;
            std::size_t annotations = 0, annotationsEnd = 0, value = 0;
            bool isArray = false;
            for (; at < statement.size() && statement[at].Sign() != ','; ++at) {
                const char sign = statement[at].Sign();
                if (sign == '[') {
                    isArray = true;
                    at = AfterClosing(statement, at) - 1;
                } else if (sign == ':' && at + 1 < statement.size()) {
                    // A semantic, which may take arguments as `register(c0)` does.
                    ++at;
                    if (at + 1 < statement.size() && statement[at + 1].Sign() == '(')
                        at = AfterClosing(statement, at + 1) - 1;
                } else if (sign == '<') {
                    annotations = at + 1;
                    while (at < statement.size() && statement[at].Sign() != '>')
                        ++at;
                    annotationsEnd = at;
                } else if (sign == '=') {
                    value = at + 1;
                    at = EndOfValue(statement, value) - 1;
                } else {
                    // A function, or a character that no declaration holds.
                    if (sign != '(' && statement[at].kind != TokenKind::Word)
                        kTrace.Warning(
                            "Statement skipped: it has %s after %s, so what it declares is not read (%s)",
                            Shown(statement[at]), statement[name].text, Where(statement[at]));
                    return;
                }
            }
            const auto section = [&](std::size_t start, std::size_t end) {
                return start > 0 ? statement.subspan(start, end - start) : std::span<const Token>();
            };
            Add(type, statement[name], isArray, isConstant, section(annotations, annotationsEnd),
                value > 0 ? std::optional(section(value, at)) : std::nullopt);
            if (at < statement.size())
                ++at;
        }
    }

    /// Where a token was written, for a trace.
    std::string Where(const Token& token) const {
        return "line " + std::to_string(token.line) + " of " + m_tokens.SourceName(token);
    }

    void Add(const Token& typeToken, const Token& nameToken, bool isArray, bool isConstant,
             std::span<const Token> annotations, std::optional<std::span<const Token>> value) {
        using enum VYRShaderParameterType;
        const std::string_view name = nameToken.text, typeName = typeToken.text;
        if (!m_names.insert(name).second) {
            kTrace.Info("Parameter %s declared again: its first declaration is kept", name);
            return;
        }
        const auto type = TypeNamed(typeName);
        if (isConstant) {
            kTrace.Info("Parameter %s skipped: a static or const value is no parameter of the effect", name);
            return;
        }
        if (!type) {
            kTrace.Warning("Parameter %s skipped: its type %s cannot be shown", name, typeName);
            return;
        }
        if (isArray) {
            kTrace.Warning("Parameter %s skipped: an array of %s cannot be shown", name, typeName);
            return;
        }
        VYRShaderDeclaration declaration{VYRString(name), type->type};
        const auto mentionsColor = [](const Token& token) {
            return QString::fromUtf8(token.text.data(), token.text.size())
                .contains("color", Qt::CaseInsensitive);
        };
        if (type->type == Float3 &&
            (mentionsColor(nameToken) || std::ranges::any_of(annotations, mentionsColor)))
            declaration.type = Color;
        ReadAnnotations(annotations, declaration);
        if (value && !ReadValue(*value, *type, declaration))
            return;
        // The effect keeps these, but an editor has no row for them.
        if (declaration.type == Float2 || declaration.type == Float3 || declaration.type == Matrix)
            kTrace.Info("Parameter %s not shown: its type %s cannot be shown", name, typeName);
        m_declarations.push_back(std::move(declaration));
    }

    /// "UIMin", "UIMax" and "UIStep" give a range, and "ResourceName" the file of a texture.
    void ReadAnnotations(std::span<const Token> annotations, VYRShaderDeclaration& declaration) {
        std::optional<float> minimum, maximum, step;
        for (std::size_t at = 0; at < annotations.size();) {
            std::size_t end = at;
            for (int depth = 0; end < annotations.size() && (depth > 0 || annotations[end].Sign() != ';');
                 ++end)
                depth += (annotations[end].Sign() == '{') - (annotations[end].Sign() == '}');
            // Each is `type name = value;`.
            const auto annotation = annotations.subspan(at, end - at);
            at = end + 1;
            if (annotation.size() < 3 || annotation[2].Sign() != '=')
                continue;
            const std::string_view key = annotation[1].text;
            ValueReader reader(annotation.subspan(3));
            if (key == "ResourceName") {
                if (const auto file = reader.Text(); file && !file->empty()) {
                    declaration.text = *file;
                    m_textures.emplace(declaration.name, *file);
                }
            } else if (key == "UIMin" || key == "UIMax" || key == "UIStep") {
                bool isBare = false;
                const bool isRead = reader.Components(m_components, isBare);
                auto& bound = key == "UIMin" ? minimum : key == "UIMax" ? maximum : step;
                if (isRead && m_components.size() == 1)
                    bound = Converted(m_components.front(), Scalar::Float);
                if (!bound)
                    kTrace.Warning("Parameter %s has no %s: %s", declaration.name, key,
                                   isRead ? "it is not one number" : reader.WhyNot());
            }
        }
        if (minimum && maximum && *minimum < *maximum)
            declaration.range = {*minimum, *maximum, step.value_or(0)};
    }

    /// False, with a trace naming the parameter and why, when the value is not one the host can read.
    bool ReadValue(std::span<const Token> value, const TypeInfo& type, VYRShaderDeclaration& declaration) {
        ValueReader reader(value);
        std::string whyNot;
        if (type.type == VYRShaderParameterType::String) {
            if (const auto text = reader.Text())
                declaration.text = *text;
            else
                whyNot = value.empty()             ? "it ends too soon"
                         : reader.WhyNot().empty() ? "it is not a text"
                                                   : reader.WhyNot();
        } else {
            bool isBare = false;
            const bool isRead = reader.Components(m_components, isBare);
            const std::size_t count = m_components.size();
            // One number sets every component, as it does in the program.
            const std::size_t filled = isBare ? std::size_t(type.components) : count;
            if (!isRead)
                whyNot = reader.WhyNot();
            else if (count == 0)
                whyNot = "it is empty";
            else if (count > std::size_t(type.components))
                whyNot = "it has " + std::to_string(count) + " numbers, more than its type holds";
            for (std::size_t i = 0; whyNot.empty() && i < std::min(filled, declaration.numbers.size()); ++i) {
                if (const auto number = Converted(m_components[isBare ? 0 : i], type.scalar, &whyNot))
                    declaration.numbers[i] = *number;
            }
        }
        if (!whyNot.empty())
            kTrace.Warning("Parameter %s skipped: its value cannot be read: %s", declaration.name, whyNot);
        return whyNot.empty();
    }

public:
    /// The file of each parameter that names a texture, as the effect names it. A name is declared once.
    Textures TakeTextures() { return std::move(m_textures); }

private:
    Preprocessor& m_tokens;
    VYRShaderDeclarations m_declarations;
    Textures m_textures;
    /// Their texts live as long as the tokens.
    std::unordered_set<std::string_view> m_names;
    /// Of the value at hand, kept to spare an allocation per value.
    std::vector<Number> m_components;
};

struct Outcome {
    std::optional<VYRShaderDeclarations> declarations;
    std::string whyNot;
    std::vector<VYRFileStamp> included;
    Textures textures;
};

Outcome Parse(const std::string& source, const VYRUnicodeString& folder, const VYRUnicodeString& file) {
    if (source.find('\0') != source.npos)
        return {std::nullopt, "it is not text"};
    Preprocessor tokens(source, folder, file);
    Outcome outcome;
    Reader reader(tokens);
    outcome.declarations = reader.Read(outcome.whyNot);
    outcome.included = tokens.TakeIncluded();
    outcome.textures = reader.TakeTextures();
    return outcome;
}

/// Looked for at each reading, since a file may be put in the folder or on the graphic path later.
void FindTextures(Outcome& outcome, const VYRUnicodeString& folder) {
    if (!outcome.declarations || outcome.textures.empty())
        return;
    const VYRUnicodeString path = folder + ';' + VYRGetEnv("VYRGraphicPath").value_or("");
    for (VYRShaderDeclaration& declaration : *outcome.declarations)
        if (const auto file = outcome.textures.find(declaration.name); file != outcome.textures.end())
            declaration.text = VYRFindPath(file->second, path).value_or(file->second);
}

Outcome ParseKnown(const std::string& source, const VYRUnicodeString& folder,
                   const VYRUnicodeString& file = {}) {
    // Previews generate their shader at every redraw. What includes other files is kept for as long as
    // each of them is as it was, which a status call per file tells: an include may change, appear or go
    // while the effect stays the same.
    static QCache<QByteArray, Outcome> known(16);
    // Made in place, since the source may be as large as a text file.
    QByteArray key;
    key.reserve(qsizetype(folder.size() + file.size() + source.size() + 2));
    key.append(folder).append('\0').append(file).append('\0').append(source);
    Outcome outcome;
    if (const Outcome* kept = known.object(key);
        kept && std::ranges::all_of(kept->included, &VYRFileStamp::IsUnchanged)) {
        outcome = *kept;
    } else {
        outcome = Parse(source, folder, file);
        known.insert(key, new Outcome(outcome));
    }
    FindTextures(outcome, folder);
    return outcome;
}

} // namespace

std::optional<VYRShaderDeclarations> VYRParseShader(const std::string& source,
                                                    const VYRUnicodeString& folder) {
    Outcome outcome = ParseKnown(source, folder);
    if (!outcome.declarations)
        kTrace.Warning("No shader from the effect's text: %s", outcome.whyNot);
    return std::move(outcome.declarations);
}

std::optional<VYRShaderDeclarations> VYRReadShaderFile(const VYRUnicodeString& path) {
    VYRString whyNot;
    const auto source = VYRReadTextFile(path, &whyNot);
    const VYRUnicodeString folder = QFileInfo(QString::fromStdString(path)).path().toStdString();
    Outcome outcome = source ? ParseKnown(*source, folder, path) : Outcome{std::nullopt, whyNot};
    if (!outcome.declarations)
        kTrace.Warning("No shader from %s: %s", path, outcome.whyNot);
    return std::move(outcome.declarations);
}

const std::string& GetBufCarPaintBRDFBump() {
    static const std::string source = VYRReadTextFile(VYRGetDataPath("shaders/CarPaint.fx")).value_or("");
    return source;
}
