#pragma once

/// Asks the current editor to redraw every texture-mapping manipulator of its interactive set, so that
/// the manipulators in the 3D view follow a value that a classic frame has just written. Does nothing
/// without a current editor or interactive set. The lighting, texture and procedural frames each have
/// an `UpdateVisu` that calls it.
void UpdateMappingManipulators();
