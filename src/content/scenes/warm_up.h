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
    void OnStart() override;
    void OnDestroy() override;
    void Work();

    float delay;
    std::deque<std::function<bool()>> jobs;  ///< Each does a short step, and tells whether it is done.
};

}  // namespace kv
