// The reader of the rarer image formats. It answers one request after the other for as long as the host
// keeps its standard input open. A damaged file may crash it; the host then loses that file and no more.

#include "host/imaging/Readers.h"
#include "host/imaging/formats/Formats.h"
#include "host/imaging/formats/Protocol.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

using imaging::formats::Answer;

bool ReadAll(void* into, std::size_t size) {
    for (auto* at = static_cast<char*>(into); size > 0;) {
        const ssize_t got = read(STDIN_FILENO, at, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got, size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAll(const void* from, std::size_t size) {
    for (const auto* at = static_cast<const char*>(from); size > 0;) {
        const ssize_t put = write(STDOUT_FILENO, at, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += put, size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool ReadText(std::string& text) {
    std::uint32_t length = 0;
    if (!ReadAll(&length, sizeof length) || length > imaging::formats::kLongestText)
        return false;
    text.resize(length);
    return ReadAll(text.data(), length);
}

} // namespace

int main() {
    std::string path, format, failure;
    std::vector<unsigned char> pixels;
    while (ReadText(path) && ReadText(format)) {
        Answer answer;
        failure.clear();
        const auto allocate = [&](int width, int height) -> unsigned char* {
            if (!imaging::IsReasonableSize(width, height))
                return nullptr;
            answer = {width, height};
            pixels.assign(std::size_t{4} * width * height, 0);
            return pixels.data();
        };
        if (!VYRReadRareFormat(path, format.c_str(), allocate, failure)) {
            answer = {};
            pixels.clear();
            if (failure.empty())
                failure = imaging::kUnreasonableSize;
        }
        answer.failureLength = static_cast<std::uint32_t>(failure.size());
        if (!WriteAll(&answer, sizeof answer) || !WriteAll(failure.data(), failure.size()) ||
            !WriteAll(pixels.data(), pixels.size()))
            break;
    }
    // What the library keeps for itself goes with the process.
    std::_Exit(EXIT_SUCCESS);
}
