/*
 * Returns the build's version macro, without which compilation stops.
 */
#include "settings/Version.h"

#ifndef TONALIS_VERSION
#error "TONALIS_VERSION must be defined by the build"
#endif

namespace tonalis {

const char* ProgramVersion() { return TONALIS_VERSION; }

}  // namespace tonalis
