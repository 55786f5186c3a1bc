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

/// Moves all `size` bytes at `at` through `move`, a `read` or a `write` that may move fewer. False when
/// the other side is gone.
template <class Byte, class Move> bool MoveAll(Byte* at, std::size_t size, Move move) {
    while (size > 0) {
        const ssize_t moved = move(at, size);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        at += moved, size -= static_cast<std::size_t>(moved);
    }
    return true;
}

bool ReadAll(void* into, std::size_t size) {
    return MoveAll(static_cast<char*>(into), size,
                   [](char* at, std::size_t count) { return read(STDIN_FILENO, at, count); });
}

bool WriteAll(const void* from, std::size_t size) {
    return MoveAll(static_cast<const char*>(from), size,
                   [](const char* at, std::size_t count) { return write(STDOUT_FILENO, at, count); });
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
