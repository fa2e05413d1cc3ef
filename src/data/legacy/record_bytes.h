#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/storage/record.h"

// A record as the bytes of its JSON: how it goes to the cloud and, enciphered, into the save file.

namespace kv::VORLAN {

/// Empty for null.
template <class Record>
std::vector<std::byte> ObjectToByteArray(const Record* record) {
    if (record == nullptr) return {};
    const std::string text = ToJson(*record);
    const auto bytes = std::as_bytes(std::span(text));
    return {bytes.begin(), bytes.end()};
}

/// None for bytes that are not such a record.
template <class Record>
std::optional<Record> FromByteArray(std::span<const std::byte> bytes) {
    try {
        return FromJson<Record>({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace kv::VORLAN
