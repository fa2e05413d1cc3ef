/*
 * Keeps the enabled listeners in the audio scene in the order they were enabled, beside one pause
 * flag and one volume that they share.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_scene.h"
#include "engine/math/math.h"

namespace kv {

AudioListener* AudioListener::Current() {
    const auto& listeners = AudioScene::Get().listeners;
    return listeners.empty() ? nullptr : listeners.back();
}

bool AudioListener::IsPaused() {
    return AudioScene::Get().paused;
}

void AudioListener::SetPaused(bool paused) {
    AudioScene::Get().paused = paused;
}

float AudioListener::Volume() {
    return AudioScene::Get().volume;
}

void AudioListener::SetVolume(float volume) {
    AudioScene::Get().volume = Clamp01(volume);
}

void AudioListener::OnEnable() {
    AudioScene::Get().listeners.push_back(this);
}

// Erased wherever it stands in the list, so when the current listener goes, hearing falls back to
// the latest one still enabled.
void AudioListener::OnDisable() {
    std::erase(AudioScene::Get().listeners, this);
}

}  // namespace kv
