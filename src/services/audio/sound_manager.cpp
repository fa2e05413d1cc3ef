/*
 * Files clips under keys on creation and plays them through one shared source, so a new sound
 * replaces the clip of the last.
 */
#include "services/audio/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace kv {

void SoundManager::OnCreate() {
    AudioSource = Owner().Get<kv::AudioSource>();
    _sounds.emplace(PointerDown, PointerDownClip);
}

void SoundManager::Play(std::string_view key) {
    const auto sound = _sounds.find(key);
    if (sound == _sounds.end()) return;
    AudioSource->clip = sound->second;
    AudioSource->Play();
}

}  // namespace kv
