/*
 * Puts empty handlers in place of ALSA's error printer and each FluidSynth log level, for the
 * whole process; call_once makes concurrent callers wait until that is done.
 */
#include "sound/QuietLibraries.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <mutex>

namespace tonalis {

namespace {
void NoAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
void NoFluidMessage(int, const char*, void*) {}
}  // namespace

void QuietSoundLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(NoAlsaMessage);
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, NoFluidMessage, nullptr);
    });
}

}  // namespace tonalis
