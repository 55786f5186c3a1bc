/*
 * Opens a file in three steps: stat refuses the wrong kind beforehand, open yields a descriptor,
 * and fstat checks what that descriptor really holds.
 */
#include "host/core/RegularFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<int> VYROpenRegularFile(const std::string& path, std::string& whyNot) {
    const auto isRegular = [&](const struct stat& status) {
        if (!S_ISREG(status.st_mode))
            whyNot = S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file";
        return S_ISREG(status.st_mode);
    };
    const auto cannot = [&](int error) {
        // ENOTDIR comes when a folder in the path is really a file, as in "notes.txt/a".
        whyNot = error == ENOENT || error == ENOTDIR
                     ? "it does not exist"
                     : "it cannot be opened: " + std::generic_category().message(error);
        return std::nullopt;
    };
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return cannot(errno);
    if (!isRegular(status))
        return std::nullopt;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return cannot(errno);
    const int flags = ::fcntl(descriptor, F_GETFL);
    // O_NONBLOCK serves the opening alone; clearing it gives the caller a blocking descriptor.
    if (::fstat(descriptor, &status) != 0 || !isRegular(status) || flags < 0 ||
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // Empty means a system call failed, not that isRegular refused; errno is read before close
        // can change it.
        if (whyNot.empty())
            whyNot = "it cannot be opened: " + std::generic_category().message(errno);
        ::close(descriptor);
        return std::nullopt;
    }
    return descriptor;
}
