/*
 * Keeps a source's playing state and its membership of the scene's lists. Making the voice and
 * moving the time are left to the scene's update, which reads what is set here.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_scene.h"
#include "engine/audio/voice.h"
#include "engine/scene/object.h"

namespace kv {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    // Only a paused source with the same clip keeps its time and voice; playing one that already
    // plays starts it over.
    if (state != State::Paused || started != clip) Stop();
    if (!clip || !IsEnabled() || !Owner().IsActive()) return;

    state = State::Playing;
    started = clip;
    startedLength = clip->Length();
    fresh = true;
    // A source stopped and played again before the next update is still listed, and must not be
    // advanced twice.
    if (!std::exchange(sounding, true)) AudioScene::Get().sounding.push_back(this);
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
    if (std::exchange(sounding, false)) std::erase(AudioScene::Get().sounding, this);
}

}  // namespace kv
