#pragma once

#include "host/widgets/dialog/Controls.h"

// The units in which the classic frames show angles and lengths follow the user's settings "ANGLE" and
// "LENGTH" of the repository "wzo". The codes are those of the classic toolkit's unit enumeration.

/// The unit of an "ANGLE" setting; degrees for a value that names none.
VYRDlgControl::VYRDlgUnit AngleUnitOfSetting(int setting);
/// The unit of a "LENGTH" setting; millimetres for a value that names none.
VYRDlgControl::VYRDlgUnit LengthUnitOfSetting(int setting);

/// Each reads the setting at the moment of asking. A missing repository or key reads as 0.
VYRDlgControl::VYRDlgUnit CurrentAngleUnit();
VYRDlgControl::VYRDlgUnit CurrentLengthUnit();
