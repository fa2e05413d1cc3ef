#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/math/color.h"

namespace kv {

class Object;

enum class Ease {
    Linear,
    Smooth,     ///< 3t² - 2t³.
    In,         ///< Starts slowly.
    Out,        ///< Ends slowly.
    Overshoot,  ///< Swings a little past the end and settles.
};

/// Maps progress 0..1 to the eased amount.
float ApplyEase(Ease ease, float progress);

/// One motion at a time, kept as a member of the component that drives it: starting it again replaces the running
/// motion, and it stops when it is destroyed. It also runs while its component's object is inactive.
///
///     fade.To(*group, &CanvasGroup::alpha, 0.0f, 0.3f).Then([this] { Owner().SetActive(false); });
class Tween {
public:
    /// Calls `apply` at once with `from`, then in every frame, the last time with exactly `to`. Real time and the
    /// smooth ease, unless the calls below say otherwise.
    Tween& Start(float from, float to, float seconds, std::function<void(float)> apply);

    /// Moves a float, vector or colour field of a component from its present value.
    template <class Target, class Holder, class Value>
    Tween& To(Target& target, Value Holder::*field, std::type_identity_t<Value> to, float seconds) {
        return Start(0.0f, 1.0f, seconds, [held = Ref<Target>(target), field, from = target.*field, to](float t) {
            if (held) (*held).*field = t < 1.0f ? Lerp(from, to, t) : to;
        });
    }

    /// Moves an object's local x and y scale from their present values.
    Tween& ScaleTo(Object& object, Vec2 scale, float seconds);

    // These adjust the motion just started.
    Tween& Eased(Ease ease);
    Tween& InGameTime();
    Tween& Delayed(float seconds);
    /// Runs at the end, unless the motion is stopped or replaced first. It may start the tween again.
    Tween& Then(Action done);

    /// Leaves the value where it is.
    void Stop();
    bool IsRunning() const { return running; }

    /// Driven by the application.
    static void AdvanceAll();
    /// Whether the last `AdvanceAll` moved anything.
    static bool MovedAny();

private:
    struct Motion {
        float from = 0.0f;
        float to = 0.0f;
        float seconds = 0.0f;
        std::function<void(float)> apply;
        Action done;
        float elapsed = 0.0f;  ///< Seconds; negative during the delay.
        Ease ease = Ease::Smooth;
        bool gameTime = false;
    };

    void Advance();

    Motion motion;
    Lifetime run;  ///< Of the present motion.
    bool running = false;
};

}  // namespace kv
