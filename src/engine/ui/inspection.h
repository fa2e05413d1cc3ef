#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect.h"

namespace kv {

class Control;
class Object;

/// The UI as a player would find it, for scripted play and for tests. Pixels are y up, like touches; lists are in
/// drawing order, and include what is merely scrolled out of view.
namespace UiInspection {

struct ControlInfo {
    Control* control = nullptr;
    std::string action;
    std::string label;  ///< The texts on it, joined by spaces.
    Rect pixels;
    bool enabled = false;
};

/// Without their tags; empty ones are left out.
std::vector<std::string> VisibleTexts();
std::vector<ControlInfo> VisibleControls();

/// The frontmost object that stops a pointer at this pixel, or null.
Object* ObjectAt(Vec2 pixel);
/// A press at this pixel would go to that control.
bool Reaches(Vec2 pixel, const Control& control);
/// Scrolls every scroll view around the object, at once.
void ScrollIntoView(Object& object);

/// "Canvas/Home/Play".
std::string PathOf(const Object& object);
/// One line for each visible text that sticks out of its rectangle or has a character the typeface lacks, each
/// visible control without an action, and each term so far that had no translation.
std::vector<std::string> Audit();

}  // namespace UiInspection
}  // namespace kv
