/*
 * Runs the music through one audio source with three cooperating routines: a fade moves the
 * volume, a playlist change waits for the fade-out before it swaps tracks, and a poller starts the
 * next track when one ends. They meet in shared fields: toVol is the fade's target, changingVolume
 * tells that it is still running, and play keeps a second poller from starting.
 */
#include "services/audio/audio_manager.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/containers.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"

namespace kv {
namespace {

constexpr float kPollInterval = 1.0f;  ///< Seconds of game time.

}  // namespace

void AudioManager::AwakeMe() {
    TrackID = 0;
    TrackList = GarageClips;
    player->volume = 0.0f;
    // The music is exempt from the listener's pause and volume, which OnFrame and
    // TogglePauseSounds use for the other sounds.
    player->ignoreListenerPause = true;
    player->ignoreListenerVolume = true;
    shuffle = RandomGenerator(static_cast<std::uint64_t>(WallClock::Now().ToBinary()));
}

void AudioManager::OnFrame() {
    AudioListener::SetVolume(GameManager::Access->GameSettings.Sounds ? 1.0f : 0.0f);
}

void AudioManager::PlayGarageTrack() {
    racing = false;
    fadeSpeed = kPlaylistFadeSpeed;
    SelectPlaylist(GarageClips);
}

void AudioManager::PlayRaceTrack() {
    fadeSpeed = kPlaylistFadeSpeed;
    // The exchange returns the old flag, so just the first of several races in a row selects the
    // playlist.
    if (!std::exchange(racing, true)) SelectPlaylist(RaceClips);
}

void AudioManager::ChangeState(bool enable) {
    musicOn = enable;
    fadeSpeed = kSwitchFadeSpeed;
    // A playlist change first fades the old track out, and looks at the switch when that is done.
    if (!playlistChange.IsRunning()) FollowSwitch();
}

void AudioManager::TogglePauseSounds(bool isPauseOn) {
    AudioListener::SetPaused(!isPauseOn);
}

void AudioManager::SelectPlaylist(const std::vector<AudioClipPtr>& clips) {
    musicOn = GameManager::Access->GameSettings.Music;
    playlistChange.Stop();
    // Must stop before the fade ends in a pause, or the poller could take the silent player for a
    // finished track and start the next.
    StopPoller();
    FadeTo(0.0f);
    if (musicOn) {
        playlistChange = StartRoutine(ChangePlaylist(clips));
    } else {
        TrackList = clips;
        CueTrack(0);
    }
}

// The list is taken by value because the routine outlives the call that starts it.
Routine AudioManager::ChangePlaylist(std::vector<AudioClipPtr> clips) {
    while (changingVolume) co_await NextFrame();

    TrackList = std::move(clips);
    CueTrack(shuffle.Range(0, Count(TrackList)));
    FollowSwitch();
}

void AudioManager::CueTrack(int index) {
    // An index past the end wraps to 0: after track 2 of three, 3 is invalid and the first
    // follows.
    TrackID = HasIndex(TrackList, index) ? index : 0;
    player->Stop();
    player->clip = TrackList.empty() ? nullptr : TrackList[TrackID];
}

void AudioManager::FollowSwitch() {
    FadeTo(musicOn ? kMusicVolume : 0.0f);
    if (!musicOn) return StopPoller();

    if (!player->IsPlaying()) player->Play();
    if (!play) poller = StartRoutine(PollTracks());
}

void AudioManager::FadeTo(float volume) {
    // A running fade reads the target every frame, so it turns round without a second routine.
    // From 0.3 to silence takes 3 seconds at 0.1, and 0.2 at 1.5.
    toVol = volume;
    if (!changingVolume) StartRoutine(Fade());
}

Routine AudioManager::Fade() {
    changingVolume = true;
    while (player->volume != toVol) {
        player->volume = MoveTowards(player->volume, toVol, Time::RealDelta() * fadeSpeed);
        co_await NextFrame();
    }
    if (toVol == 0.0f) player->Pause();
    changingVolume = false;
}

Routine AudioManager::PollTracks() {
    play = true;
    while (true) {
        if (!player->IsPlaying()) {
            CueTrack(TrackID + 1);
            player->Play();
        }
        co_await Seconds(kPollInterval);
    }
}

void AudioManager::StopPoller() {
    // Cleared by hand, since the poller's loop has no end that would do it.
    play = false;
    poller.Stop();
}

}  // namespace kv
