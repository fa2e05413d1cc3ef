#include "engine/audio/audio_source.h"

#include "engine/audio/audio_scene.h"
#include "engine/audio/voice.h"
#include "engine/scene/object.h"

namespace kv {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (state != State::Paused || started != clip) Stop();
    if (!clip || !IsEnabled() || !Owner().IsActive()) return;

    state = State::Playing;
    started = clip;
    fresh = true;
}

void AudioSource::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::Stop() {
    state = State::Stopped;
    started = nullptr;
    time = 0.0;
    voice.reset();
    lastDistance = -1.0f;
    recession = 0.0f;
}

void AudioSource::OnEnable() {
    AudioScene::Get().sources.push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(AudioScene::Get().sources, this);
}

}  // namespace kv
