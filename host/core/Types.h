#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

/// The result of a call: negative on failure.
using VYRStatus = std::int32_t;
inline constexpr VYRStatus kOk = 0;
inline constexpr VYRStatus kFailed = static_cast<VYRStatus>(0x80004005);
inline constexpr VYRStatus kInvalidArgument = static_cast<VYRStatus>(0x80070057);

constexpr bool Succeeded(VYRStatus status) { return status >= 0; }
constexpr bool Failed(VYRStatus status) { return status < 0; }

/// Whether a setter tells those who listen.
enum class Notify { No = 0, Yes = 1 };

/// Identifiers, message keys and widget names.
using VYRString = std::string;
/// What a user reads, and file paths. Held as UTF-8, so it is its own 8-bit form.
using VYRUnicodeString = std::string;

/// A list indexed from 1. An index outside it throws.
template <class T> class VYRList {
public:
    VYRList() = default;
    VYRList(std::initializer_list<T> items) : m_items(items) {}

    int Size() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    T& operator[](int position) { return m_items.at(position - 1); }
    const T& operator[](int position) const { return m_items.at(position - 1); }
    /// The position of the first equal item, 0 when there is none.
    int Locate(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }

    void Append(T item) { m_items.push_back(std::move(item)); }
    void InsertAt(int position, T item) { m_items.insert(begin() + (position - 1), std::move(item)); }
    void RemovePosition(int position) { m_items.erase(begin() + (position - 1)); }
    void RemoveAll() { m_items.clear(); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    bool operator==(const VYRList&) const = default;

private:
    std::vector<T> m_items;
};

using VYRListValVYRString = VYRList<VYRString>;
using VYRListValVYRUnicodeString = VYRList<VYRUnicodeString>;

/// A colour of the model, each component from 0 to 1.
struct VYRColor {
    double r = 0, g = 0, b = 0;
    bool operator==(const VYRColor&) const = default;
};

/// A colour on screen.
struct VYRRgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const VYRRgba&) const = default;
};

struct VYRSize {
    int width = 0, height = 0;
    bool operator==(const VYRSize&) const = default;
};
