#pragma once

#include <string>

#include "engine/storage/prefs_database.h"
#include "soak/trial.h"

namespace kv::Soak {

// Each spoils its argument in one way, chosen at random, and logs which.

/// Cut short, overwritten in places, or lengthened.
std::string SpoilBytes(Trial& trial, std::string bytes);
/// Mostly it stays JSON, with wrong types, huge numbers, unknown names or indexes out of range inside.
std::string SpoilJson(Trial& trial, const std::string& text);
PrefsDatabase::Value SpoilValue(Trial& trial, const PrefsDatabase::Value& value);

}  // namespace kv::Soak
