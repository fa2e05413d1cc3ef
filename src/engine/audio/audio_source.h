#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class Voice;

/// How a sound fades between a source's two distances.
enum class AudioRolloff {
    Natural,  ///< Quickly at first, then slowly; it dies away by twice the maximum distance.
    Linear,   ///< Evenly, to nothing at the maximum distance.
};

/// Plays one clip at its object's place. The fields may change at any time, and are heard at the frame's end.
///
/// What it reports follows real time and the pitch, never the sound card, so the game runs the same without one.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;    ///< Another clip put in while playing stops the source, until the next `Play`.
    float volume = 1.0f;  ///< 0..1.
    float pitch = 1.0f;   ///< Playing speed; at 0 or less the sound stands still, unheard.
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  ///< Plays whenever the source is enabled.

    float spatialBlend = 0.0f;   ///< 0: heard alike everywhere .. 1: heard from its place.
    float minDistance = 1.0f;    ///< Full volume up to here (m).
    float maxDistance = 500.0f;  ///< (m)
    AudioRolloff rolloff = AudioRolloff::Natural;
    float dopplerLevel = 1.0f;  ///< 0: motion leaves the pitch alone .. 1: as in air.

    float lowPassCutoff = 0.0f;      ///< Hz; 0 for no filter.
    float highPassCutoff = 0.0f;     ///< Hz; 0 for no filter.
    float highPassResonance = 1.0f;  ///< Q. Not heard: the mixer's filters are plain shelves.

    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    AudioSource();
    ~AudioSource() override;

    /// From the beginning, or after `Pause` from where it was. Does nothing without a clip, or while the source is
    /// disabled or its object inactive.
    void Play();
    void Pause();
    void Stop();

    /// The listener's pause holds a sound, but does not end it.
    bool IsPlaying() const { return state == State::Playing && started == clip; }
    /// Seconds into the clip.
    float PlaybackTime() const { return static_cast<float>(time); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioScene;

    enum class State { Stopped, Playing, Paused };

    State state = State::Stopped;
    AudioClipPtr started;        ///< What `Play` found in `clip`.
    float startedLength = 0.0f;  ///< Of `started` (s).
    bool sounding = false;       ///< Listed in the scene's `sounding`.
    double time = 0.0;
    bool fresh = false;  ///< Started in this frame, whose time has thus not been played.

    std::unique_ptr<Voice> voice;  ///< Only while there is an output to hear it on.
    float lastDistance = -1.0f;    ///< From the listener (m); negative when not known.
    float recession = 0.0f;        ///< Smoothed speed away from the listener (m/s).
};

}  // namespace kv
