#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/event.h"

/// The preference store: texts, integers and floats under keys, kept in `prefs.db`.
///
/// Reads and writes go to memory. All that one frame writes reaches the disk as one transaction at the frame's end,
/// so a crash leaves the state before that frame or after it. A value of another type reads as absent.
namespace kv::Prefs {

bool Has(std::string_view key);
/// What is stored under the key, whatever its type: a number as its decimal text, and an empty text when absent.
std::string GetAsText(std::string_view key);
/// "a text", "a whole number" or "a number"; empty when absent.
std::string_view TypeOf(std::string_view key);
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

/// Writes what has changed. After a failure it waits a moment before it tries again, unless `urgent`.
void Commit(bool urgent = false);

}  // namespace kv::Prefs
