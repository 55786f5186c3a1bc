/*
 * Writes the messages of the channels that are switched on, each as a labelled line. Print asks
 * only s_anyEnabled, so a silent program pays for one test; Write then looks for the channel's own
 * name in the list that Enable stored, before it formats anything.
 */
#include "host/core/Trace.h"

#include "host/core/System.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

bool QENSysTrace::s_anyEnabled = false;

namespace {

/// Between commas, so that a name is found whole.
std::string g_enabled;
std::set<std::string> g_introduced;

const bool kReadFromEnvironment = (QENSysTrace::Enable(VYRGetEnv("VYR_TRACE").value_or("")), true);

bool IsEnabled(const std::string& name) {
    // With the list "a,b" the stored text is ",a,b,", so "a" is found as ",a," while "ab" is not.
    // "all" counts only when it stands alone.
    return g_enabled == ",all," || g_enabled.find("," + name + ",") != std::string::npos;
}

} // namespace

void QENSysTrace::Enable(std::string names) {
    s_anyEnabled = !names.empty();
    g_enabled = "," + names + ",";
}

void QENSysTrace::Write(int level, const VYRTraceFormat& format,
                        std::initializer_list<Argument> arguments) const {
    if (!IsEnabled(m_name))
        return;
    std::ostringstream text;
    text << std::fixed;
    const Argument* next = arguments.begin();
    for (const char* c = format.text; *c; ++c) {
        // The argument's own type decides how it prints, not the letter after the sign. Once the
        // arguments run out, the rest is copied as it stands.
        if (c[0] == '%' && c[1] && next != arguments.end()) {
            std::visit([&](const auto& value) { text << value; }, *next++);
            ++c;
        } else if (c[0] != '\n' || c[1]) {
            text << *c;
        }
    }
    if (level == kError)
        text << " (" << std::filesystem::path(format.location.file_name()).filename().string() << ':'
             << format.location.line() << ')';

    std::ostream& output = std::string_view(m_output) == "STDERR" ? std::cerr : std::cout;
    if (*m_description && g_introduced.insert(m_name).second)
        output << '[' << m_name << "] " << m_description << '\n';
    const std::string label = level == kInfo      ? "info"
                              : level == kWarning ? "warning"
                              : level == kError   ? "error"
                                                  : std::to_string(level);
    // The cut counts an error's source location too, but not the label.
    output << '[' << m_name << ' ' << label << "] "
           << text.str().substr(0, m_bufferSize ? m_bufferSize : std::string::npos) << std::endl;
}
