#pragma once

#include <array>
#include <string>

#include "content/kit/kit.h"

namespace kv {

class GameCanvas;
class RPM;
struct GameSessionSettings;

/// The trophies of the first three places.
inline constexpr std::array kPlaceColors{theme::kGold, theme::kSilver, theme::kBronze};

/// For panels whose small print lies over a busy track.
inline constexpr Color kDensePanel = theme::kPanel.WithAlpha(0.94f);

// Each builds in front of what is on the canvas already, and fills in the canvas's references to itself.
void BuildHud(GameCanvas& canvas, const GameSessionSettings& session);
void BuildCountdown(GameCanvas& canvas);
void BuildPrepareScreen(GameCanvas& canvas, const GameSessionSettings& session);
void BuildPauseScreen(GameCanvas& canvas, const GameSessionSettings& session);
void BuildOverviewPanels(GameCanvas& canvas);
void BuildFinishScreen(GameCanvas& canvas, const GameSessionSettings& session);

/// The HUD's speedometer. Its main part is the text of the speed.
kit::Node<Text> BuildSpeedDial(Object& parent, GameCanvas& canvas);
/// The rev gauge and the gear button of a Drag race, hidden until the race asks for them.
RPM& BuildDragGauge(Object& parent);

/// The kind of race over the name of its track.
kit::Node<RectTransform> BuildRaceHeading(Object& parent, const GameSessionSettings& session);
/// A cup for a career mission, and a medal for any other race.
std::string_view TrophyIcon(bool mission);

}  // namespace kv
