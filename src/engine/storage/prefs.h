#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/storage/prefs_database.h"

/// The preference store: texts, integers and floats under keys, kept in `prefs.db`.
///
/// Reads and writes go to memory. All that one frame writes reaches the disk as one transaction after the frame's
/// end, so a crash leaves the state after some frame. A value of another type reads as absent. The disk is written
/// on a thread of its own; the application waits for it when it pauses and when it ends.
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
/// As `SetString`, and gives back a text whose memory the caller may fill again for the next write of the key, so
/// that a long text that is written often is not allocated afresh each time. Its content is unspecified.
std::string ExchangeString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();

/// A write that failed, and why.
struct WriteFailure {
    WriteProblem problem = WriteProblem::Other;
    std::string detail;  ///< In the storage's own words, for the log.
    std::filesystem::path file;
};

/// Raised when writing begins to fail, when the reason changes, and when a write fails again after something new
/// was set since the last time. What was not written is kept, and tried again.
inline Event<const WriteFailure&> OnWriteFailed;

/// What was lost, when `Open` found the stored file damaged.
const std::optional<PrefsDatabase::Salvage>& Damage();

/// Why some of what was set is not on disk; none when all of it is, or when the store lives in memory alone.
std::optional<WriteFailure> Unsaved();

// Driven by the application. Without `Open` the store lives in memory alone.

/// A damaged file is kept aside, and what could still be read of it is stored again. Throws `std::runtime_error`
/// with a line for the player when another copy of the game is using the folder, or when the stored file cannot be
/// read or repaired.
void Open(const std::filesystem::path& folder);

/// Starts writing what has changed. After a failure it waits a moment before it tries again, unless `urgent`, which
/// also waits until the write has ended.
void Commit(bool urgent = false);

}  // namespace kv::Prefs
