#include "bench/Figure.h"
#include "host/model/PartEffects.h"

#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>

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

/// The time includes the end of the rebuilt part.
Measurement FlattenAndRebuild(int count) {
    return Timed([count](benchmark::State& state) {
        const Filled source(count);
        for (auto _ : state) {
            VYRMappedMaterialValues values;
            source.effects->GetValuesOfGraphicMat(source.identifiers, values);
            const Part destination;
            VYRUuidList rebuilt = source.identifiers;
            destination.effects->CreateGraphicMatFromValues(values, rebuilt);
            if (rebuilt.Size() != count || !destination.effects->GetGraphicMatFromUUID(rebuilt[count]))
                throw std::runtime_error("not every material was rebuilt");
        }
    });
}

/// A mapped material as the least program keeps it.
struct BareRecord {
    std::string name, identifier;
    std::array<int, kIntegers> integers{};
    std::array<double, kReals> reals{};
    std::array<std::string, kTexts> texts;
};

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

/// The least program that does the same work: a part of as many bare records of the product's own values,
/// each with a name and an identifier as text, in a hash map by identifier. The records of a list of
/// identifiers are looked up and flattened into lists, from which a new part is rebuilt, each record with
/// a fresh identifier. The time includes the end of the rebuilt part.
Measurement BareFlattenAndRebuild(int count) {
    return Timed([count](benchmark::State& state) {
        std::mt19937_64 generator(std::random_device{}());
        BarePart source;
        std::vector<std::string> identifiers;
        {
            const Filled product(count);
            VYRMappedMaterialValues values;
            product.effects->GetValuesOfGraphicMat(product.identifiers, values);
            for (int k = 0; k < count; ++k) {
                BareRecord record{.name = "Mapping." + std::to_string(k + 1),
                                  .identifier = FreshIdentifier(generator)};
                for (int i = 0; i < kIntegers; ++i)
                    record.integers[i] = values.integers[k * kIntegers + i + 1];
                for (int i = 0; i < kReals; ++i)
                    record.reals[i] = values.reals[k * kReals + i + 1];
                for (int i = 0; i < kTexts; ++i)
                    record.texts[i] = values.texts[k * kTexts + i + 1];
                identifiers.push_back(record.identifier);
                source.emplace(record.identifier, std::move(record));
            }
        }
        for (auto _ : state) {
            std::vector<int> integers;
            std::vector<double> reals;
            std::vector<std::string> names, texts;
            for (const std::string& identifier : identifiers) {
                const BareRecord& record = source.at(identifier);
                names.push_back(record.name);
                integers.insert(integers.end(), record.integers.begin(), record.integers.end());
                reals.insert(reals.end(), record.reals.begin(), record.reals.end());
                texts.insert(texts.end(), record.texts.begin(), record.texts.end());
            }
            BarePart rebuilt;
            for (int k = 0; k < count; ++k) {
                BareRecord record{.name = names[k], .identifier = FreshIdentifier(generator)};
                std::copy_n(integers.begin() + k * kIntegers, kIntegers, record.integers.begin());
                std::copy_n(reals.begin() + k * kReals, kReals, record.reals.begin());
                std::copy_n(texts.begin() + k * kTexts, kTexts, record.texts.begin());
                std::string key = record.identifier;
                rebuilt.emplace(std::move(key), std::move(record));
            }
            benchmark::DoNotOptimize(rebuilt);
        }
    });
}

/// How many times as long the work takes for ten times the materials.
Measurement Growth(Measurement (*work)(int)) {
    return [work] { return work(kMany)() / work(kFew)(); };
}

// The first figure holds the product to the least program at the same count. The second holds how the
// product's time grows with the count to how the least program's grows on the same machine: the caches
// and the allocator make both grow more than ten times, and a cost of the product that grows faster than
// its count shows there, while a speed-up of what every material costs alike lowers neither figure.
const bool kAdded = AddFigure({.name = "10,000 mapped materials flattened and rebuilt",
                               .measured = FlattenAndRebuild(kMany),
                               .reference = BareFlattenAndRebuild(kMany),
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
