#pragma once

#include "content/sounds/score.h"
#include "engine/audio/audio_clip.h"

namespace kv {

/// A clip that performs the score while it plays. The score must outlive it.
AudioClipPtr Perform(const Score& score);

}  // namespace kv
