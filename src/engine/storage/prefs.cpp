#include "engine/storage/prefs.h"

#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/log.h"
#include "engine/storage/prefs_database.h"
#include "engine/time/time.h"

namespace kv::Prefs {
namespace {

constexpr double kRetrySeconds = 2.0;
/// Texts at least this long keep their memory across writes: the copy for the writer is made into the memory of an
/// earlier copy of the same key, rather than into memory that the system has to hand over page by page again.
constexpr std::size_t kKeptCapacity = 64 * 1024;

/// Memory of long texts that have been written, one for each key, for the next copy of that key.
class Spares {
public:
    /// Empty, with room when there is some.
    std::string Take(std::string_view key) {
        const std::scoped_lock hold(mutex);
        const auto entry = texts.find(key);
        if (entry == texts.end()) return {};
        std::string text = std::move(entry->second);
        texts.erase(entry);
        return text;
    }

    /// Keeps the memory of a long text, unless as much is kept for the key already.
    void Keep(const std::string& key, PrefsDatabase::Value&& value) {
        auto* text = std::get_if<std::string>(&value);
        if (text == nullptr || text->capacity() < kKeptCapacity) return;
        const std::scoped_lock hold(mutex);
        const auto [entry, added] = texts.try_emplace(key);
        if (added || entry->second.capacity() < text->capacity()) entry->second.swap(*text);
    }

    /// A copy of `value` for the writer.
    PrefsDatabase::Value Copy(std::string_view key, const PrefsDatabase::Value& value) {
        const auto* text = std::get_if<std::string>(&value);
        if (text == nullptr || text->size() < kKeptCapacity) return value;
        std::string copy = Take(key);
        copy.assign(*text);
        return copy;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> texts;
};

/// Changed keys with their new values; a changed key without a value is deleted.
struct Batch {
    PrefsDatabase::Values values;
    PrefsDatabase::Keys changed;

    void TakeNewer(Batch&& newer, Spares& spares) {
        for (const std::string& key : newer.changed) {
            if (const auto entry = values.find(key); entry != values.end()) {
                spares.Keep(key, std::move(entry->second));
                values.erase(entry);
            }
        }
        changed.merge(newer.changed);
        values.merge(newer.values);
    }

    void TakeOlder(Batch&& older) {
        for (const std::string& key : older.changed) {
            if (!changed.insert(key).second) continue;
            if (const auto entry = older.values.find(key); entry != older.values.end()) {
                values.insert_or_assign(key, std::move(entry->second));
            }
        }
    }
};

/// Writes the file on a thread of its own, so that a long text never holds a frame up. Each batch goes in one
/// transaction, or in one with the batches that follow it, so the file always holds the state after some frame.
class Writer {
public:
    Writer(PrefsDatabase& file, Spares& spares) : database(file), spares(spares), thread([this] { Run(); }) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// What has been started is written first.
    ~Writer() {
        {
            const std::scoped_lock hold(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    /// Keeps `batch` for the next write.
    void Add(Batch&& batch) {
        const std::scoped_lock hold(mutex);
        queued.TakeNewer(std::move(batch), spares);
    }

    /// Writes what is kept, unless it is being written already.
    void Start() {
        {
            const std::scoped_lock hold(mutex);
            started = !queued.changed.empty();
            // Most frames store nothing, and waking the thread to find so costs the frame a call into the kernel.
            if (!started) return;
        }
        wake.notify_all();
    }

    /// Until what has been started is written, or has failed.
    void Wait() {
        std::unique_lock hold(mutex);
        idle.wait(hold, [this] { return !busy && !started; });
    }

    /// Whether some of what was added is not written yet.
    bool HasQueued() {
        const std::scoped_lock hold(mutex);
        return busy || !queued.changed.empty();
    }

    /// The outcome of the last write that ended since the last call: empty when it succeeded.
    std::optional<std::optional<PrefsDatabase::WriteError>> TakeOutcome() {
        const std::scoped_lock hold(mutex);
        return std::exchange(outcome, std::nullopt);
    }

private:
    void Run() {
        std::unique_lock hold(mutex);
        for (;;) {
            wake.wait(hold, [this] { return stopping || started; });
            if (!started) return;
            Batch batch = std::exchange(queued, {});
            started = false;
            busy = true;
            hold.unlock();

            std::optional<PrefsDatabase::WriteError> failure;
            try {
                database.Store(batch.values, batch.changed);
            } catch (const PrefsDatabase::WriteError& error) {
                failure = error;
            } catch (const std::runtime_error& error) {
                failure.emplace(error.what(), WriteProblem::Other);
            }

            if (failure) {
                hold.lock();
                queued.TakeOlder(std::move(batch));
            } else {
                for (auto& [key, value] : batch.values) spares.Keep(key, std::move(value));
                hold.lock();
            }
            outcome = std::move(failure);
            busy = false;
            idle.notify_all();
        }
    }

    PrefsDatabase& database;
    Spares& spares;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    Batch queued;
    bool started = false;
    bool busy = false;
    bool stopping = false;
    std::optional<std::optional<PrefsDatabase::WriteError>> outcome;
    std::thread thread;  ///< Last, so that it starts when the rest is ready.
};

struct Store {
    PrefsDatabase::Values values;
    PrefsDatabase::Keys changed;
    std::optional<PrefsDatabase> database;
    Spares spares;                  ///< Before the writer, which hands memory back to it until it ends.
    std::optional<Writer> writer;   ///< After the file, which it uses until it ends.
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

Batch TakeChanged() {
    Batch batch;
    for (const std::string& key : store->changed) {
        if (const auto entry = store->values.find(key); entry != store->values.end()) {
            batch.values.emplace(key, store->spares.Copy(key, entry->second));
        }
    }
    batch.changed = std::exchange(store->changed, {});
    return batch;
}

/// Of the writes that have ended since the last look.
void NoteOutcome() {
    auto outcome = store->writer->TakeOutcome();
    if (!outcome) return;
    if (!*outcome) {
        store->retryAt.reset();
        store->failing.reset();
        return;
    }

    store->retryAt = Time::PreciseRealNow() + kRetrySeconds;
    const PrefsDatabase::WriteError& error = **outcome;
    const bool sameAsTold = store->failing && store->failing->problem == error.problem && store->toldOfAll;
    store->failing = WriteFailure{.problem = error.problem, .detail = error.what(), .file = store->database->File()};
    if (sameAsTold) return;
    store->toldOfAll = true;
    Log::Error("progress could not be saved to {}: {}", store->failing->file.string(), error.what());
    OnWriteFailed.Raise(*store->failing);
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

std::string ExchangeString(std::string_view key, std::string value) {
    const auto entry = store->values.find(key);
    auto* text = entry == store->values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    if (text == nullptr) {
        Set(key, std::move(value));
        return {};
    }
    if (*text == value) return value;
    text->swap(value);
    store->changed.emplace(key);
    store->toldOfAll = false;
    return value;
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
    store->writer.emplace(*store->database, store->spares);
}

const std::optional<PrefsDatabase::Salvage>& Damage() {
    static const std::optional<PrefsDatabase::Salvage> none;
    return store->database ? store->database->Damage() : none;
}

std::optional<WriteFailure> Unsaved() {
    if (!store->writer || (store->changed.empty() && !store->writer->HasQueued())) return std::nullopt;
    return store->failing;
}

void Commit(bool urgent) {
    if (!store->writer) return;
    NoteOutcome();
    if (!store->changed.empty()) store->writer->Add(TakeChanged());
    if (!store->retryAt || urgent || Time::PreciseRealNow() >= *store->retryAt) store->writer->Start();
    if (!urgent) return;
    store->writer->Wait();
    NoteOutcome();
}

}  // namespace kv::Prefs
