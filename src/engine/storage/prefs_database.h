#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace kv {

/// Why a write failed, as far as the player can do something about it.
enum class WriteProblem {
    ReadOnly,  ///< The folder or the file may not be written.
    Locked,    ///< Another program holds the file.
    Full,      ///< No room left on the device.
    Other,
};

/// The file behind `Prefs`. Every operation throws `std::runtime_error` when it fails; at start-up with a line for
/// the player that names the file, says what is wrong and what to do.
class PrefsDatabase {
public:
    using Value = std::variant<std::string, std::int64_t, double>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// A write that failed.
    class WriteError : public std::runtime_error {
    public:
        WriteError(const std::string& what, WriteProblem why) : std::runtime_error(what), problem(why) {}
        WriteProblem problem;
    };

    /// What `Load` made of a damaged file.
    struct Salvage {
        std::filesystem::path keptAs;  ///< The damaged file, byte for byte.
        Keys lost;                     ///< Named by the file, but their values could not be read.
        bool allNamed = true;          ///< False when parts of the file could not be read at all.
    };

    /// Claims the folder for this process.
    explicit PrefsDatabase(const std::filesystem::path& folder);

    /// Everything stored. A damaged file is kept aside, and what could still be read of it, key by key, is stored
    /// in a new file.
    Values Load();
    /// Set when `Load` found the file damaged.
    const std::optional<Salvage>& Damage() const { return damage; }
    bool WasDamaged() const { return damage.has_value(); }

    /// Stores the `changed` keys of `values`, and deletes those that it lacks: all of them or none. Throws
    /// `WriteError`.
    void Store(const Values& values, const Keys& changed);

    /// The file, by its real path.
    const std::filesystem::path& File() const { return file; }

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
    using Connection = std::unique_ptr<sqlite3, Close>;

    static Connection Connect(const std::filesystem::path& path);
    void ReadRows(Values& values);
    Values SalvageRows(Salvage& salvage);
    void Replace(const Values& values, Salvage& salvage);

    std::filesystem::path folder;  ///< Absolute, with no link in it.
    std::filesystem::path file;
    FolderLock lock;
    Connection connection;
    std::optional<Salvage> damage;
};

}  // namespace kv
