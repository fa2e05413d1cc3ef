#pragma once

#include <map>
#include <optional>

#include "data/enums.h"
#include "engine/storage/record.h"

namespace kv {

/// A map that is stored as an object whose members are named after the keys.
template <class Key, class Value>
struct EnumMap : std::map<Key, Value> {
    using std::map<Key, Value>::map;

    /// The default value for a key that has none.
    Value ValueOf(Key key) const {
        const auto entry = this->find(key);
        return entry == this->end() ? Value() : entry->second;
    }

    void Fields(RecordIo& io) {
        if (!io.IsReading()) {
            for (auto& [key, value] : *this) io(EnumName(key), value);
            return;
        }
        for (const EnumMember& member : EnumMembers<Key>()) {
            std::optional<Value> value;
            io.NotNull(member.name, value);
            if (value) (*this)[static_cast<Key>(member.value)] = std::move(*value);
        }
    }
};

/// Raw physical values, or points on the rating scale of 0 to 1000.
using DriveEffects = EnumMap<Enums::DriveEffect, int>;
using VehicleRatings = EnumMap<Enums::VehicleRating, int>;

}  // namespace kv
