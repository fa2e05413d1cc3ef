#pragma once

#include <optional>
#include <string_view>

#include "engine/base/app_local.h"
#include "engine/storage/assets.h"

namespace kv {

/// The one record of its type for this run of the application, read from the named asset on first use.
template <class Record>
Record& SharedAsset(std::string_view name) {
    static AppLocal<std::optional<Record>> loaded;
    if (!*loaded) *loaded = Assets::Load<Record>(name);
    return **loaded;
}

}  // namespace kv
