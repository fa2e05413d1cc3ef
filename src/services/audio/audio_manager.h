#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace kv {

class AudioSource;

/// The music player: a playlist for the garage and one for the races, with fades between them. Music plays exactly
/// while it is on in the options. It also silences the sound effects while those are off.
class AudioManager final : public Component {
public:
    static constexpr float kMusicVolume = 0.3f;
    static constexpr float kPlaylistFadeSpeed = 0.1f;  ///< Volume a second.
    static constexpr float kSwitchFadeSpeed = 1.5f;    ///< Volume a second.

    std::vector<AudioClipPtr> GarageClips;
    std::vector<AudioClipPtr> RaceClips;
    Ref<AudioSource> player;

    std::vector<AudioClipPtr> TrackList;  ///< The playlist in use.
    int TrackID = 0;                      ///< Index into `TrackList`.
    bool play = false;                    ///< The track poller is running.
    bool changingVolume = false;          ///< A fade is running.
    float toVol = 0.0f;
    float fadeSpeed = 0.0f;  ///< Volume a second of real time.
    bool racing = false;     ///< The race playlist is the chosen one.

    /// Called by the hub when it is created.
    void AwakeMe();
    void PlayGarageTrack();
    /// A race that follows a race keeps its music running.
    void PlayRaceTrack();
    /// The music switch of the options.
    void ChangeState(bool enable);
    /// Mind the sense: false holds every sound but the music, true lets them go on.
    void TogglePauseSounds(bool isPauseOn);

    void OnFrame() override;

    // Nothing reads these.
    bool pause = false;
    std::vector<Ref<AudioSource>> allAudio;

private:
    void SelectPlaylist(const std::vector<AudioClipPtr>& clips);
    void CueTrack(int index);
    void FadeTo(float volume);
    void FollowSwitch();
    void StopPoller();

    Routine ChangePlaylist(std::vector<AudioClipPtr> clips);
    Routine Fade();
    Routine PollTracks();

    bool musicOn = false;
    RoutineHandle playlistChange;
    RoutineHandle poller;
    RandomGenerator shuffle;
};

}  // namespace kv
