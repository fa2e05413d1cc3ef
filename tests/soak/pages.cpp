#include <sqlite3.h>

#include <numeric>

#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs_database.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "soak/monkey.h"
#include "ui/widgets/dialog.h"

namespace kv::Soak {
namespace {

namespace fs = std::filesystem;
using Values = PrefsDatabase::Values;

constexpr int kFrameRate = 5;
constexpr int kActionsAfterwards = 6;
constexpr std::size_t kPageSizeOffset = 16;  ///< Of the big-endian page size in the file's header.

/// The save whose pages are zeroed, as the library reads it whole.
struct Veteran {
    std::string bytes;
    std::size_t pageSize = 0;
    int pages = 0;
    Values values;
    std::map<std::string, std::int64_t> rows;  ///< Position in the table, by key.
    std::map<std::string, std::string> records;
} veteran;

/// The library's own view of a file, with no code of the game in between.
class Reader {
public:
    explicit Reader(const fs::path& file) { sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { sqlite3_close(database); }

    /// The first value of the query's first column, bound to `position`; none when the library cannot give one.
    template <class Position>
    std::optional<PrefsDatabase::Value> Read(const char* sql, const Position& position) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
        if constexpr (std::is_same_v<Position, std::string>) {
            sqlite3_bind_text(statement, 1, position.data(), static_cast<int>(position.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int64(statement, 1, position);
        }
        std::optional<PrefsDatabase::Value> value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            switch (sqlite3_column_type(statement, 0)) {
                case SQLITE_INTEGER: value = std::int64_t{sqlite3_column_int64(statement, 0)}; break;
                case SQLITE_FLOAT: value = sqlite3_column_double(statement, 0); break;
                case SQLITE_NULL: break;
                default:
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
                    value =
                        std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            }
        }
        sqlite3_finalize(statement);
        return value;
    }

    /// Every key of the veteran that the library can still read, by any of three roads: the index, the table by
    /// the row's position, and a scan of the table.
    Values Readable() const {
        Values readable;
        for (const auto& [key, row] : veteran.rows) {
            auto value = Read("SELECT value FROM prefs WHERE key = ?1", key);
            if (!value) value = Read("SELECT value FROM prefs NOT INDEXED WHERE rowid = ?1", row);
            if (!value) value = Read("SELECT value FROM prefs NOT INDEXED WHERE key = ?1", key);
            if (value) readable.emplace(key, std::move(*value));
        }
        return readable;
    }

    std::map<std::string, std::int64_t> Rows() const {
        std::map<std::string, std::int64_t> rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "SELECT key, rowid FROM prefs", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.emplace(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                         sqlite3_column_int64(statement, 1));
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* database = nullptr;
};

/// Pages in an order that spreads any first few over the whole file, and takes each once.
int PageFor(std::uint64_t seed) {
    const auto pages = static_cast<std::uint64_t>(veteran.pages);
    auto stride = static_cast<std::uint64_t>(static_cast<double>(pages) * 0.618) | 1u;
    while (std::gcd(stride, pages) != 1) ++stride;
    return static_cast<int>((seed - 1) * stride % pages) + 1;
}

std::string Shown(const PrefsDatabase::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

/// The storage gives every value that the library reads, as the library reads it, and nothing else.
void RequireSalvaged(const Values& readable, const fs::path& folder, const std::string& damaged, Trial& trial) {
    PrefsDatabase store(folder);
    const Values salvaged = store.Load();
    for (const auto& [key, value] : readable) {
        const auto kept = salvaged.find(key);
        Require(kept != salvaged.end(), "{} can be read, but was not kept", key);
        Require(kept->second == value, "{} was kept as\n{}\nin place of\n{}", key, Shown(kept->second), Shown(value));
        ++trial.tally[value == veteran.values.at(key) ? "records read and kept intact"
                                                      : "records the library reads with zeros for their end, kept so"];
    }
    for (const auto& [key, value] : salvaged) Require(readable.contains(key), "{} came back from nowhere", key);
    trial.tally["records lost"] += static_cast<int>(veteran.values.size() - readable.size());

    // A page that the file no longer uses, or the end of a long value, is damage that no reader can see.
    if (!store.Damage()) {
        Require(readable.size() == veteran.values.size(), "records were lost, and the file was taken as whole");
        ++trial.tally["pages whose damage the library cannot see"];
        return;
    }
    Require(Files::Read(store.Damage()->keptAs) == damaged, "the damaged file was not kept as it was");
    for (const std::string& key : store.Damage()->lost) {
        Require(!readable.contains(key), "{} is told of as lost, but the library reads it", key);
    }
}

/// Details and cars name each other, so the loss of either is mended in both.
bool DependsOn(std::string_view record, const Values& readable) {
    return record == "PlayerDetailsData" && !readable.contains("PlayerVehiclesData");
}

void RequireRecordsIntact(const Values& readable) {
    for (const auto& [key, text] : LastingRecords()) {
        const auto stored = readable.find(key);
        if (stored == readable.end() || stored->second != veteran.values.at(key) || DependsOn(key, readable)) continue;
        Require(text == veteran.records.at(key), "{} was read intact, and changed from\n{}\nto\n{}", key,
                veteran.records.at(key), text);
    }
}

}  // namespace

void PreparePages(const fs::path& folder) {
    PrepareDamage(folder);
    {
        Playthrough game({.dataFolder = folder, .fps = kFrameRate});
        game.Until(Phase::garage);
        veteran.records = LastingRecords();
        game.Quit();
    }
    const fs::path file = folder / "prefs.db";
    veteran.bytes = Files::Read(file).value();
    veteran.pageSize = static_cast<std::size_t>(static_cast<unsigned char>(veteran.bytes.at(kPageSizeOffset))) << 8 |
                       static_cast<unsigned char>(veteran.bytes.at(kPageSizeOffset + 1));
    veteran.pages = static_cast<int>(veteran.bytes.size() / veteran.pageSize);
    veteran.rows = Reader(file).Rows();
    veteran.values = PrefsDatabase(folder).Load();
    fmt::print("pages: a save of {} pages of {} bytes, {} keys\n", veteran.pages, veteran.pageSize,
               veteran.values.size());
}

int VeteranPages() {
    return veteran.pages;
}

void RunPage(Trial& trial) {
    const int page = PageFor(trial.seed);
    Log::Info("zeroing page {} of {}", page, veteran.pages);
    std::string damaged = veteran.bytes;
    std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>((page - 1) * veteran.pageSize), veteran.pageSize, '\0');
    const fs::path file = trial.folder / "prefs.db";
    Require(Files::Replace(file, damaged), "cannot write");
    ++trial.tally["pages zeroed"];

    const Values readable = Reader(file).Readable();
    Log::Info("the library reads {} of {} keys", readable.size(), veteran.values.size());
    RequireSalvaged(readable, trial.folder, damaged, trial);
    if (readable.size() == veteran.values.size()) ++trial.tally["pages that cost no record"];
    if (readable.empty()) ++trial.tally["pages that left nothing readable"];

    // The game itself: it says what was lost, keeps what was read, and plays on.
    Require(Files::Replace(file, damaged), "cannot write");
    for (const auto& entry : fs::directory_iterator(trial.folder)) {
        if (entry.path().filename() != "prefs.db" && entry.path().filename() != "log.txt") fs::remove(entry.path());
    }
    Monkey monkey(trial, {.dataFolder = trial.folder, .seed = trial.seed, .fps = kFrameRate});
    const InfoMessage& notice = *GameManager::Access->info;
    const bool lost = readable.size() < veteran.values.size();
    const bool toldOfLoss = notice.Animation->IsOpen() && notice.Header->GetText() == "Saved game damaged";
    // The library's own zeros are damage that no reader can see; the records that hold them are told of by the
    // game as damaged records, not as lost ones.
    if (lost)
        Require(toldOfLoss, "{} of {} records were lost, and the player was not told",
                veteran.values.size() - readable.size(), veteran.values.size());
    trial.tally[toldOfLoss ? "pages told of in the window" : "pages with nothing to tell"] += 1;
    RequireRecordsIntact(readable);

    monkey.errorsExpected = true;
    for (int action = 0; action < kActionsAfterwards; ++action) monkey.Act();
    monkey.GoHome();
    monkey.Restart();
}

}  // namespace kv::Soak
