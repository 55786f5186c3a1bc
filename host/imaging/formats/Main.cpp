// The reader of the rarer image formats. It answers one request after the other for as long as the host
// keeps its standard input open. A damaged file may crash it; the host then loses that file and no more.
// One that makes the library ask for more memory than the reader may take fails, since the reader bounds
// its own address space.

#include "host/core/RegularFile.h"
#include "host/imaging/AddressSpace.h"
#include "host/imaging/Readers.h"
#include "host/imaging/formats/Formats.h"
#include "host/imaging/formats/Protocol.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

using imaging::formats::Answer;

/// Room for the largest picture that the host takes, twice over with the library's own copy, and for its
/// values in half precision.
constexpr rlim_t kMostBytesForReading = rlim_t{3} << 29;

bool hasRunOutOfMemory = false;

/// What each thread that the library starts reserves for its stack.
rlim_t StackOfAThread() {
    pthread_attr_t defaults;
    std::size_t stack = 0, guard = 0;
    if (pthread_getattr_default_np(&defaults) == 0) {
        pthread_attr_getstacksize(&defaults, &stack);
        pthread_attr_getguardsize(&defaults, &guard);
        pthread_attr_destroy(&defaults);
    }
    return stack + guard;
}

/// Above what the library's threads will take, once it starts them.
void BoundMemory() {
    imaging::BoundAddressSpace(kMostBytesForReading + kExrDecodingThreads * StackOfAThread(),
                               "The reader of the rarer formats runs with unbounded memory");
    std::set_new_handler([] {
        hasRunOutOfMemory = true;
        throw std::bad_alloc();
    });
}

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
    VYRReadRareFormatsWithFixedThreads();
    BoundMemory();
    std::string path, format, failure;
    std::vector<unsigned char> pixels;
    while (ReadText(path) && ReadText(format)) {
        Answer answer;
        failure.clear();
        hasRunOutOfMemory = false;
        const auto allocate = [&](int width, int height) -> unsigned char* {
            if (!imaging::IsReasonableSize(width, height))
                return nullptr;
            answer = {width, height};
            pixels.assign(std::size_t{4} * width * height, 0);
            return pixels.data();
        };
        // The library opens what it is named, and would wait for good on a FIFO swapped in since the host
        // looked at the file; it is named the file that was opened here instead.
        const auto descriptor = VYROpenRegularFile(path, failure);
        const bool isRead = descriptor && VYRReadRareFormat("/proc/self/fd/" + std::to_string(*descriptor),
                                                            format.c_str(), allocate, failure);
        if (descriptor)
            ::close(*descriptor);
        if (!isRead) {
            answer = {};
            pixels.clear();
            // A file that claims more than it holds looks, from here, like a picture that needs as much:
            // the library asks for the memory as it opens either.
            if (hasRunOutOfMemory)
                failure = "it needs more memory than the reader may take";
            else if (failure.empty())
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
