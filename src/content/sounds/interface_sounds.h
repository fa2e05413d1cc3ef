#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace kv {

/// The press of a button.
AudioClipPtr ClickSound();

/// The countdown, the fanfares and the reward chimes, under the names in "services/audio/sound_names.h".
std::vector<AudioClipPtr> PaletteSounds();

}  // namespace kv
