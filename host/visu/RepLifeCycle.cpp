/*
 * Gives the purge an empty body, so calling it changes no state.
 */
#include "host/visu/RepLifeCycle.h"

void VYRRbaRepLifeCycle::Purge() {}
