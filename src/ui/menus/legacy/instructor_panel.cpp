/*
 * Shrinks the panel's anchored offset each frame by a fraction capped at one, so it never
 * overshoots.
 */
#include "ui/menus/legacy/instructor_panel.h"

#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace kv {

void InstructorPanel::OnFrame() {
    constexpr float kShareOfWayPerSecondRun = 0.1f;
    RectTransform::Of(Owner()).anchoredPosition *= 1.0f - std::min(kShareOfWayPerSecondRun * Time::RealNow(), 1.0f);
}

}  // namespace kv
