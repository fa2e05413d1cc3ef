/*
 * Moves the clocks of the sounding sources by real time, then turns each source's fields and its
 * place relative to the listener into settings for its voice. The clocks come first and need no
 * mixer, so what a source reports is the same in a silent run. Sources add themselves to the lists
 * when they are enabled or played; those that have stopped are dropped from `sounding` here.
 */
#include "engine/audio/audio_scene.h"

#include <cmath>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/base/app_local.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

constexpr float kSpeedOfSound = 343.0f;     ///< (m/s)
constexpr float kTeleportSpeed = 200.0f;    ///< Anything faster is a respawn or a camera cut, not motion (m/s).
constexpr float kDopplerResponse = 10.0f;   ///< How quickly the pitch follows a change of speed (1/s).
constexpr float kNearestDistance = 0.001f;  ///< (m)

AppLocal<AudioScene> scene;

// With a minimum of 1 m, a sound 4 m away gets sqrt(1 / 4) = 0.5 on the natural curve, before the
// ramp that ends it at a finite distance.
float Attenuation(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1.0f;
    if (source.rolloff == AudioRolloff::Linear) return InverseLerp(source.maxDistance, source.minDistance, distance);
    return std::sqrt(source.minDistance / distance) *
           SmoothRamp(2.0f * source.maxDistance, 0.5f * source.maxDistance, distance);
}

}  // namespace

AudioScene& AudioScene::Get() {
    return *scene;
}

void AudioScene::Update(float seconds) {
    for (AudioSource* source : sounding) Advance(*source, seconds);
    // Done after the loop, because `Advance` stops sources while the list is being walked.
    // Clearing the flag lets the next `Play` list the source again.
    std::erase_if(sounding, [](AudioSource* source) {
        if (source->state != AudioSource::State::Stopped) return false;
        source->sounding = false;
        return true;
    });
    if (!mixer) return;

    mixer->BeginFrame();
    for (AudioSource* source : sources) Sound(*source, seconds);
    mixer->EndFrame(seconds);
}

bool AudioScene::IsHeld(const AudioSource& source) const {
    return source.state == AudioSource::State::Paused || (paused && !source.ignoreListenerPause);
}

void AudioScene::Advance(AudioSource& source, float seconds) const {
    if (source.state == AudioSource::State::Stopped) return;
    if (source.started != source.clip) return source.Stop();
    // The exchange stands first so that the flag is used up even when the source is held;
    // otherwise the first frame after the hold would be skipped as well.
    if (std::exchange(source.fresh, false) || IsHeld(source) || !(source.pitch > 0.0f)) return;

    source.time += seconds * source.pitch;
    const double length = source.startedLength;
    // In a loop of 2 s, a time of 1.9 s moved on by 0.2 s becomes 2.1 and wraps to 0.1.
    if (source.loop) {
        // Within one length, the remainder is the time itself.
        if (!(std::abs(source.time) < length)) source.time = std::fmod(source.time, length);
    } else if (source.time >= length) {
        // The voice stays: the sound card runs a little behind, and has the last of the clip still to play.
        source.state = AudioSource::State::Stopped;
        source.time = 0.0;
    }
}

void AudioScene::Sound(AudioSource& source, float seconds) {
    // A sound begun in this frame has not been advanced yet, so even a clip shorter than the frame
    // is still playing here and gets its voice.
    if (!source.voice && source.IsPlaying()) source.voice = std::make_unique<Voice>(*mixer, source.clip);
    if (!source.voice) return;

    // A voice raises a pitch of 0 or less to a small positive one, so standing still has to be
    // made silent through the gain.
    const bool unheard = source.mute || !(source.pitch > 0.0f);
    VoiceSettings settings{
        .gain = unheard ? 0.0f : Clamp01(source.volume) * (source.ignoreListenerVolume ? 1.0f : volume),
        .pitch = source.pitch,
        .lowPassCutoff = source.lowPassCutoff,
        .highPassCutoff = source.highPassCutoff,
        .loop = source.loop && source.state != AudioSource::State::Stopped,
        .held = IsHeld(source)};
    if (!listeners.empty() && source.spatialBlend > 0.0f) Place(source, *listeners.back(), seconds, settings);
    source.voice->Update(settings, seconds);
}

void AudioScene::Place(AudioSource& source, const AudioListener& listener, float seconds, VoiceSettings& settings) {
    const Object& ears = listener.Owner();
    const Vec3 offset = ears.DirectionToLocal(source.Owner().Position() - ears.Position());
    // Kept above zero because the direction is divided by it below. A distance that is not finite
    // leaves the sound without a place.
    const float distance = std::max(glm::length(offset), kNearestDistance);
    if (!std::isfinite(distance)) return;

    if (source.lastDistance >= 0.0f && seconds > 0.0f) {
        const float speed = (distance - source.lastDistance) / seconds;
        if (std::abs(speed) < kTeleportSpeed) {
            source.recession = Lerp(source.recession, speed, seconds * kDopplerResponse);
        }
    }
    // Stored after a jump too, so that the next frame measures its speed from the new place.
    source.lastDistance = distance;

    const float blend = Clamp01(source.spatialBlend);
    settings.gain *= Lerp(1.0f, Attenuation(source, distance), blend);
    // At full blend and Doppler level, a recession of 34.3 m/s gives 343 / 377.3, about 0.91 of
    // the pitch.
    settings.pitch *= kSpeedOfSound / (kSpeedOfSound + source.recession * Clamp01(source.dopplerLevel) * blend);
    // A sound closer than its minimum distance is all around, and must not jump from ear to ear.
    settings.direction = Lerp(kForward, offset / distance, blend * distance / std::max(source.minDistance, distance));
}

}  // namespace kv
