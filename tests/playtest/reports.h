#pragma once

#include "playtest/commands.h"

namespace kv {

// The members of the replies that describe the game.

Reply ReportUi();
Reply ReportState();
Reply ReportCatalogue();
/// The middle of the road every `spacing` metres, seen from above: x, z, half width and verge.
Reply ReportRoad(float spacing);

}  // namespace kv
