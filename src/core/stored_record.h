#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/prefs.h"
#include "engine/storage/record.h"
#include "engine/time/date_time.h"

namespace kv {

/// Logs the problem and copies what is stored under `key`, as a text, to "<key>.damaged", so that the next save does
/// not destroy it. A different text kept there earlier stays too, and this one goes to "<key>.damaged.2" and so on.
void KeepDamagedText(std::string_view key, std::string_view problem);

/// The text of the record under `key`. None when the key is absent, and when it holds a number or an empty text
/// (a null reads as one), which is damage: that is kept by `KeepDamagedText`.
std::optional<std::string> StoredRecordText(std::string_view key);

/// Logs each thing that reading the record under `key` mended, and keeps the text as it was by `KeepDamagedText`.
void ReportMended(std::string_view key, const JsonNotes& notes);

/// For a record's check: each stored time that no clock could have written becomes 0, no time, and is noted.
template <class... Times>
void CheckStoredTimes(RecordIo& io, std::initializer_list<std::string_view> names, Times&... times) {
    auto name = names.begin();
    (io.Mend(*name++, times, DateTime::IsStoredTime(times), std::int64_t{0}, "stored time"), ...);
}

/// The JSON record under a preference key. None when there is no text, or when the text cannot stand as a record:
/// that one is kept by `KeepDamagedText`, and the caller goes on with the record's defaults. A member that cannot
/// hold its stored value keeps its default, and a record in a list that cannot stand is left out; each is logged.
template <class Record>
std::optional<Record> LoadStoredRecord(std::string_view key, Record defaults = Record()) {
    const std::optional<std::string> text = StoredRecordText(key);
    if (!text) return std::nullopt;
    JsonNotes notes;
    try {
        Record record = FromJsonMending<Record>(*text, notes, std::move(defaults));
        ReportMended(key, notes);
        return record;
    } catch (const JsonError& error) {
        KeepDamagedText(key, error.what());
        return std::nullopt;
    }
}

}  // namespace kv
