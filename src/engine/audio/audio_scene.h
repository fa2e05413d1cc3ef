#pragma once

#include <memory>
#include <vector>

#include "engine/audio/mixer.h"

namespace kv {

class AudioListener;
class AudioSource;
struct VoiceSettings;

/// The enabled sources and listeners, and what the one hears of the others. Inside the audio layer only.
class AudioScene {
public:
    static AudioScene& Get();

    std::unique_ptr<Mixer> mixer;  ///< Null in a silent run.
    std::vector<AudioSource*> sources;
    /// Of `sources`, those playing or paused: the only ones whose time can move. The stopped ones, one-shots that
    /// have ended and sounds waiting for their turn, are left untouched.
    std::vector<AudioSource*> sounding;
    std::vector<AudioListener*> listeners;
    bool paused = false;
    float volume = 1.0f;

    void Update(float seconds);

private:
    bool IsHeld(const AudioSource& source) const;
    void Advance(AudioSource& source, float seconds) const;
    void Sound(AudioSource& source, float seconds);
    static void Place(AudioSource& source, const AudioListener& listener, float seconds, VoiceSettings& settings);
};

}  // namespace kv
