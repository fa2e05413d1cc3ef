#pragma once

#include "content/kit/labels.h"

namespace kv {

class BackgroundBlur;
class GameManager;
class GameNotification;
class PrizePool;
class TooltipWindow;

/// The hub's own canvas, over every scene: the fade, the loading screen, the dialog and the information pop-up.
void BuildHubOverlays(GameManager& hub);

/// The game's name over its stripes, `height` units high.
kit::Node<RectTransform> BuildLogo(Object& parent, float height);

// What a scene puts on its canvas, each in front of what was built before it.

/// Transparent at first.
BackgroundBlur& BuildBackdrop(Object& canvas);
GameNotification& BuildToastStrip(Object& canvas);
/// The bursts fly to those two counters.
PrizePool& BuildPrizePool(Object& canvas, RectTransform& cashCounter, RectTransform& crystalCounter);
TooltipWindow& BuildTooltipWindow(Object& canvas);

}  // namespace kv
