#pragma once

#include <string>

#include "engine/storage/prefs.h"

namespace kv {

/// What the player reads when progress could not be written: the reason, what to do about it, and the folder.
/// `closing`: the game is about to close, and will not try again.
std::string WriteFailureText(const Prefs::WriteFailure& failure, bool closing = false);

/// What the player lost when the saved game was found damaged, in the player's words; empty when nothing was lost.
std::string LostRecordsText(const PrefsDatabase::Salvage& damage);

}  // namespace kv
