#include "engine/storage/prefs.h"

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/storage/prefs_database.h"
#include "engine/time/time.h"

namespace kv::Prefs {
namespace {

constexpr double kRetrySeconds = 2.0;

struct Store {
    PrefsDatabase::Values values;
    PrefsDatabase::Keys changed;
    std::optional<PrefsDatabase> database;
    std::optional<double> retryAt;  ///< Real time; set while writing fails.
    std::optional<WriteFailure> failing;
    bool toldOfAll = false;  ///< Nothing was set since the player was told of the failure.
};

AppLocal<Store> store;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = store->values.find(key);
    return entry == store->values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, PrefsDatabase::Value value) {
    const auto [entry, added] = store->values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    store->changed.emplace(key);
    store->toldOfAll = false;
}

}  // namespace

bool Has(std::string_view key) {
    return store->values.contains(key);
}

std::string GetAsText(std::string_view key) {
    const auto entry = store->values.find(key);
    if (entry == store->values.end()) return {};
    return std::visit(
        [](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return value;
            } else {
                return fmt::format("{}", value);
            }
        },
        entry->second);
}

std::string_view TypeOf(std::string_view key) {
    const auto entry = store->values.find(key);
    if (entry == store->values.end()) return {};
    constexpr std::string_view kTypes[] = {"a text", "a whole number", "a number"};
    return kTypes[entry->second.index()];
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const auto* number = Find<std::int64_t>(key);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* number = Find<double>(key);
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void Delete(std::string_view key) {
    if (store->values.erase(std::string(key)) == 0) return;
    store->changed.emplace(key);
    store->toldOfAll = false;
}

void DeleteAll() {
    for (const auto& entry : store->values) store->changed.insert(entry.first);
    store->values.clear();
    store->toldOfAll = false;
}

void Open(const std::filesystem::path& folder) {
    store->values = store->database.emplace(folder).Load();
}

const std::optional<PrefsDatabase::Salvage>& Damage() {
    static const std::optional<PrefsDatabase::Salvage> none;
    return store->database ? store->database->Damage() : none;
}

std::optional<WriteFailure> Unsaved() {
    if (store->changed.empty() || !store->database) return std::nullopt;
    return store->failing;
}

void Commit(bool urgent) {
    if (store->changed.empty() || !store->database) return;
    if (store->retryAt && !urgent && Time::PreciseRealNow() < *store->retryAt) return;
    try {
        store->database->Store(store->values, store->changed);
        store->changed.clear();
        store->retryAt.reset();
        store->failing.reset();
    } catch (const PrefsDatabase::WriteError& error) {
        store->retryAt = Time::PreciseRealNow() + kRetrySeconds;
        const bool sameAsTold = store->failing && store->failing->problem == error.problem && store->toldOfAll;
        store->failing =
            WriteFailure{.problem = error.problem, .detail = error.what(), .file = store->database->File()};
        if (sameAsTold) return;
        store->toldOfAll = true;
        Log::Error("progress could not be saved to {}: {}", store->failing->file.string(), error.what());
        OnWriteFailed.Raise(*store->failing);
    }
}

}  // namespace kv::Prefs
