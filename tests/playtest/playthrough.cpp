/*
 * Turns a player's gestures into fed touches and keys, and runs frames so that the game can react
 * to them. Tap, CanTap and Slide find their control through Reach, which throws PlayError for one
 * that is hidden, disabled, covered or off the screen. Tap and Slide then end in Drag, which leads
 * a single finger down, along and up again.
 */
#include "playtest/playthrough.h"

#include <fmt/format.h>

#include "app/scene_list.h"
#include "engine/base/enum_names.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace kv {

namespace {

constexpr int kFinger = 1000;  ///< Clear of the ids that a script uses for its own touches.
constexpr int kDragSteps = 4;

Vec2 CentreOf(const Control& control) {
    return control.Transform().ScreenRect().Center();
}

}  // namespace

Playthrough::Playthrough(const Settings& settings) : Simulation(settings) {
    StartGame();
}

void Playthrough::Until(Phase phase, double limit) {
    // The phase is tested before the first frame, so one that already holds costs no time.
    if (RunUntil([phase] { return CurrentPhase() == phase; }, limit)) return;
    throw PlayError(
        fmt::format("the phase is {}, not {}, after {} s", EnumName(CurrentPhase()), EnumName(phase), limit));
}

void Playthrough::Tap(std::string_view action, int nth) {
    TapAt(CentreOf(Reach(action, nth)));
}

bool Playthrough::CanTap(std::string_view action, int nth) {
    try {
        Reach(action, nth);
        return true;
    } catch (const PlayError&) {
        return false;
    }
}

void Playthrough::Slide(std::string_view action, float value) {
    const auto* slider = dynamic_cast<const Slider*>(&Reach(action, 0));
    if (slider == nullptr) throw PlayError(fmt::format("{} is not a slider", action));
    // Grabs the handle where it stands now. When both values fall on the same pixel, Drag makes a
    // plain tap of it.
    Drag(slider->PixelOf(slider->Value()), slider->PixelOf(value));
}

void Playthrough::PressKey(std::string_view key) {
    // Both edges are fed before the next frame runs, so the key is never held across a frame.
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    Frames(2);
}

void Playthrough::Drag(Vec2 from, Vec2 to) {
    Input::FeedTouchDown(kFinger, from);
    Frames(1);
    // A tap has from == to and skips the moves, which makes two frames in all. A real drag takes
    // six: one down, four moves at 1/4, 2/4, 3/4 and 4/4 of the way, and one up.
    for (int step = 1; from != to && step <= kDragSteps; ++step) {
        Input::FeedTouchMove(kFinger, Lerp(from, to, static_cast<float>(step) / kDragSteps));
        Frames(1);
    }
    Input::FeedTouchUp(kFinger, to);
    Frames(1);
}

std::optional<UiInspection::ControlInfo> Playthrough::FindControl(std::string_view action, int nth) {
    for (UiInspection::ControlInfo& info : UiInspection::VisibleControls()) {
        // The count goes down on matching actions only: with nth = 1 the first match leaves 0 and
        // the second is returned.
        if (info.action == action && nth-- == 0) return std::move(info);
    }
    return std::nullopt;
}

Control& Playthrough::Reach(std::string_view action, int nth) {
    const std::optional<UiInspection::ControlInfo> found = FindControl(action, nth);
    if (!found) throw PlayError(fmt::format("no visible control {} (number {})", action, nth));
    if (!found->enabled) throw PlayError(fmt::format("{} is disabled", action));

    Control& control = *found->control;
    UiInspection::ScrollIntoView(control.Owner());
    // The centre is worked out anew here, because the scroll may have moved the control.
    if (UiInspection::Reaches(CentreOf(control), control)) return control;

    const Object* cover = UiInspection::ObjectAt(CentreOf(control));
    throw PlayError(cover ? fmt::format("{} is covered by {}", action, UiInspection::PathOf(*cover))
                          : fmt::format("{} is off the screen", action));
}

}  // namespace kv
