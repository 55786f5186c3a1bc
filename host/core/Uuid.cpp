#include "host/core/Uuid.h"

#include <QRandomGenerator>

#include <array>
#include <random>

namespace {

/// A generator for each thread, seeded once from the system's entropy: identifiers then differ across
/// runs and threads, while each costs a few nanoseconds of arithmetic instead of a call for the system's
/// entropy, which some processors and most virtual machines answer slowly. A part holds thousands.
std::mt19937_64& Generator() {
    thread_local std::mt19937_64 generator = [] {
        std::array<std::uint32_t, 8> seed{};
        QRandomGenerator::system()->fillRange(seed.data(), seed.size());
        std::seed_seq sequence(seed.begin(), seed.end());
        return std::mt19937_64(sequence);
    }();
    return generator;
}

} // namespace

VYRUuid VYRUuid::Create() {
    // A random identifier as the standard has it: version 4, variant 1, in lowercase hexadecimal.
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t drawn = Generator()();
        for (std::size_t i = 0; i < 8; ++i)
            bytes[half * 8 + i] = static_cast<std::uint8_t>(drawn >> (8 * i));
    }
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;

    constexpr char kDigits[] = "0123456789abcdef";
    VYRString text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return VYRUuid(std::move(text));
}
