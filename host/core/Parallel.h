#pragma once

#include <functional>

/// Calls `work` once for each index from 0 to `count` - 1, on all cores, and returns when all are done.
/// It is for rows of pixels: `work` must touch no counted object.
void VYRForEachInParallel(int count, const std::function<void(int index)>& work);
