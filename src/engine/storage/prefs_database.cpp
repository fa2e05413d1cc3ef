#include "engine/storage/prefs_database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "engine/base/log.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 250;

struct SqlError : std::runtime_error {
    explicit SqlError(sqlite3* connection)
        : std::runtime_error(sqlite3_errmsg(connection)), code(sqlite3_errcode(connection)) {}

    SqlError(const std::string& problem, int problemCode) : std::runtime_error(problem), code(problemCode) {}

    /// The file was read, and is not ours or not whole. Any other failure says nothing about its content.
    bool MeansDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

    int code;
};

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : owner(connection) {
        Check(sqlite3_prepare_v2(owner, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    void Bind(int index, const std::string& text) {
        Check(sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Bind(int index, std::int64_t number) { Check(sqlite3_bind_int64(handle, index, number)); }
    void Bind(int index, double number) { Check(sqlite3_bind_double(handle, index, number)); }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(handle);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(owner);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle, column))) : "";
    }

    PrefsDatabase::Value Value(int column) {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(handle, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(handle, column);
            default: return Text(column);
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw SqlError(owner);
    }

    sqlite3* owner;
    sqlite3_stmt* handle = nullptr;
};

}  // namespace

PrefsDatabase::FolderLock::FolderLock(const fs::path& folder) {
    // A folder that cannot be made is reported when the first write fails.
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format("another copy of the game is already using {}", folder.string()));
    }
}

PrefsDatabase::FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

void PrefsDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PrefsDatabase::PrefsDatabase(const fs::path& folder) : file(folder / "prefs.db"), lock(folder) {}

PrefsDatabase::Values PrefsDatabase::Load() {
    Values values;
    if (!fs::exists(file)) return values;
    try {
        ReadRows(values);
    } catch (const SqlError& error) {
        if (!error.MeansDamage()) {
            throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), error.what()));
        }
        Log::Error("{} is damaged: {}", file.string(), error.what());
        MoveAside();
    }
    return values;
}

void PrefsDatabase::Store(const Values& values, const Keys& changed) {
    try {
        WriteRows(values, changed);
    } catch (const SqlError&) {
        // Closing rolls back, and the next attempt sees the folder as it is by then.
        connection.reset();
        throw;
    }
}

void PrefsDatabase::Connect() {
    if (connection) return;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    if (result != SQLITE_OK) throw SqlError(opened);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
}

void PrefsDatabase::ReadRows(Values& values) {
    Connect();
    // A first run that was stopped before its first write leaves a database without tables.
    if (!Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step()) return;

    // A null reads as an empty text, so that a record stored as one is seen to be damaged and not taken as absent.
    Statement rows(connection.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) values.insert_or_assign(rows.Text(0), rows.Value(1));

    // Reading does not touch the index or the free pages, but writes through damaged ones fail or get lost.
    Statement check(connection.get(), "PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw SqlError(check.Text(0), SQLITE_CORRUPT);
}

void PrefsDatabase::WriteRows(const Values& values, const Keys& changed) {
    Connect();
    sqlite3* const database = connection.get();
    Statement(database, "BEGIN IMMEDIATE").Step();
    Statement(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Step();
    for (const std::string& key : changed) {
        const auto entry = values.find(key);
        const bool kept = entry != values.end();
        Statement write(database, kept ? "REPLACE INTO prefs VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
        write.Bind(1, key);
        if (kept) std::visit([&write](const auto& value) { write.Bind(2, value); }, entry->second);
        write.Step();
    }
    Statement(database, "COMMIT").Step();
}

void PrefsDatabase::MoveAside() {
    connection.reset();
    fs::path aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    fs::rename(file, aside);
    damaged = true;
}

}  // namespace kv
