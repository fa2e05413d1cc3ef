#pragma once

#include <string_view>

#include "data/save_data.h"
#include "engine/base/containers.h"

// The lists of the save record, searched by each record's key.

namespace kv::VORLAN {

template <class Record>
std::string_view KeyOf(const Record& record) {
    return record.id;
}

inline std::string_view KeyOf(const ChampionshipData& record) {
    return record.name;
}

inline GameModes KeyOf(const GameModeData& record) {
    return record.gameMode;
}

inline OldVehicleName KeyOf(const std::shared_ptr<VehicleUtility::CarSetup>& record) {
    return record->vehicleName;
}

/// The first record with that key, or null.
template <class List, class Key>
auto* FindRecord(List& records, const Key& key) {
    return FindIf(records, [&key](const auto& record) { return KeyOf(record) == key; });
}

template <class List>
void AddIfMissing(List& records, typename List::value_type record) {
    if (!FindRecord(records, KeyOf(record))) records.push_back(std::move(record));
}

}  // namespace kv::VORLAN
