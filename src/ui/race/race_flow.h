#pragma once

#include "engine/base/event.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

class LevelManager;
class SceneObjects;

/// The steps that several screens of a track scene take alike.
namespace RaceFlow {

/// Real seconds in which the hub's backdrop darkens or clears.
inline constexpr float kFadeSeconds = 0.4f;

void ReportScreen(VORLAN::AnalyticsVocabulary::ParameterScreenTypes screen);

/// Steps the options on to the next camera view, in memory, and shows that view.
void CycleCamera(SceneObjects& sceneObjects);

/// The free camera takes over from the one that is drawing, and turns about the player's car.
void StartOverview(LevelManager& race);
void StopOverview(LevelManager& race);

/// Spends a ticket of the daily event, and saves that. Without one it says so, and offers `goHome`.
bool SpendTicket(Action goHome);

/// Darkens the screen, and loads the garage behind the loading screen.
void LeaveForGarage();
/// The loading screen is up: the scene is coming or going.
bool IsChangingScene();

}  // namespace RaceFlow

}  // namespace kv
