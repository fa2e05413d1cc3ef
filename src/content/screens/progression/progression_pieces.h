#pragma once

#include <string>
#include <vector>

#include "content/kit/kit.h"
#include "progression/championships/stage_mode.h"
#include "progression/tasks/statistic.h"

namespace kv {

/// A band with a screen's name and one line that explains it. The main part is the name.
kit::Node<Text> IntroBand(Object& column, std::string_view icon, std::string titleTerm, std::string aboutTerm);
/// A tick on a green disc.
kit::Node<Image> DoneMark(Object& parent, float size);
/// An icon on a rounded patch. The main part is the icon.
kit::Node<Image> Emblem(Object& parent, Sprite sprite, float size);

Sprite IconOf(GoalSubject subject);
/// The icons of the game modes, in one of the two orders of `StageMode`.
std::vector<Sprite> StageModeSprites(int StageMode::*order);

}  // namespace kv
