#pragma once

#include "common/SameBits.h"

/// Writes `saved` through `set`, with `notify`, where `get` gives other bits: writing a value as it
/// stands would tell everyone of a change that is none, and would write a material that may not be
/// changed. Says whether it wrote.
template <class Object, class T>
bool Restore(Object& object, T (Object::*get)() const, void (Object::*set)(T, Notify), const T& saved,
             Notify notify) {
    if (SameBits((object.*get)(), saved))
        return false;
    (object.*set)(saved, notify);
    return true;
}
