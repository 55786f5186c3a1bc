#pragma once

#include "host/core/Types.h"

#include <map>
#include <optional>
#include <string_view>

/// The value of an environment variable, which may be empty; nothing when it is not set.
std::optional<VYRString> VYRGetEnv(const char* name);

/// The full path of a file or folder of the host's own data.
VYRUnicodeString VYRGetDataPath(std::string_view relativePath);

/// The first file of that name in the folders of a search path, separated by ":" or ";", as a search at most
/// about a second old found it. Pictures ask for their files at every drawing, and a folder on a share may
/// answer slowly or not at all, so every search is made by a thread of the host's and waited for a while:
/// at most half a second for a name asked for the first time, and 20 ms for a name searched again. A file
/// found is given again for a second while it is there, and then searched anew; a name that no folder
/// held, or a file found that has gone, is searched anew at each call. So a file put in an earlier folder
/// is given within about a second, also at the first call after a rest, and a file put anywhere for a name
/// that no folder held at the next call. While folders do not answer, only the first call that waits for
/// them waits, and what was found before is given. Safe to call from any thread.
std::optional<VYRUnicodeString> VYRFindPath(std::string_view fileName, std::string_view searchPath);

/// The same along the search path that an environment variable holds; the name itself when it is not found.
VYRUnicodeString VYRGetPathNameFromEnv(const char* variable, std::string_view fileName);
/// The absolute path of an existing file, with links followed and a leading "~" expanded.
std::optional<VYRUnicodeString> VYRGetRealPath(const VYRUnicodeString& path);

/// The content of a regular text file in UTF-8, without a byte order mark: one in UTF-16 or UTF-32 with
/// its mark is converted. Nothing when it cannot be read, or holds more than 16 MB whatever size it
/// reports, and then `whyNot`, when given, says why in a user's words ("it does not exist").
std::optional<std::string> VYRReadTextFile(const VYRUnicodeString& path, VYRString* whyNot = nullptr);

/// Says on the standard error that a file or setting of the host cannot be used as it is, and how the
/// host goes on. The user hears of it with no trace switched on, once per process for each text.
void VYRWarnOnce(const std::string& text);

/// Warns once when the variable names a search path whose folders all do not exist, since nothing will
/// be found along it.
void VYRCheckSearchPathFromEnv(const char* variable, std::string_view consequence);

/// Loads a library for good, so that it registers its classes. Gives the reason when that fails.
std::optional<VYRUnicodeString> VYRLoadLibrary(const VYRUnicodeString& path);

struct VYRLevelInfo {
    int release;
};
/// The release of the running host.
std::optional<VYRLevelInfo> VYRGetZEPLALevelInfo();

/// Keeps the renderer away from the model for a scope. Its holder may take it again.
class VYRRdgRenderLock {
public:
    VYRRdgRenderLock();
    VYRRdgRenderLock(const VYRRdgRenderLock&) = delete;
    ~VYRRdgRenderLock();
    static bool IsHeld();
};

/// The record of a user's session. Code whose widgets have changed over time stores its level in a
/// capture, so that a replay can build the widgets that the capture saw.
class VYRRecord {
public:
    enum class Mode { Off, Capture, Replay };
    static VYRRecord* GetMain();

    void SetMode(Mode mode) { m_mode = mode; }
    bool IsCapture() const { return m_mode == Mode::Capture; }
    bool IsReplay() const { return m_mode == Mode::Replay; }
    void SetSoftwareRecordLevel(const VYRString& name, int level) { m_levels[name] = level; }
    /// Leaves `level` as it is when the record holds none of that name.
    void GetSoftwareRecordLevel(const VYRString& name, int& level) const;

private:
    Mode m_mode = Mode::Off;
    std::map<VYRString, int> m_levels;
};
