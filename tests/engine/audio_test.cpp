/*
 * Exercises audio sources, the listener, clips and streams in simulated time. The SilentAudio
 * tests look at playback state and position and synthesise no sound for that, while the Mix tests
 * open a loopback output and measure what was recorded from it. There the sound passes from a
 * generated sine through source and listener settings into the recording, which Hear splits into a
 * left and a right waveform. Pitch is then checked by the waveform's frequency, loudness by its
 * RMS, and silence by its peak.
 */
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "support/engine_test.h"
#include "support/waveform.h"

namespace kv {
namespace {

// A one-second clip holds 441 whole cycles, so it loops without a jump that would spoil the
// frequency measurements.
constexpr float kToneHz = 441.0f;

// The phase is computed in double because it grows with the sample index: after ten seconds of 441
// Hz it is near 27,700 radians, where neighbouring floats lie about 0.002 apart.
float Sine(float hertz, std::size_t sample) {
    return static_cast<float>(std::sin(2.0 * kPi * hertz * static_cast<double>(sample) / kSampleRate));
}

AudioClipPtr Tone(float hertz = kToneHz) {
    // The frequency is captured by value, so the callback stays usable after Tone has returned,
    // whenever the samples are made.
    return AudioClip::Create("Tone", 1.0f, [hertz](std::span<float> samples) {
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = Sine(hertz, i);
    });
}

/// A quiet tone on the left channel alone.
struct ToneStream : AudioStream {
    // The counter belongs to the test and must outlive the stream; through it the test sees how
    // much has been rendered.
    explicit ToneStream(std::size_t& counter) : rendered(counter) {}

    // The buffer interleaves left and right, so its length must be even. The counter grows once a
    // pair, counting frames and not floats, and carries the phase from one call to the next, so
    // that buffers join without a step.
    void Render(std::span<float> stereo) override {
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            stereo[i] = 0.5f * Sine(kToneHz, rendered++);
            stereo[i + 1] = 0.0f;
        }
    }

    std::size_t& rendered;
};

// Clip and loop flag are set before the source starts. It is returned already playing, and changes
// a test makes at once take effect before the next frame runs.
AudioSource& Play(AudioClipPtr clip, bool loop = false) {
    auto& source = Object::Create("Sound").Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    source.Play();
    return source;
}

using SilentAudio = EngineTest;

TEST_F(SilentAudio, SourcesFollowRealTimeAndPitchWithoutSynthesising) {
    // The callback fails the test when it is called, which proves that time is kept without making
    // samples.
    const auto clip = AudioClip::Create("Unheard", 1.0f, [](std::span<float>) { ADD_FAILURE() << "synthesised"; });
    AudioSource& once = Play(clip);
    AudioSource& fast = Play(clip);
    AudioSource& looping = Play(clip, true);
    fast.pitch = 2.0f;
    // Game time stands still from here, so the positions below can only come from real time.
    Time::SetScale(0.0f);

    // At double pitch 0.75 s covers 1.5 s of a one-second clip, so the fast source has ended while
    // the normal one stands at 0.75.
    Run(0.75);
    EXPECT_NEAR(once.PlaybackTime(), 0.75f, 0.02f);
    EXPECT_FALSE(fast.IsPlaying());

    // After 1.25 s in all the single play is over, and the looping one has wrapped round to 0.25.
    Run(0.5);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_NEAR(looping.PlaybackTime(), 0.25f, 0.02f);
}

TEST_F(SilentAudio, ASourceStoppedAndStartedAgainRunsOnceAFrame) {
    AudioSource& restarted = Play(Tone());
    // If the stop and restart left the source registered twice, it would advance twice a frame and
    // read 0.5 below instead of 0.25.
    restarted.Stop();
    restarted.Play();
    AudioSource& ended = Play(Tone());
    Run(0.25);
    EXPECT_NEAR(restarted.PlaybackTime(), 0.25f, 0.02f);

    // This source has now run 1.25 s and ended by itself, a different way out than Stop, before it
    // is started again.
    Run(1.0);
    ASSERT_FALSE(ended.IsPlaying());
    ended.Play();
    AudioSource& switchedOff = Play(Tone(), true);
    // Switching off and on and then playing is a third way in which a source could come to be
    // advanced twice.
    switchedOff.SetEnabled(false);
    switchedOff.SetEnabled(true);
    switchedOff.Play();
    Run(0.5);
    EXPECT_NEAR(ended.PlaybackTime(), 0.5f, 0.02f);
    EXPECT_NEAR(switchedOff.PlaybackTime(), 0.5f, 0.02f);

    // Disabling is more than a pause: playback ends and the position goes back to exactly zero.
    switchedOff.SetEnabled(false);
    Run(0.1);
    EXPECT_FALSE(switchedOff.IsPlaying());
    EXPECT_EQ(switchedOff.PlaybackTime(), 0.0f);
}

TEST_F(SilentAudio, PlayResumesAfterAPauseAndOtherwiseStartsOver) {
    AudioSource& source = Play(Tone());
    Run(0.5);
    source.Pause();
    // The pause lasts longer than the whole clip, so a position that still crept on would show.
    Run(2.0);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(source.PlaybackTime(), 0.5f, 0.02f);
    // Play on a source that is already running starts it over, unlike the Play after a pause
    // above.
    source.Play();
    EXPECT_EQ(source.PlaybackTime(), 0.0f);

    // Assigning another clip stops the source.
    source.clip = Tone();
    EXPECT_FALSE(source.IsPlaying());

    source.playOnAwake = true;
    source.Owner().SetActive(false);
    // Play does nothing on an inactive object; activating it then starts the source because
    // playOnAwake is set.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Owner().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

class Mix : public testing::Test, public Simulation {
protected:
    // A listener is made for every test, and Simulation is a direct base so that the loopback
    // output can be chosen.
    Mix() : Simulation({.audio = AudioOutput::Loopback}) { Object::Create("Ears").Add<AudioListener>(); }

    struct Heard {
        Waveform left, right;
    };

    /// Lets earlier changes settle first.
    Heard Hear(double seconds = 0.25) {
        // The call is qualified because testing::Test has a Run of its own, which makes the plain
        // name ambiguous.
        Simulation::Run(0.1);
        // Throws away what was recorded so far, the 0.1 s of settling included, so that the next
        // recording holds just the wanted seconds.
        Audio::TakeRecording();
        Simulation::Run(seconds);
        const std::vector<float> stereo = Audio::TakeRecording();
        return {Waveform::Channel(stereo, 0), Waveform::Channel(stereo, 1)};
    }
};

TEST_F(Mix, PitchVolumeAndFilterAreHeard) {
    AudioSource& source = Play(Tone(4410.0f), true);
    const float full = Hear().left.Rms();
    EXPECT_GT(full, 0.2f);

    source.volume = 0.5f;
    source.pitch = 1.5f;
    // 4410 Hz at pitch 1.5 gives 6615 Hz, and half the volume gives half the RMS.
    const Waveform changed = Hear().left;
    EXPECT_NEAR(changed.Frequency(), 6615.0f, 10.0f);
    EXPECT_NEAR(changed.Rms(), 0.5f * full, 0.05f * full);

    // The cutoff lies well below the 6615 Hz now playing, so the filter must take away a good part
    // of the tone.
    source.lowPassCutoff = 3000.0f;
    EXPECT_LT(Hear().left.Rms(), 0.6f * changed.Rms());

    source.pitch = 0.0f;
    EXPECT_LT(Hear().left.Peak(), 1e-4f);
}

TEST_F(Mix, ASourceIsHeardFromItsSideAndFadesWithDistance) {
    AudioSource& source = Play(Tone(), true);
    source.spatialBlend = 1.0f;
    source.minDistance = 5.0f;
    source.maxDistance = 50.0f;

    source.Owner().SetPosition({5.0f, 0.0f, 0.0f});
    const Heard near = Hear();
    EXPECT_GT(near.right.Rms(), 3.0f * near.left.Rms());

    // Turning round brings the source from the right ear to the left, so the far level on the left
    // is compared with the near level on the right.
    AudioListener::Current()->Owner().SetRotation(Euler(0.0f, 180.0f, 0.0f));
    // The source leaps 15 m at once; taken for a velocity, that would bend the pitch.
    source.Owner().SetPosition({20.0f, 0.0f, 0.0f});
    const Heard far = Hear();
    EXPECT_NEAR(far.left.Rms(), 0.5f * near.right.Rms(), 0.03f);
    EXPECT_NEAR(far.left.Frequency(), kToneHz, 5.0f) << "a jump is no motion";

    // Beyond maxDistance the source must be silent, not merely faint.
    source.Owner().SetPosition({100.0f, 0.0f, 0.0f});
    EXPECT_LT(Hear().left.Peak(), 1e-4f);
}

TEST_F(Mix, AnApproachingSourceSoundsHigher) {
    AudioSource& source = Play(Tone(), true);
    source.spatialBlend = 1.0f;
    for (int frame = 0; frame < 120; ++frame) {
        // The first 60 frames are dropped, so the measurement starts once the motion is
        // established.
        if (frame == 60) Audio::TakeRecording();
        // One metre a frame at 60 frames a second is 60 m/s. With sound at 343 m/s the expected
        // pitch is 441 * 343 / 283, about 534.5 Hz.
        source.Owner().SetPosition({0.0f, 0.0f, 150.0f - static_cast<float>(frame)});
        Frames(1);
    }
    EXPECT_NEAR(Waveform::Channel(Audio::TakeRecording(), 0).Frequency(), kToneHz * 343.0f / (343.0f - 60.0f), 3.0f);
}

TEST_F(Mix, TheListenersPauseAndVolumeSpareWhatIgnoresThem) {
    // The effect lasts one second without looping. It plays for one frame and two unpaused calls
    // of Hear at 0.35 s, about 0.72 s together, so it is still running at the last check.
    AudioSource& effect = Play(Tone(1000.0f));
    AudioSource& music = Play(Tone(), true);
    music.ignoreListenerPause = music.ignoreListenerVolume = true;
    Frames(1);

    AudioListener::SetPaused(true);
    // The pause outlasts the effect's whole length, yet it still counts as playing, and just the
    // music's tone is heard.
    EXPECT_NEAR(Hear(2.0).left.Frequency(), kToneHz, 2.0f);
    EXPECT_TRUE(effect.IsPlaying());

    AudioListener::SetPaused(false);
    AudioListener::SetVolume(0.0f);
    EXPECT_NEAR(Hear().left.Frequency(), kToneHz, 5.0f);

    music.Stop();
    AudioListener::SetVolume(1.0f);
    EXPECT_NEAR(Hear().left.Frequency(), 1000.0f, 5.0f);
}

TEST_F(Mix, ManyLoudSourcesDoNotClip) {
    const AudioClipPtr tone = Tone();
    // Equal tones started in the same frame add up in phase to twenty times the level of one, so a
    // plain sum would go far past full scale.
    for (int i = 0; i < 20; ++i) Play(tone, true);
    Simulation::Run(1.0);
    const float peak = Waveform::Channel(Audio::TakeRecording(), 0).Peak();
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
}

TEST_F(Mix, AStreamIsMadeALittleAtATimeAndPlaysWithoutAGap) {
    std::size_t rendered = 0;
    AudioSource& source =
        Play(AudioClip::CreateStreamed("Long", 10.0f, [&] { return std::make_unique<ToneStream>(rendered); }));
    Frames(1);
    // After one frame less than a fifth of a second may have been rendered of the ten that the
    // clip lasts.
    EXPECT_LT(rendered, kSampleRate / 5);

    const Heard heard = Hear(9.5);
    EXPECT_NEAR(heard.left.Frequency(), kToneHz, 0.5f);
    // Neighbouring samples of this half-amplitude sine differ by at most pi * 441 / kSampleRate,
    // about 0.031 at 44100 samples a second; a gap or a repeated buffer would make a larger step.
    EXPECT_LT(heard.left.LargestStep(), 0.035f);
    EXPECT_LT(heard.right.Peak(), 1e-4f);

    Simulation::Run(0.5);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Hear().left.Peak(), 1e-4f);
    // The stream is asked for exactly its ten seconds of frames and nothing past the end.
    EXPECT_EQ(rendered, 10 * kSampleRate);
}

}  // namespace
}  // namespace kv
