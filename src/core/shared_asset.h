#pragma once

#include <optional>
#include <string_view>

#include "engine/base/app_local.h"
#include "engine/storage/assets.h"

namespace kv {

namespace detail {

/// Apart from the look-up, so that the look-up, which the simulation makes many times a step, stays small.
template <class Record>
[[gnu::noinline, gnu::cold]] void LoadSharedAsset(std::optional<Record>& record, std::string_view name) {
    record = Assets::Load<Record>(name);
}

}  // namespace detail

/// The one record of its type for this run of the application, read from the named asset on first use.
template <class Record>
Record& SharedAsset(std::string_view name) {
    static AppLocal<std::optional<Record>> loaded;
    std::optional<Record>& record = *loaded;
    if (!record) [[unlikely]]
        detail::LoadSharedAsset(record, name);
    return *record;
}

}  // namespace kv
