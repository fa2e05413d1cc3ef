#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/base/app_local.h"

namespace kv {

/// Values of any type under text keys, for one run of the application.
class VariableStorage {
public:
    static void Set(const std::string& key, std::any value) { (*dict)[key] = std::move(value); }

    /// None for an empty value. Throws `std::out_of_range` for a key that was never set, and `std::bad_any_cast`
    /// for a value of another type.
    template <class T>
    static std::optional<T> Get(const std::string& key) {
        const std::any& value = dict->at(key);
        if (!value.has_value()) return std::nullopt;
        return std::any_cast<T>(value);
    }

private:
    static inline AppLocal<std::map<std::string, std::any>> dict;
};

}  // namespace kv
