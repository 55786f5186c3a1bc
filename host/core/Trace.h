#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// A message pattern with `%s`, `%d`, `%f` and `%x`. Only a literal makes one, so no text from a user
/// or a file is ever read as a pattern.
struct VYRTraceFormat {
    consteval VYRTraceFormat(const char* literal,
                             std::source_location caller = std::source_location::current())
        : text(literal), location(caller) {}
    const char* text;
    std::source_location location;
};

/// A named channel of diagnostics on the standard error. All are off until the environment variable
/// "VYR_TRACE" lists their names, separated by commas, or says "all".
class QENSysTrace {
public:
    /// The texts must outlive the channel. A `bufferSize` above 0 cuts longer messages.
    constexpr explicit QENSysTrace(const char* name, const char* description = "",
                                   const char* output = "STDERR", std::size_t bufferSize = 0)
        : m_name(name), m_description(description), m_output(output), m_bufferSize(bufferSize) {}

    /// Replaces the list of channels that are on.
    static void Enable(std::string names);

    template <class... A> void Info(VYRTraceFormat format, const A&... arguments) const {
        Print(kInfo, format, arguments...);
    }
    template <class... A> void Warning(VYRTraceFormat format, const A&... arguments) const {
        Print(kWarning, format, arguments...);
    }
    /// Errors carry their source file and line.
    template <class... A> void Error(VYRTraceFormat format, const A&... arguments) const {
        Print(kError, format, arguments...);
    }
    /// A message of a numbered level, from 1 (essential) to 5 (every callback).
    template <class... A> void Print(int level, VYRTraceFormat format, const A&... arguments) const {
        if (s_anyEnabled)
            Write(level, format, {ToArgument(arguments)...});
    }

private:
    using Argument = std::variant<long long, double, std::string_view, const void*>;
    static constexpr int kInfo = -1, kWarning = -2, kError = -3;

    template <class T> static Argument ToArgument(const T& value) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<long long>(value);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(value);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            return std::string_view(value);
        else
            return static_cast<const void*>(value);
    }
    void Write(int level, const VYRTraceFormat& format, std::initializer_list<Argument> arguments) const;

    static bool s_anyEnabled;
    const char* m_name;
    const char* m_description;
    const char* m_output;
    std::size_t m_bufferSize;
};
