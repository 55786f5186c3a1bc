#include "bench/Figure.h"
#include "host/model/PartEffects.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <malloc.h>

namespace {

constexpr int kFew = 1'000, kMany = 10'000;
constexpr int kIntegers = 18, kReals = 23, kTexts = 3;

struct Part {
    VYRVar<VYRIPrtContainer> container = VYRCreatePartContainer();
    VYRVar<VYRIRmaPartEffects> effects = VYRQuery<VYRIRmaPartEffects>(
        VYRMmlDefaultVisProperties::GetRenderingBag(VYRQuery<VYRIPrtPart>(container->GetPart())));
};

/// A part of that many new materials, and their identifiers.
struct Filled : Part {
    explicit Filled(int count) {
        for (int i = 0; i < count; ++i)
            identifiers.Append(effects->CreateGraphicMat(VYREffectsMode::Plastic).value());
    }
    VYRUuidList identifiers;
};

/// One turn of the work: their values read and a new part made from them, until the end of that part.
using Turn = std::function<void()>;

/// The product's turn for a part of that many materials, made at once.
Turn FlattenAndRebuild(int count) {
    auto source = std::make_shared<const Filled>(count);
    return [source, count] {
        VYRMappedMaterialValues values;
        source->effects->GetValuesOfGraphicMat(source->identifiers, values);
        const Part destination;
        VYRUuidList rebuilt = source->identifiers;
        destination.effects->CreateGraphicMatFromValues(values, rebuilt);
        if (rebuilt.Size() != count || !destination.effects->GetGraphicMatFromUUID(rebuilt[count]))
            throw std::runtime_error("not every material was rebuilt");
    };
}

/// A mapped material as the least program keeps it: its values, and as many bytes again as a material of
/// the product holds beyond them, its other state, which a new record has as a new material has it.
struct BareRecord {
    std::string name, identifier;
    std::array<int, kIntegers> integers{};
    std::array<double, kReals> reals{};
    std::array<std::string, kTexts> texts;
    std::vector<std::byte> state;
};

/// The bytes of the heap that a part of that many things made by `make` holds, for each.
template <class Make> std::size_t HeldBytesEach(int count, Make make) {
    const std::size_t before = mallinfo2().uordblks;
    const auto made = make(count);
    return (std::max(mallinfo2().uordblks, before) - before) / count;
}

/// A random identifier of version 4, as text.
std::string FreshIdentifier(std::mt19937_64& generator) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    const std::uint64_t halves[] = {generator(), generator()};
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text += '-';
        const auto digit = halves[i / 16] >> (4 * (i % 16)) & 0xF;
        text += kDigits[i == 12 ? 4 : i == 16 ? 8 | (digit & 3) : digit];
    }
    return text;
}

/// Bare records by identifier, as the least program keeps a part's.
using BarePart = std::unordered_map<std::string, BareRecord>;

/// The least program that does the same work at the same size: a part of as many bare records of the
/// product's own values, each with a name and an identifier as text and the rest of a material's state, in
/// a hash map by identifier, holding as many bytes as the product's part. The records of a list of
/// identifiers are looked up and flattened into lists, from which a new part is rebuilt, each record with
/// a fresh identifier, until the end of that part.
Turn BareFlattenAndRebuild(int count) {
    struct Bare {
        std::mt19937_64 generator{std::random_device{}()};
        BarePart part;
        std::vector<std::string> identifiers;
        std::size_t stateBytes = 0;
    };
    const auto filled = [](int materials) { return std::make_unique<const Filled>(materials); };
    const auto fill = [filled](int records, std::size_t stateBytes) {
        auto bare = std::make_unique<Bare>();
        bare->stateBytes = stateBytes;
        const auto product = filled(records);
        VYRMappedMaterialValues values;
        product->effects->GetValuesOfGraphicMat(product->identifiers, values);
        for (int k = 0; k < records; ++k) {
            BareRecord record{.name = "Mapping." + std::to_string(k + 1),
                              .identifier = FreshIdentifier(bare->generator)};
            for (int i = 0; i < kIntegers; ++i)
                record.integers[i] = values.integers[k * kIntegers + i + 1];
            for (int i = 0; i < kReals; ++i)
                record.reals[i] = values.reals[k * kReals + i + 1];
            for (int i = 0; i < kTexts; ++i)
                record.texts[i] = values.texts[k * kTexts + i + 1];
            record.state.resize(stateBytes);
            bare->identifiers.push_back(record.identifier);
            bare->part.emplace(record.identifier, std::move(record));
        }
        return bare;
    };
    // Both sides then meet the processor's caches alike: how much a part holds decides, far more than what
    // is done with it, how the time grows with the count on a given machine.
    const std::size_t product = HeldBytesEach(count, filled);
    const std::size_t values = HeldBytesEach(count, [&](int records) { return fill(records, 0); });
    std::shared_ptr<Bare> source = fill(count, product > values ? product - values : 0);
    return [source, count] {
        std::vector<int> integers;
        std::vector<double> reals;
        std::vector<std::string> names, texts;
        for (const std::string& identifier : source->identifiers) {
            const BareRecord& record = source->part.at(identifier);
            names.push_back(record.name);
            integers.insert(integers.end(), record.integers.begin(), record.integers.end());
            reals.insert(reals.end(), record.reals.begin(), record.reals.end());
            texts.insert(texts.end(), record.texts.begin(), record.texts.end());
        }
        BarePart rebuilt;
        for (int k = 0; k < count; ++k) {
            BareRecord record{.name = names[k], .identifier = FreshIdentifier(source->generator)};
            std::copy_n(integers.begin() + k * kIntegers, kIntegers, record.integers.begin());
            std::copy_n(reals.begin() + k * kReals, kReals, record.reals.begin());
            std::copy_n(texts.begin() + k * kTexts, kTexts, record.texts.begin());
            record.state.resize(source->stateBytes);
            std::string key = record.identifier;
            rebuilt.emplace(std::move(key), std::move(record));
        }
        benchmark::DoNotOptimize(rebuilt);
    };
}

/// The time of a turn for that many materials.
Measurement TimedTurns(Turn (*work)(int), int count) {
    return [work, count] {
        const Turn turn = work(count);
        return Timed([&](benchmark::State& state) {
            for (auto _ : state)
                turn();
        })();
    };
}

/// How many times as long a turn takes for ten times the materials: the median of many pairs, each of a
/// turn for many and ten for few timed one after the other, so that whatever else the machine does at that
/// moment weighs on both of a pair alike.
Measurement Growth(Turn (*work)(int)) {
    return [work] {
        constexpr int kPairs = 31;
        const Turn many = work(kMany), few = work(kFew);
        const auto seconds = [](const Turn& turn, int times) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < times; ++i)
                turn();
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        // Warm, as every figure is timed.
        seconds(many, 1), seconds(few, kMany / kFew);
        std::vector<double> growths;
        for (int pair = 0; pair < kPairs; ++pair)
            growths.push_back(seconds(many, 1) / seconds(few, kMany / kFew) * (kMany / kFew));
        return Median(std::move(growths));
    };
}

// The first figure holds the product to the least program at the same count. The second holds how the
// product's time grows with the count to how the least program's grows on the same machine: the caches
// and the allocator make both grow more than ten times, and a cost of the product that grows faster than
// its count shows there, while a speed-up of what every material costs alike lowers neither figure.
const bool kAdded = AddFigure({.name = "10,000 mapped materials flattened and rebuilt",
                               .measured = TimedTurns(FlattenAndRebuild, kMany),
                               .reference = TimedTurns(BareFlattenAndRebuild, kMany),
                               .target = 15,
                               .unit = "ms",
                               .rounds = 3}) &&
                    AddFigure({.name = "their growth from 1,000 to 10,000, to the least program's",
                               .measured = Growth(FlattenAndRebuild),
                               .reference = Growth(BareFlattenAndRebuild),
                               .target = 1.3,
                               .unit = "x",
                               .rounds = 5});

} // namespace
