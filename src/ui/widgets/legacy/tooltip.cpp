/*
 * Waits in a routine for a press or for the time to run out, then toggles the tween.
 */
#include "ui/widgets/legacy/tooltip.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/panel_tween.h"

namespace kv {
namespace {

constexpr float kHintTime = 5.0f;  ///< Seconds of game time.

}  // namespace

Routine Tooltip::CloseWhenSeen() {
    const float until = Time::Now() + kHintTime;
    // The wait comes before the test, so the press that brought up the hint doesn't close it in
    // the same frame.
    do {
        co_await NextFrame();
    } while (Time::Now() < until && !Input::PointerPressed());
    tooltipAnimation->OpenClose();
}

}  // namespace kv
