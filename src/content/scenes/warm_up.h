#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace kv {

/// Makes, behind the boot logo, the pictures and shaders that would otherwise stall a menu when they are first seen.
/// It works only in frames that are drawn; whatever it does not get to is made on first use. Its object
/// must lie hidden under the rest of a canvas. Once it is done, the logo is a still picture until the scene ends.
///
/// The shaders, and the first screens' track pictures, are made whatever they cost. The other track pictures are
/// begun only while the process has spent less than its budget of processor time since the start: those it leaves
/// are made a step a frame when a screen first shows them, and stored, so that a later launch reads them.
class WarmUp final : public Component {
public:
    /// Its frames are long, so it first waits for the logo to stand still (real seconds). The budget is in seconds
    /// of every thread's processor time.
    WarmUp(float startDelay, double processorBudget) : delay(startDelay), budget(processorBudget) {}

private:
    /// A step that draws into a picture of its own, or one that needs a frame drawn on screen.
    struct Job {
        std::function<bool()> step;  ///< Does a short step, and tells whether the job is done.
        bool onScreen = false;
        int spare = -1;  ///< For a track picture that the budget may leave for later: its place in their order.
    };

    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void Work(bool onScreen);
    bool Spent() const;

    float delay;
    double budget;
    double processorAtStart = 0.0;
    bool working = false;
    int spareBegun = 0;  ///< The spare pictures before this one have begun, and are finished whatever they cost.
    std::deque<Job> jobs;
};

}  // namespace kv
