#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace kv {

/// The file behind `Prefs`. Every operation throws `std::runtime_error` when it fails.
class PrefsDatabase {
public:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Claims the folder for this process.
    explicit PrefsDatabase(const std::filesystem::path& folder);

    /// Everything stored. A damaged file is moved aside, and gives what could still be read from it.
    Values Load();
    /// The file was moved aside, so what `Load` gave is not stored any more.
    bool WasDamaged() const { return damaged; }

    /// Stores the `changed` keys of `values`, and deletes those that it lacks: all of them or none.
    void Store(const Values& values, const Keys& changed);

private:
    /// An exclusive lock that the system drops when the process ends, however it ends.
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor = -1;
    };

    struct Close {
        void operator()(sqlite3* connection) const;
    };

    void Connect();
    void ReadRows(Values& values);
    void WriteRows(const Values& values, const Keys& changed);
    void MoveAside();

    std::filesystem::path file;
    FolderLock lock;
    std::unique_ptr<sqlite3, Close> connection;
    bool damaged = false;
};

}  // namespace kv
