#pragma once

#include "engine/base/app_local.h"

namespace kv {

/// What the game asks of the main loop and the display.
struct Pacing {
    int targetFrameRate = 0;  ///< Frames a second; 0 for as many as the display shows.
    bool keepScreenAwake = false;
    /// Nothing on screen moves but by tweens, so a frame in which none moved is not drawn again.
    bool stillPicture = false;

    static Pacing& Requested() {
        static AppLocal<Pacing> requested;
        return *requested;
    }
};

}  // namespace kv
