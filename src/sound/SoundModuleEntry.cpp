// The sound module's entry point: the one symbol it exports.

#include "sound/SoundModule.h"
#include "sound/SystemSound.h"

extern "C" __attribute__((visibility("default"))) tonalis::SoundBackend* tonalis_create_sound_backend(
    const tonalis::SoundConfig* config, tonalis::Prompts* prompts) {
    if (!config || !prompts) return nullptr;
    return tonalis::CreateSystemSoundBackend(*config, *prompts).release();
}
