#pragma once

#include <vector>

namespace kv {

enum class AudioOutput {
    Silent,    ///< Nothing is synthesised or mixed.
    Device,    ///< The sound card; silent when there is none.
    Loopback,  ///< Memory: every frame mixes as much sound as it lasts.
};

namespace Audio {

/// What the loopback output has mixed since the last call: left, right, left, right...
std::vector<float> TakeRecording();

// Driven by the application.

void Open(AudioOutput output);
/// Moves every source on by the frame's real time, and hands their settings to the mixer.
void Update();
/// Silences everything, music too, while the app is in the background.
void SetSuspended(bool suspended);

}  // namespace Audio
}  // namespace kv
