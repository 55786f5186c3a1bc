#pragma once

#include "host/core/Math.h"
#include "host/core/Units.h"

/// The user's units at the moment of asking, against a material's millimetres and radians. Without a
/// unit, lengths are shown in millimetres and angles in degrees.
class DisplayUnits {
public:
    bool HasLengthUnit() const { return m_length; }
    double ShownLength(double millimetres) const {
        return m_length ? m_length->FromBase(millimetres / 1000) : millimetres;
    }
    double Millimetres(double shown) const { return m_length ? m_length->ToBase(shown) * 1000 : shown; }
    VYRUnicodeString LengthText() const { return m_length ? " " + m_length->Symbol() : "mm"; }

    double ShownAngle(double radians) const {
        return m_angle ? m_angle->FromBase(radians) : radians * VYRRadianToDegree;
    }
    double Radians(double shown) const {
        return m_angle ? m_angle->ToBase(shown) : shown * VYRDegreeToRadian;
    }
    VYRUnicodeString AngleText() const { return m_angle ? m_angle->Symbol() : "deg"; }

private:
    static const VYRIWzoUnit* CurrentUnit(const VYRIWzoType& type) {
        const VYRIWzoMagnitude* magnitude = VYRParmDictionary::FindMagnitude(type.Name());
        return magnitude ? magnitude->CurrentUnit() : nullptr;
    }

    const VYRIWzoUnit* m_length = CurrentUnit(VYRParmDictionary::LengthType());
    const VYRIWzoUnit* m_angle = CurrentUnit(VYRParmDictionary::AngleType());
};
