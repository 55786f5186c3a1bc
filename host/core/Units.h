#pragma once

#include "host/core/Types.h"

#include <span>

/// A unit in which values are shown. The base units are the metre and the radian.
struct VYRIWzoUnit {
    const char* symbol;
    double baseUnits;

    VYRUnicodeString Symbol() const { return symbol; }
    double ToBase(double value) const { return value * baseUnits; }
    double FromBase(double value) const { return value / baseUnits; }
};

/// A kind of quantity with its units, numbered from 1 as the setting repository "wzo" numbers them.
struct VYRIWzoMagnitude {
    const char* name;
    std::span<const VYRIWzoUnit> units;

    /// The unit that the user has chosen; null when the setting names none.
    const VYRIWzoUnit* CurrentUnit() const;
};

struct VYRIWzoType {
    const char* name;
    VYRString Name() const { return name; }
};

class VYRParmDictionary {
public:
    static VYRIWzoType LengthType() { return {"LENGTH"}; }
    static VYRIWzoType AngleType() { return {"ANGLE"}; }
    /// Null for an unknown name.
    static const VYRIWzoMagnitude* FindMagnitude(const VYRString& typeName);
};
