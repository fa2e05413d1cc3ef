#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class CanvasGroup;
class ColorToggler;
class ScreenFadeAnimation;
class Text;
class TextIconPanel;
struct AllLevels;
struct CareerSeasonMission;
struct CareerSeasonRecord;

/// A mission's row. Its object also carries the toggle that selects it.
class SeasonMission final : public Component {
public:
    std::vector<Ref<ColorToggler>> cups;  ///< A cup that is won has its `Normal` colour.
    Ref<TextIconPanel> track;

    /// Switches the first `c` togglers on and the others off.
    void ShowCupsCount(int c);
};

/// What it takes to win some number of cups, and what that pays.
class MissionTargetResultUI final : public Component {
public:
    Ref<Text> result;
    Ref<Text> prize;
    Ref<CanvasGroup> alpha;
};

/// The screen of one season: its missions, the targets of the selected one, and the way to the track.
class CareerSeason final : public Component {
public:
    Ref<ScreenFadeAnimation> Animation;
    Ref<Text> seasonName;
    std::vector<Ref<SeasonMission>> missions;  ///< A season's missions beyond these rows are not shown.
    Ref<TextIconPanel> mode;
    Ref<TextIconPanel> map;
    const AllLevels* allLevels = nullptr;
    std::array<Ref<MissionTargetResultUI>, 3> targets;  ///< For three cups, two and one.

    /// An unknown id changes nothing.
    void OpenSeason(std::string_view seasonID);
    void SelectMission(int id);
    void Play();

private:
    void ShowTargets();

    const CareerSeasonRecord* season = nullptr;
    const CareerSeasonMission* mission = nullptr;
};

}  // namespace kv
