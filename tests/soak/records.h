#pragma once

#include <filesystem>

#include "soak/trial.h"

namespace kv::Soak {

// Stored values of the wrong kind, and files that are no files, each under a save with something of everything.

/// Plays that save and launches it once. Once, before those trials.
void PrepareRecords(const std::filesystem::path& folder);

/// One stored key as one of the types that the database holds.
void RunStoredTypes(Trial& trial);
/// One field of one record null, negative or out of range.
void RunFieldValues(Trial& trial);
/// One file that the game reads as a pipe, a device, a folder or a huge file.
void RunSpecialFiles(Trial& trial);

}  // namespace kv::Soak
