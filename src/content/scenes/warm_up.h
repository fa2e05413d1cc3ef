#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace kv {

/// Makes, behind the boot logo, the pictures and shaders that would otherwise stall a menu when they are first seen.
/// It works only in frames that are drawn; whatever it does not get to is made on first use. Its object
/// must lie hidden under the rest of a canvas. Once it is done, the logo is a still picture until the scene ends.
class WarmUp final : public Component {
public:
    /// Its frames are long, so it first waits for the logo to stand still (real seconds).
    explicit WarmUp(float startDelay) : delay(startDelay) {}

private:
    /// A step that draws into a picture of its own, or one that needs a frame drawn on screen.
    struct Job {
        std::function<bool()> step;  ///< Does a short step, and tells whether the job is done.
        bool onScreen = false;
    };

    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void Work(bool onScreen);

    float delay;
    bool working = false;
    std::deque<Job> jobs;
};

}  // namespace kv
