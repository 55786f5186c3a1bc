/*
 * Translates the stored unit codes into dialog units: the setting is read anew on each call,
 * looked up in a table, and replaced by a fallback when the table lacks it.
 */
#include "classic/UnitSettings.h"

#include "host/core/Catalogs.h"

#include <algorithm>
#include <utility>

namespace {

using enum VYRDlgControl::VYRDlgUnit;
using UnitOfSetting = std::pair<int, VYRDlgControl::VYRDlgUnit>;

constexpr UnitOfSetting kAngleUnits[] = {{1, Degree}, {2, Radian}, {3, Grad}};
// Entries are found by their code and not by position, so their order is free.
constexpr UnitOfSetting kLengthUnits[] = {{1, Millimetre}, {2, Metre}, {3, Centimetre},
                                          {4, Kilometre},  {5, Inch},  {6, Foot},
                                          {7, Yard},       {8, Mile},  {9, Micrometre}};

template <std::size_t N>
VYRDlgControl::VYRDlgUnit UnitOf(const UnitOfSetting (&table)[N], int setting,
                                 VYRDlgControl::VYRDlgUnit fallback) {
    // An angle setting of 4 matches no entry, so the search ends at the table's end and gives
    // degrees.
    const auto* found = std::ranges::find(table, setting, &UnitOfSetting::first);
    return found == std::end(table) ? fallback : found->second;
}

int ReadUnitSetting(std::string_view key) {
    // Neither table has a code 0, so a setting that was not read leads to the fallback unit.
    int value = 0;
    if (const VYRSettingRepository* repository = VYRSettingRepository::GetRepository("wzo"))
        repository->ReadSetting(key, value);
    return value;
}

} // namespace

VYRDlgControl::VYRDlgUnit AngleUnitOfSetting(int setting) { return UnitOf(kAngleUnits, setting, Degree); }
VYRDlgControl::VYRDlgUnit LengthUnitOfSetting(int setting) {
    return UnitOf(kLengthUnits, setting, Millimetre);
}

VYRDlgControl::VYRDlgUnit CurrentAngleUnit() { return AngleUnitOfSetting(ReadUnitSetting("ANGLE")); }
VYRDlgControl::VYRDlgUnit CurrentLengthUnit() { return LengthUnitOfSetting(ReadUnitSetting("LENGTH")); }
