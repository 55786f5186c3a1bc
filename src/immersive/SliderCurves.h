#pragma once

#include "common/Arithmetic.h"

// How slider positions and values are tied. Positions come unrounded, and lie at an end of the slider
// for a value that is not above zero.

/// Logarithmic from 1 at position 0 to 10^13 at 1000; cubic down to 1/1000 at -1000.
double ScaleAtPosition(int position);
double PositionOfScale(double scale);

/// A square law from 1/100 at position -100, through 1 at 0, to 100 at 100.
double RatioAtPosition(int position);
double PositionOfRatio(double ratio);

/// The position of a slider that holds a value in hundredths.
inline int Hundredths(double value) { return Truncated(value * 100); }

/// A colour as widgets show it.
VYRRgba ToRgba(VYRColor color);
inline VYRColor FromRgba(VYRRgba color) { return {color.r / 255.0, color.g / 255.0, color.b / 255.0}; }
