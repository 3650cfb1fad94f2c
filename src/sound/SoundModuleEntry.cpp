// The sound module's entry points: the only symbols it exports.

#include "sound/SoundModule.h"
#include "sound/SystemMidiInput.h"
#include "sound/SystemSound.h"
#include "sound/sdl/SdlCapture.h"

// C linkage keeps the exported name unmangled, and it must match kSoundModuleEntry letter for
// letter, as the loader finds it by that text at run time. release() hands ownership to the
// loader, which wraps the raw pointer in a unique_ptr again.
extern "C" __attribute__((visibility("default"))) tonalis::SoundBackend* tonalis_create_sound_backend(
    const tonalis::SoundConfig* config, tonalis::Messages* prompts) {
    if (!config || !prompts) return nullptr;
    return tonalis::CreateSystemSoundBackend(*config, *prompts).release();
}

extern "C" __attribute__((visibility("default"))) tonalis::MidiInput* tonalis_create_midi_input(
    const tonalis::SoundConfig* config) {
    if (!config) return nullptr;
    return tonalis::CreateSystemMidiInput(*config).release();
}

extern "C" __attribute__((visibility("default"))) tonalis::CaptureDevice* tonalis_create_capture() {
    return new tonalis::SdlCapture();
}
