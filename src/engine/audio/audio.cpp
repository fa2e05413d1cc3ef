/*
 * Passes the application's calls on to the audio scene and its mixer; calls on the mixer are
 * guarded because it may be null, while the scene's update runs regardless.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_scene.h"
#include "engine/time/time.h"

namespace kv::Audio {

std::vector<float> TakeRecording() {
    Mixer* mixer = AudioScene::Get().mixer.get();
    return mixer ? mixer->TakeRecording() : std::vector<float>();
}

void Open(AudioOutput output) {
    AudioScene::Get().mixer = Mixer::Open(output);
}

void Update() {
    AudioScene::Get().Update(Time::RealDelta());
}

void SetSuspended(bool suspended) {
    if (Mixer* mixer = AudioScene::Get().mixer.get()) mixer->SetMuted(suspended);
}

}  // namespace kv::Audio
