#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace kv {

/// The clips that all cars share: those of the vehicle-physics settings and of the ground materials.
struct CarSounds {
    std::vector<AudioClipPtr> gearShifts;
    std::vector<AudioClipPtr> crashes;
    std::vector<AudioClipPtr> blowouts;

    // Loops.
    AudioClipPtr reversing;
    AudioClipPtr wind;
    AudioClipPtr brake;
    AudioClipPtr nitro;
    AudioClipPtr turbo;
    AudioClipPtr skidAsphalt;  ///< For concrete too.
    AudioClipPtr skidGravel;   ///< For dirt too.
    AudioClipPtr skidGrass;
    AudioClipPtr skidSand;
};

const CarSounds& SharedCarSounds();

}  // namespace kv
