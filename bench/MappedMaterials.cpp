#include "bench/Figure.h"
#include "host/model/PartEffects.h"

#include <stdexcept>

namespace {

struct Part {
    VYRVar<VYRIPrtContainer> container = VYRCreatePartContainer();
    VYRVar<VYRIRmaPartEffects> effects = VYRQuery<VYRIRmaPartEffects>(
        VYRMmlDefaultVisProperties::GetRenderingBag(VYRQuery<VYRIPrtPart>(container->GetPart())));
};

/// The time includes the end of the rebuilt part.
Measurement FlattenAndRebuild(int count) {
    return Timed([count](benchmark::State& state) {
        const Part source;
        VYRUuidList identifiers;
        for (int i = 0; i < count; ++i)
            identifiers.Append(source.effects->CreateGraphicMat(VYREffectsMode::Plastic).value());

        for (auto _ : state) {
            VYRMappedMaterialValues values;
            source.effects->GetValuesOfGraphicMat(identifiers, values);
            const Part destination;
            VYRUuidList rebuilt = identifiers;
            destination.effects->CreateGraphicMatFromValues(values, rebuilt);
            if (rebuilt.Size() != count || !destination.effects->GetGraphicMatFromUUID(rebuilt[count]))
                throw std::runtime_error("not every material was rebuilt");
        }
    });
}

const bool kAdded = AddFigure({.name = "10,000 mapped materials flattened and rebuilt, to 1,000",
                               .measured = FlattenAndRebuild(10'000),
                               .reference = FlattenAndRebuild(1'000),
                               .target = 15,
                               .unit = "ms",
                               .rounds = 3});

} // namespace
