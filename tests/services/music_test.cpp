/*
 * Drives the music and the sound effects through simulated time and checks what their audio
 * sources hold afterwards. The music tests look at one shared player source: they ask for a
 * playlist or flip the option, let time run, then compare clip, volume and playback time. The
 * palette test starts from the plain engine fixture and builds its own objects.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "services/audio/audio_manager.h"
#include "services/audio/sound_manager.h"
#include "services/audio/sound_palette.h"
#include "support/engine_test.h"
#include "support/hub_test.h"

namespace kv {
namespace {

class MusicTest : public HubTest {
protected:
    static AudioManager& Music() { return *Hub().audioManager; }
    static AudioSource& Source() { return *Music().player; }

    static void Switch(bool on) {
        Hub().GameSettings.Music = on;
        Music().ChangeState(on);
    }

    // `at` throws when TrackID lies outside the list, so an index left from a longer playlist
    // fails the test instead of reading past the end.
    static bool IsPlayingFrom(const std::vector<AudioClipPtr>& list) {
        return Source().IsPlaying() && Source().clip == list.at(Music().TrackID);
    }
};

TEST_F(MusicTest, PlaylistsFadeIntoEachOtherAndARestartKeepsItsTrack) {
    Music().PlayRaceTrack();
    Run(3.1);
    EXPECT_TRUE(IsPlayingFrom(Music().RaceClips));
    EXPECT_EQ(Source().volume, 0.3f);

    // Asking again for the playlist that is already on must change nothing: 3.1 s and 1.0 s add up
    // to more than 4.0 s on the same track.
    Music().PlayRaceTrack();
    Run(1.0);
    EXPECT_EQ(Source().volume, 0.3f);
    EXPECT_GT(Source().PlaybackTime(), 4.0f);

    // With game time stopped the fade still has to move. The checks fit 3 s down and 3 s up: at
    // 1.5 s the old list is at half of 0.3, and at 4.5 s the new one is.
    Time::SetScale(0.0f);
    Music().PlayGarageTrack();
    Run(1.5);
    EXPECT_TRUE(IsPlayingFrom(Music().RaceClips));
    EXPECT_NEAR(Source().volume, 0.15f, 0.01f);
    Run(3.0);
    EXPECT_TRUE(IsPlayingFrom(Music().GarageClips));
    EXPECT_NEAR(Source().volume, 0.15f, 0.01f);
}

TEST_F(MusicTest, MusicPlaysExactlyWhileItIsOn) {
    Hub().GameSettings.Music = false;
    Music().PlayRaceTrack();
    Run(2.0);
    EXPECT_FALSE(Source().IsPlaying());

    Switch(true);
    // The order 0, 1, 0 expects the list to start over after its second track.
    for (const int track : {0, 1, 0}) {
        Run(1.1);
        ASSERT_EQ(Music().TrackID, track);
        ASSERT_TRUE(IsPlayingFrom(Music().RaceClips));
        // At a hundredfold pitch the track runs out within the 2 s allowed. The pitch goes back to
        // 1 before the next track is checked.
        Source().pitch = 100.0f;
        ASSERT_TRUE(Sim().RunUntil([] { return !Source().IsPlaying(); }, 2.0));
        Source().pitch = 1.0f;
    }

    Run(2.0);
    Switch(false);
    Run(5.0);
    EXPECT_FALSE(Source().IsPlaying());
    // Read while the music is off, so that the resumed track can be shown to go on from here and
    // not from its beginning.
    const float pausedAt = Source().PlaybackTime();
    Switch(true);
    Run(0.25);
    EXPECT_EQ(Source().volume, 0.3f);
    EXPECT_NEAR(Source().PlaybackTime(), pausedAt + 0.25f, 0.03f);
}

TEST_F(MusicTest, TheLatestWishWinsInTheMiddleOfAPlaylistChange) {
    Music().PlayGarageTrack();
    Run(4.0);
    Music().PlayRaceTrack();
    Run(1.0);
    // One second into the change to the race list, the wish goes back to the garage list and the
    // music is turned off. The 10 s that follow would let a forgotten change come through.
    Music().PlayGarageTrack();
    Switch(false);
    Run(10.0);
    EXPECT_FALSE(Source().IsPlaying());

    Switch(true);
    // No time runs after the switch, so the right list must be playing at once.
    EXPECT_TRUE(IsPlayingFrom(Music().GarageClips));
}

TEST_F(MusicTest, PauseAndTheSoundsOptionLeaveTheMusicAlone) {
    Music().PlayRaceTrack();
    // Passing false is what pauses the listener, as the first check below expects.
    Music().TogglePauseSounds(false);
    Hub().GameSettings.Sounds = false;
    Run(1.0);
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    EXPECT_GT(Source().PlaybackTime(), 0.9f);
    EXPECT_TRUE(Source().ignoreListenerVolume);
}

TEST_F(MusicTest, OnlyThePressOfAButtonClicks) {
    SoundManager& buttons = *Hub().SoundManager;
    // The release goes first, while the source is still silent. After a press the source would be
    // playing either way.
    buttons.Play(SoundManager::PointerUp);
    EXPECT_FALSE(buttons.AudioSource->IsPlaying());
    buttons.Play(SoundManager::PointerDown);
    EXPECT_TRUE(buttons.AudioSource->IsPlaying());
}

using PaletteTest = EngineTest;

TEST_F(PaletteTest, PlaysByNameOnFreeChannels) {
    const auto clip = [](const char* name) { return AudioClip::Create(name, 1.0f, [](std::span<float>) {}); };
    const AudioClipPtr horn = clip("Horn"), hit = clip("Hit"), otherHit = clip("Hit");
    const auto build = [&](Object& object) {
        auto& palette = object.Add<SoundPalette>();
        palette.persistent = true;
        palette.maxChannels = 3;
        palette.sounds = {horn};
        palette.categories = {{"Hits", {hit, otherHit}}, {"None", {}}};
    };
    EXPECT_EQ(SoundPalette::PlaySound("Horn"), nullptr);
    Object::Instantiate("Palette", nullptr, build);
    const Ref<Object> second = Object::Instantiate("Second", nullptr, build);

    // In turn: no name, a clip that needs its category, a number past the two clips called Hit, an
    // empty category, and a sound used as if it were a category.
    for (const char* unknown : {"", "Hit", "Hits/Hit2", "None/Random", "Horn/Random"}) {
        EXPECT_EQ(SoundPalette::PlaySound(unknown), nullptr) << unknown;
    }
    EXPECT_EQ(SoundPalette::PlaySound("Horn", true)->clip, horn);
    // Clips of the same name are told apart by a number: Hit is the first, Hit1 the second.
    EXPECT_EQ(SoundPalette::PlaySound("Hits/Hit1")->clip, otherHit);
    EXPECT_THAT(SoundPalette::PlaySound("Hits/Random")->clip, testing::AnyOf(hit, otherHit));
    // The three sounds above fill all three channels, so a fourth gets none.
    EXPECT_EQ(SoundPalette::PlaySound("Horn"), nullptr);

    // The hits are over after 1.1 s, while the horn started with `true` still holds the first
    // channel. The next sound therefore goes to the second.
    Run(1.1);
    EXPECT_EQ(SoundPalette::PlaySound("Hits/Hit"), SoundPalette::instance->channels[1].Get());
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace kv
