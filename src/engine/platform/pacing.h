#pragma once

#include "engine/base/app_local.h"

namespace kv {

/// What the game asks of the main loop and the display.
struct Pacing {
    int targetFrameRate = 0;  ///< Frames a second; 0 for as many as the display shows.
    bool keepScreenAwake = false;

    static Pacing& Requested() {
        static AppLocal<Pacing> requested;
        return *requested;
    }
};

}  // namespace kv
