#include "engine/storage/prefs_database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/base/log.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 250;
constexpr std::int64_t kFirstRow = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLastRow = std::numeric_limits<std::int64_t>::max();

struct SqlError : std::runtime_error {
    explicit SqlError(sqlite3* connection)
        : std::runtime_error(sqlite3_errmsg(connection)),
          code(sqlite3_errcode(connection) & 0xff),
          systemError(connection ? sqlite3_system_errno(connection) : 0) {}

    SqlError(const std::string& problem, int problemCode) : std::runtime_error(problem), code(problemCode) {}

    /// The file was read, and is not ours or not whole. Any other failure says nothing about its content.
    bool MeansDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

    WriteProblem Problem() const {
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return WriteProblem::Locked;
        if (code == SQLITE_FULL) return WriteProblem::Full;
        if (code == SQLITE_READONLY || code == SQLITE_PERM) return WriteProblem::ReadOnly;
        if (code == SQLITE_CANTOPEN || code == SQLITE_IOERR) return ProblemOfSystemError(systemError);
        return WriteProblem::Other;
    }

    static WriteProblem ProblemOfSystemError(int error) {
        if (error == EACCES || error == EPERM || error == EROFS) return WriteProblem::ReadOnly;
        if (error == ENOSPC || error == EFBIG || error == EDQUOT) return WriteProblem::Full;
        return WriteProblem::Other;
    }

    int code;             ///< The primary result code.
    int systemError = 0;  ///< The `errno` of the failed system call, when one failed.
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

    /// Steps, and tells whether a damaged part of the file stood in the way in place of throwing.
    std::optional<bool> StepPastDamage() {
        try {
            return Step();
        } catch (const SqlError& error) {
            if (!error.MeansDamage()) throw;
            return std::nullopt;
        }
    }

    std::string Text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle, column))) : "";
    }

    std::int64_t Integer(int column) { return sqlite3_column_int64(handle, column); }

    /// A null reads as an empty text, so that a record stored as one is seen to be damaged and not taken as absent.
    std::optional<PrefsDatabase::Value> Value(int column) {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_NULL: return std::string();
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

std::string SystemError(int error) {
    return std::strerror(error);
}

/// Absolute, and with links resolved, so that the lock and the file name one place however the folder was named.
fs::path RealFolder(const fs::path& folder) {
    // A folder that cannot be made is reported when the first write fails.
    std::error_code error;
    fs::create_directories(folder, error);
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
        throw std::runtime_error(fmt::format(
            "{} is a file, and the game keeps its progress in a folder. Give it a folder.", folder.string()));
    }
    fs::path real = fs::weakly_canonical(fs::absolute(folder, error), error);
    return error ? fs::absolute(folder).lexically_normal() : real;
}

/// Zero, or the `errno` of what failed.
int CopyDurably(const fs::path& from, const fs::path& to) {
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return errno;
    const int target = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    int failure = target < 0 ? errno : 0;
    std::array<char, 65536> block{};
    while (failure == 0) {
        const ssize_t count = read(source, block.data(), block.size());
        if (count <= 0) {
            failure = count < 0 ? errno : 0;
            break;
        }
        // A short write without an error is a disk that filled up on the way.
        errno = ENOSPC;
        if (write(target, block.data(), static_cast<std::size_t>(count)) != count) failure = errno;
    }
    if (failure == 0 && fsync(target) != 0) failure = errno;
    close(source);
    if (target >= 0) close(target);
    if (failure != 0 && target >= 0) unlink(to.c_str());
    return failure;
}

void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// Whether the device, or the room that this process may fill, is too small for the write. The library does not
/// always tell a full disk from another failure of the same write.
bool OutOfRoom(const fs::path& file, const PrefsDatabase::Values& values, const PrefsDatabase::Keys& changed) {
    std::error_code ignored;
    const std::uintmax_t size = fs::file_size(file, ignored);
    // The journal may hold as much again as the file.
    std::uintmax_t needed = 2 * (size == static_cast<std::uintmax_t>(-1) ? 0 : size);
    for (const std::string& key : changed) {
        const auto entry = values.find(key);
        const auto* text = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
        needed += key.size() + (text ? text->size() : sizeof(double));
    }
    struct statvfs device {};
    if (statvfs(file.parent_path().c_str(), &device) == 0 && device.f_bavail * device.f_frsize < needed) return true;
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed;
}

/// A line for the player about a file that cannot be read at start-up.
std::string CannotRead(const fs::path& file, const SqlError& error) {
    switch (error.Problem()) {
        case WriteProblem::Locked:
            return fmt::format(
                "{} is in use by another program, so the game cannot read its progress. Close that "
                "program and start the game again.",
                file.string());
        case WriteProblem::ReadOnly:
            return fmt::format(
                "{} may not be opened ({}). Make sure that the file and its folder may be read and "
                "written, and start the game again.",
                file.string(), error.what());
        default:
            return fmt::format("{} cannot be read ({}). Nothing has been changed; start the game again.", file.string(),
                               error.what());
    }
}

/// A line for the player about a damaged file that could not be repaired. It has not been changed.
std::string CannotRepair(const fs::path& file, WriteProblem problem, const std::string& reason) {
    const fs::path folder = file.parent_path();
    switch (problem) {
        case WriteProblem::ReadOnly:
            return fmt::format(
                "{} is damaged, and the game cannot repair it, since {} may not be written ({}). Make "
                "the folder writable and start the game again; the file has not been changed.",
                file.string(), folder.string(), reason);
        case WriteProblem::Full:
            return fmt::format(
                "{} is damaged, and there is no room on the device to repair it ({}). Free some space "
                "and start the game again; the file has not been changed.",
                file.string(), reason);
        case WriteProblem::Locked:
            return fmt::format(
                "{} is damaged, and another program holds it, so the game cannot repair it. Close that "
                "program and start the game again; the file has not been changed.",
                file.string());
        case WriteProblem::Other: break;
    }
    return fmt::format("{} is damaged, and the game could not repair it ({}). The file has not been changed.",
                       file.string(), reason);
}

/// A row of the table, by its position.
struct Row {
    std::int64_t id = 0;
    std::string key;
};

/// Whether rows can be read from position `from` on.
bool ReadableFrom(sqlite3* database, std::int64_t from) {
    Statement seek(database, "SELECT rowid FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid LIMIT 1");
    seek.Bind(1, from);
    return seek.StepPastDamage().has_value();
}

/// The first position after `from` at which reading works again, when there is one. Reading works from every
/// position after the end of a damaged stretch, and from none inside it: each seek only visits the pages on the way
/// to its position.
std::optional<std::int64_t> PastDamage(sqlite3* database, std::int64_t from) {
    std::int64_t failing = from;
    std::int64_t working = from;
    const auto room = static_cast<std::uint64_t>(kLastRow) - static_cast<std::uint64_t>(from);
    for (int doubling = 0;; ++doubling) {
        const std::uint64_t step = doubling < 64 ? std::uint64_t{1} << doubling : room;
        working = step >= room ? kLastRow : static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + step);
        if (ReadableFrom(database, working)) break;
        if (working == kLastRow) return std::nullopt;
        failing = working;
    }
    while (static_cast<std::uint64_t>(working) - static_cast<std::uint64_t>(failing) > 1) {
        const std::uint64_t half = (static_cast<std::uint64_t>(working) - static_cast<std::uint64_t>(failing)) / 2;
        const auto middle = static_cast<std::int64_t>(static_cast<std::uint64_t>(failing) + half);
        (ReadableFrom(database, middle) ? working : failing) = middle;
    }
    return working;
}

/// Every row that can be reached in the table, in the order of their positions. True when nothing stood in the way.
bool WalkTable(sqlite3* database, std::vector<Row>& rows) {
    bool whole = true;
    for (std::optional<std::int64_t> from = kFirstRow; from;) {
        Statement walk(database, "SELECT rowid, key FROM prefs NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid");
        walk.Bind(1, *from);
        std::optional<bool> more;
        while ((more = walk.StepPastDamage()).value_or(false)) {
            rows.push_back({walk.Integer(0), walk.Text(1)});
            if (rows.back().id == kLastRow) return whole;
            from = rows.back().id + 1;
        }
        if (more) return whole;
        whole = false;
        from = PastDamage(database, *from);
    }
    return whole;
}

/// The keys that the table's index names, from both ends. True when it named all.
bool WalkIndex(sqlite3* database, PrefsDatabase::Keys& keys) {
    for (const char* order : {"", " DESC"}) {
        const std::string sql =
            fmt::format("SELECT key FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key{}", order);
        try {
            Statement walk(database, sql.c_str());
            std::optional<bool> more;
            while ((more = walk.StepPastDamage()).value_or(false)) keys.insert(walk.Text(0));
            if (more) return true;
        } catch (const SqlError& error) {
            if (!error.MeansDamage()) throw;
        }
    }
    return false;
}

/// The value of one row, when it can be read; none also for a NULL.
template <class Position>
std::optional<PrefsDatabase::Value> ReadValue(sqlite3* database, const char* sql, const Position& position,
                                              bool& read) {
    Statement lookup(database, sql);
    lookup.Bind(1, position);
    const std::optional<bool> found = lookup.StepPastDamage();
    read = found.has_value();
    return found.value_or(false) ? lookup.Value(0) : std::nullopt;
}

void WriteRows(sqlite3* database, const PrefsDatabase::Values& values, const PrefsDatabase::Keys& changed) {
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

}  // namespace

PrefsDatabase::FolderLock::FolderLock(const fs::path& folder) {
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error(fmt::format(
            "Another copy of the game is already using {}. Close it, and start this one again.", folder.string()));
    }
}

PrefsDatabase::FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

void PrefsDatabase::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PrefsDatabase::PrefsDatabase(const fs::path& folder)
    : folder(RealFolder(folder)), file(this->folder / "prefs.db"), lock(this->folder) {}

PrefsDatabase::Connection PrefsDatabase::Connect(const fs::path& path) {
    // The path is absolute, so it is never taken for an address either way.
    [[maybe_unused]] static const int addressesOff = sqlite3_config(SQLITE_CONFIG_URI, 0);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(opened);
    if (result != SQLITE_OK) throw SqlError(opened);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    return connection;
}

PrefsDatabase::Values PrefsDatabase::Load() {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) return {};
    if (fs::is_directory(status)) {
        throw std::runtime_error(
            fmt::format("{} is a folder, where the game keeps its progress in a file. Move the "
                        "folder elsewhere or rename it, and start the game again.",
                        file.string()));
    }
    if (!fs::is_regular_file(status)) {
        throw std::runtime_error(
            fmt::format("{} is not a regular file, so it cannot hold the game's progress. Move "
                        "it elsewhere or rename it, and start the game again.",
                        file.string()));
    }

    Values values;
    try {
        ReadRows(values);
        return values;
    } catch (const SqlError& failure) {
        if (!failure.MeansDamage()) throw std::runtime_error(CannotRead(file, failure));
        Log::Error("{} is damaged: {}", file.string(), failure.what());
    }
    try {
        Salvage salvage;
        values = SalvageRows(salvage);
        Replace(values, salvage);
        damage = std::move(salvage);
    } catch (const SqlError& failure) {
        throw std::runtime_error(CannotRead(file, failure));
    }
    return values;
}

void PrefsDatabase::Store(const Values& values, const Keys& changed) {
    try {
        if (!connection) connection = Connect(file);
        WriteRows(connection.get(), values, changed);
    } catch (const SqlError& failure) {
        // Closing rolls back, and the next attempt sees the folder as it is by then.
        connection.reset();
        WriteProblem problem = failure.Problem();
        if (problem == WriteProblem::Other && failure.code == SQLITE_IOERR && OutOfRoom(file, values, changed)) {
            problem = WriteProblem::Full;
        }
        throw WriteError(failure.what(), problem);
    }
}

void PrefsDatabase::ReadRows(Values& values) {
    if (!connection) connection = Connect(file);
    // A first run that was stopped before its first write leaves a database without tables.
    if (!Statement(connection.get(), "SELECT 1 FROM sqlite_master").Step()) return;

    Statement rows(connection.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) {
        if (auto value = rows.Value(1)) values.insert_or_assign(rows.Text(0), std::move(*value));
    }

    // Reading does not touch the index or the free pages, but writes through damaged ones fail or get lost.
    Statement check(connection.get(), "PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw SqlError(check.Text(0), SQLITE_CORRUPT);
}

PrefsDatabase::Values PrefsDatabase::SalvageRows(Salvage& salvage) {
    Values values;
    if (!connection) connection = Connect(file);
    sqlite3* const database = connection.get();

    // The table first, row by row, and then whatever the index names that the table did not give.
    std::vector<Row> rows;
    Keys named;
    try {
        salvage.allNamed = WalkTable(database, rows);
    } catch (const SqlError& error) {
        if (!error.MeansDamage()) throw;
        salvage.allNamed = false;
    }
    Keys read;
    for (const Row& row : rows) {
        named.insert(row.key);
        bool readable = false;
        auto value = ReadValue(database, "SELECT value FROM prefs NOT INDEXED WHERE rowid = ?1", row.id, readable);
        if (!readable) continue;
        read.insert(row.key);
        value ? void(values.insert_or_assign(row.key, std::move(*value))) : void(values.erase(row.key));
    }
    if (WalkIndex(database, named)) salvage.allNamed = true;
    for (const std::string& key : named) {
        if (read.contains(key)) continue;
        bool readable = false;
        if (auto value = ReadValue(database, "SELECT value FROM prefs WHERE key = ?1", key, readable)) {
            values.insert_or_assign(key, std::move(*value));
        }
        if (!readable) salvage.lost.insert(key);
    }
    return values;
}

void PrefsDatabase::Replace(const Values& values, Salvage& salvage) {
    connection.reset();

    // The damaged file is copied, not moved, so that a crash on the way leaves it where the next start finds it.
    fs::path aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    if (const int error = CopyDurably(file, aside)) {
        throw std::runtime_error(CannotRepair(file, SqlError::ProblemOfSystemError(error), SystemError(error)));
    }

    const fs::path draft = file.string() + ".new";
    std::error_code ignored;
    fs::remove(draft, ignored);
    fs::remove(draft.string() + "-journal", ignored);
    try {
        Keys all;
        for (const auto& entry : values) all.insert(entry.first);
        WriteRows(Connect(draft).get(), values, all);
    } catch (const SqlError& failure) {
        fs::remove(draft, ignored);
        fs::remove(aside, ignored);
        throw std::runtime_error(CannotRepair(file, failure.Problem(), failure.what()));
    }

    // A journal left beside the damaged file belongs to it, and would be played into the new one.
    const fs::path journal = file.string() + "-journal";
    if (fs::exists(journal, ignored)) fs::rename(journal, aside.string() + "-journal", ignored);
    std::error_code error;
    fs::rename(draft, file, error);
    if (error) {
        fs::remove(draft, ignored);
        fs::remove(aside, ignored);
        throw std::runtime_error(CannotRepair(file, SqlError::ProblemOfSystemError(error.value()), error.message()));
    }
    SyncFolder(folder);

    salvage.keptAs = aside;
    Log::Warning("{} was damaged: kept as {}; {} keys could be read and are stored again, {} could not{}",
                 file.string(), aside.string(), values.size(), salvage.lost.size(),
                 salvage.allNamed ? "" : ", and parts of the file could not be read at all");
}

}  // namespace kv
