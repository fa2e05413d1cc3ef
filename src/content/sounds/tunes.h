/*
 * Gives the garage and the races their music, as lists of clips.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace kv {

std::vector<AudioClipPtr> GarageTunes();
std::vector<AudioClipPtr> RaceTunes();

}  // namespace kv
