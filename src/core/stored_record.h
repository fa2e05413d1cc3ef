#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/storage/prefs.h"
#include "engine/storage/record.h"

namespace kv {

/// Logs the problem and copies the text under `key` to "<key>.damaged", so that the next save does not destroy it.
/// A different text kept there earlier stays too, and this one goes to "<key>.damaged.2" and so on.
void KeepDamagedText(std::string_view key, std::string_view problem);

/// The JSON record under a preference key. None when there is no text, or when the text does not parse: that one is
/// kept by `KeepDamagedText`, and the caller goes on with the record's defaults.
template <class Record>
std::optional<Record> LoadStoredRecord(std::string_view key, Record defaults = Record()) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<Record>(text, std::move(defaults));
    } catch (const JsonError& error) {
        KeepDamagedText(key, error.what());
        return std::nullopt;
    }
}

}  // namespace kv
