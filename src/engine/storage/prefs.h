#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/event.h"

/// The preference store: texts, integers and floats under keys, kept in `prefs.db`.
///
/// Reads and writes go to memory. All that one frame writes reaches the disk as one transaction after the frame's
/// end, so a crash leaves the state after some frame. A value of another type reads as absent. The disk is written
/// on a thread of its own; the application waits for it when it pauses and when it ends.
namespace kv::Prefs {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();

/// Raised with the reason when writing begins to fail. What was not written is kept, and tried again.
inline Event<const std::string&> OnWriteFailed;

// Driven by the application. Without `Open` the store lives in memory alone.

/// A file that is not a database is moved aside. Throws `std::runtime_error` when another copy of the game is
/// using the folder, or when a stored file cannot be read.
void Open(const std::filesystem::path& folder);

/// Starts writing what has changed. After a failure it waits a moment before it tries again, unless `urgent`, which
/// also waits until the write has ended.
void Commit(bool urgent = false);

}  // namespace kv::Prefs
