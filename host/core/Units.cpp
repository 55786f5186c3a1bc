/*
 * Holds the fixed tables of units and finds the one the user chose by its number in the settings.
 */
#include "host/core/Units.h"

#include "host/core/Catalogs.h"
#include "host/core/Math.h"

namespace {

// The settings hold positions in this table, so a changed order would change what a stored number
// means: 5 gives units[4], the inch.
constexpr VYRIWzoUnit kLengthUnits[] = {{"mm", 0.001},  {"m", 1},         {"cm", 0.01},
                                        {"km", 1000},   {"in", 0.0254},   {"ft", 0.3048},
                                        {"yd", 0.9144}, {"mi", 1609.344}, {"µm", 1e-6}};
constexpr VYRIWzoUnit kAngleUnits[] = {
    {"deg", VYRDegreeToRadian}, {"rad", 1}, {"grad", std::numbers::pi / 200}};
constexpr VYRIWzoMagnitude kMagnitudes[] = {{"LENGTH", kLengthUnits}, {"ANGLE", kAngleUnits}};

} // namespace

const VYRIWzoUnit* VYRIWzoMagnitude::CurrentUnit() const {
    // Stays 0 when there is no repository, and so ends in null.
    int number = 0;
    if (const auto* settings = VYRSettingRepository::GetRepository("wzo"))
        settings->ReadSetting(name, number);
    return number >= 1 && number <= std::ssize(units) ? &units[number - 1] : nullptr;
}

const VYRIWzoMagnitude* VYRParmDictionary::FindMagnitude(const VYRString& typeName) {
    for (const VYRIWzoMagnitude& magnitude : kMagnitudes)
        if (typeName == magnitude.name)
            return &magnitude;
    return nullptr;
}
