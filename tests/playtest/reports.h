#pragma once

#include "playtest/commands.h"

namespace kv {

// The members of the replies that describe the game.

Reply ReportUi();
Reply ReportState();
Reply ReportCatalogue();

}  // namespace kv
