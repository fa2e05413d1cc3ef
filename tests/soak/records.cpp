/*
 * Spoils a played save, or a file beside it, launches the game on it, and checks what the log says
 * and that the other records stay as they were. `PrepareRecords` has to run first: it fills the
 * shared `save` with the stored values and with the records that a launch on them holds. Each of
 * the three runs then builds its list of cases, takes one by the trial's seed, writes it into the
 * trial's data folder, and compares what `LaunchOn` brings back with `save.booted`.
 */
#include <sqlite3.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/prefs_database.h"
#include "playtest/playthrough.h"
#include "soak/records.h"
#include "vehicles/input/controller_positions.h"
#include "vehicles/input/custom_controller.h"

// Each trial is one case of a list that the veteran's save gives, and a run of as many trials as there are cases
// tries each once.

namespace kv::Soak {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Values = PrefsDatabase::Values;
using Records = std::map<std::string, std::string>;

constexpr int kFrameRate = 5;
constexpr double kBootSeconds = 120.0;
/// Prime, so that consecutive trials step through every case once, and a short run samples all of the list.
constexpr std::uint64_t kStride = 7919;

/// The veteran's save, and what a launch of it holds.
struct Save {
    Values stored;
    Records booted;
    // The `saveDate` of the save. Each launch starts at this time, so the time since the save was
    // made changes nothing.
    DateTime now;
} save;

/// Fields that each launch sets anew.
constexpr const char* kLaunchFields[] = {"sessionTime", "totalPlayedTime", "saveDate"};

/// The stored records as the running game holds them, in their stored form.
Records HeldRecords() {
    const GameManager& hub = *GameManager::Access;
    // The launch fields are dropped, or two launches would differ without any damage.
    Json data = Json::parse(ToJson(hub.DataManager->Data()));
    for (const char* field : kLaunchFields) data.erase(field);
    // The keys must be those of the storage, since the runs look a record up by its stored key.
    Records records{{"localData", data.dump()},
                    {"GameSettings", ToJson(hub.GameSettings)},
                    {"DailyEventData", ToJson(hub.dailyEventData)}};
    const PlayerDataManager& owned = *hub.playerDataManager;
    for (const PlayerDataItems* container : std::initializer_list<const PlayerDataItems*>{
             &owned.playerVehicleData, &owned.playerDetailData, &owned.playerBoxData, &owned.playerStoreDetailsData,
             &owned.PlayerCareerData}) {
        records.emplace(container->Key(), ToJson(*container, {.enums = EnumForm::Name}));
    }
    return records;
}

// A folder below the one that holds the log, so `RunSpecialFiles` can delete the data and leave
// the log.
fs::path DataFolder(const Trial& trial) {
    return trial.folder / "data";
}

Simulation::Settings SettingsFor(const fs::path& folder) {
    return {.dataFolder = folder, .now = save.now, .fps = kFrameRate};
}

void Store(const Values& values, const fs::path& folder) {
    PrefsDatabase::Keys keys;
    for (const auto& entry : values) keys.insert(entry.first);
    // The database object lives for this one statement, so it is gone before a game or sqlite
    // opens the file.
    PrefsDatabase(folder).Store(values, keys);
}

/// What one launch showed.
struct Launch {
    Records records;
    std::string log;                  ///< Its lines alone.
    std::optional<std::string> kept;  ///< Under "<key>.damaged".
};

// Notes the length of the trial's log, runs one game as far as the garage, and returns its records
// with the lines added since. The inner scope ends the game before the log is read, so lines
// written while it closes are included. `key` matters to `kept` alone.
Launch LaunchOn(const Trial& trial, std::string_view key = {}) {
    const fs::path logFile = trial.folder / "log.txt";
    const std::size_t earlier = Files::Read(logFile).value_or("").size();
    Launch launch;
    {
        Playthrough game(SettingsFor(DataFolder(trial)));
        game.Until(Phase::garage, kBootSeconds);
        launch.records = HeldRecords();
        const std::string keptKey = fmt::format("{}.damaged", key);
        if (Prefs::Has(keptKey)) launch.kept = Prefs::GetAsText(keptKey);
        game.Quit();
    }
    launch.log = Files::Read(logFile).value_or("").substr(earlier);
    return launch;
}

/// Details and cars name each other, so the loss of either is mended in both.
bool DependsOn(std::string_view record, std::string_view key) {
    return record == key || (record == "PlayerDetailsData" && key == "PlayerVehiclesData") ||
           (record == "PlayerVehiclesData" && key == "PlayerDetailsData");
}

void RequireOthersIntact(const Launch& launch, std::string_view spoiltKey) {
    for (const auto& [key, text] : launch.records) {
        Require(DependsOn(key, spoiltKey) || text == save.booted.at(key), "{} changed from\n{}\nto\n{}", key,
                save.booted.at(key), text);
    }
}

// Seeds count from 1. With 1000 cases, seeds 1, 2 and 3 take cases 0, 919 and 838. Every case
// comes up once as long as their number is no multiple of 7919. The list must not be empty, and
// the result refers into it, so callers keep the list in a variable.
template <class List>
const auto& CaseOf(const Trial& trial, const List& cases) {
    return cases.at((trial.seed - 1) * kStride % cases.size());
}

// Every stored key as each type that the database can hold

struct TypedValue {
    const char* name;
    const char* sql;
    std::string_view asText;   ///< What is kept aside of it.
    std::string_view ownType;  ///< Of `Prefs::TypeOf`: a value of that type is no wrong type.
};

constexpr TypedValue kTypes[] = {
    {"a whole number", "7", "7", "a whole number"},
    {"a number", "0.5", "0.5", "a number"},
    {"an empty text", "''", "", ""},
    {"null", "NULL", "", ""},
    {"a blob", "x'00ff'", std::string_view("\0\xff", 2), ""},
};

// Writes through sqlite itself, because `PrefsDatabase::Value` has no alternative for null or a
// blob. The row must exist already: an `UPDATE` that meets no row still succeeds, so the count of
// changed rows is checked too.
void StoreAs(const fs::path& folder, const std::string& key, const TypedValue& type) {
    sqlite3* database = nullptr;
    const bool opened = sqlite3_open((folder / "prefs.db").c_str(), &database) == SQLITE_OK;
    const std::string sql = fmt::format("UPDATE prefs SET value = {} WHERE key = ?", type.sql);
    sqlite3_stmt* statement = nullptr;
    const bool done = opened && sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                      sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(database) == 1;
    // Both calls accept null, so they run whatever failed above. The statement goes first, as a
    // connection with an open statement does not close. `Require` throws, so it comes after them.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    Require(done, "cannot store {} as {}", key, type.name);
}

std::string_view TypeOf(const PrefsDatabase::Value& value) {
    constexpr std::string_view kNames[] = {"a text", "a whole number", "a number"};
    return kNames[value.index()];
}

// True for a text that holds a JSON object; a text such as "7" is valid JSON but no record.
// `accept` comes first because `parse` throws on bad text.
bool IsRecord(const PrefsDatabase::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && Json::accept(*text) && Json::parse(*text).is_object();
}

// Null, negative and out-of-range values in every field

struct Place {
    std::string key;
    std::string path;  ///< As the game's log names it: "playerData.money", "data[0].count".
    Json::json_pointer pointer;
    Json value;  ///< In its place.
};

/// Each member once, at the first element of each list, with the values that it is tried with.
std::vector<Place> FieldCases() {
    // Walks each record from its root and adds cases for its members. Records that `HeldRecords`
    // does not report are left out, as a run could not look up what became of them.
    std::vector<Place> cases;
    for (const auto& [key, value] : save.stored) {
        if (!IsRecord(value) || !save.booted.contains(key)) continue;
        std::set<std::string> seen;
        const auto visit = [&](const auto& self, const Json& node, const std::string& path,
                               const Json::json_pointer& pointer, const std::string& shape) -> void {
            // The shape is the path without list positions: "data[0].count" and "data[1].count"
            // are both ".data[].count", so the second adds no case. Later elements are still
            // walked, so a member that the first one lacks is found there. The root has an empty
            // path and is not replaced.
            if (!path.empty() && seen.insert(shape).second) {
                // 4294967296 is two to the 32nd, one more than 32 unsigned bits hold; 1e300 is
                // beyond a float.
                for (Json tried :
                     {Json(nullptr), Json(-1), node.is_number_integer() ? Json(4294967296) : Json(1e300)}) {
                    // An object or a list is tried as null and as -1 alone, so it gives two cases
                    // where a plain value gives three.
                    if (node.is_structured() && !tried.is_null() && tried != Json(-1)) continue;
                    cases.push_back({key, path, pointer, std::move(tried)});
                }
            }
            if (node.is_object()) {
                for (const auto& [name, member] : node.items()) {
                    self(self, member, path.empty() ? name : path + "." + name, pointer / name, shape + "." + name);
                }
            } else if (node.is_array()) {
                for (std::size_t i = 0; i < node.size(); ++i) {
                    self(self, node[i], fmt::format("{}[{}]", path, i), pointer / i, shape + "[]");
                }
            }
        };
        visit(visit, Json::parse(std::get<std::string>(value)), "", Json::json_pointer(), "");
    }
    return cases;
}

/// A line that says that the record was mended at that place or above it, or refused whole.
std::optional<std::string> LineAbout(const std::string& log, const Place& place) {
    const std::string mended = fmt::format("the stored \"{}\" is mended at ", place.key);
    const std::string refused = fmt::format("the stored \"{}\" is damaged (", place.key);
    for (const std::string_view line : Split(log, '\n')) {
        if (line.find(refused) != std::string_view::npos && line.find("mended") == std::string_view::npos) {
            return std::string(line);
        }
        const std::size_t at = line.find(mended);
        if (at == std::string_view::npos) continue;
        const std::string_view rest = line.substr(at + mended.size());
        const std::string_view where = rest.substr(0, rest.find(": "));
        const std::string_view path = place.path;
        // A mend at "playerData" covers "playerData.money", but not "playerDataOld": the match
        // must end where the path does, or before a dot or a bracket.
        if (path.starts_with(where) &&
            (path.size() == where.size() || path[where.size()] == '.' || path[where.size()] == '[')) {
            return std::string(line);
        }
    }
    return std::nullopt;
}

/// Copied from another record at each launch.
bool Derived(const Place& place) {
    return place.key == "DailyEventData" && place.path.starts_with("currentRace.");
}

std::optional<Json> At(const std::string& text, const Json::json_pointer& pointer) {
    const Json record = Json::parse(text);
    // Nothing for an absent place, which sets it apart from a stored null.
    if (!record.contains(pointer)) return std::nullopt;
    return record.at(pointer);
}

std::string_view KindOf(const Json& value) {
    return value.is_null() ? "null" : value == Json(-1) ? "negative" : "out of range";
}

// Special files for each file that the game reads

struct SpecialFile {
    const char* name;
    void (*make)(const fs::path& file);
    bool refused;  ///< Else it is set aside, as a full one is.
};

constexpr const char* kReadFiles[] = {"config.json", "analytics.jsonl"};

constexpr std::uintmax_t kHugeBytes = std::uintmax_t{5} << 30;

// Each maker needs a path where nothing exists yet. Opening a pipe that has no writer blocks, and
// /dev/zero has no end, so a game that read either as a plain file would hang or fill the memory.
const SpecialFile kSpecials[] = {
    {"a pipe", [](const fs::path& file) { Require(mkfifo(file.c_str(), 0600) == 0, "cannot make a pipe"); }, true},
    {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, true},
    {"a folder", [](const fs::path& file) { fs::create_directory(file); }, true},
    {"a file of 5 GiB",
     [](const fs::path& file) {
         Require(Files::Replace(file, "{"), "cannot write");
         // The file grows by zeros, which common Linux file systems keep as a hole, so it costs
         // little disk.
         fs::resize_file(file, kHugeBytes);
     },
     false},
};

}  // namespace

void PrepareRecords(const fs::path& folder) {
    PrepareDamage(folder);
    save.stored = PrefsDatabase(folder).Load();
    // `emplace` leaves a value that the save already has, and otherwise gives the key something to
    // be tried with.
    save.stored.emplace(CustomController::kLayoutKey, ToJson(ControllerPositions::Pro()));
    save.stored.emplace("OwedBoxPicks", R"({"picks":0,"free":false,"source":0})");
    save.now = DateTime::FromBinary(Json::parse(std::get<std::string>(save.stored.at("localData")))["saveDate"]);

    const fs::path booted = folder / "booted";
    Store(save.stored, booted);
    Playthrough game(SettingsFor(booted));
    game.Until(Phase::garage, kBootSeconds);
    save.booted = HeldRecords();
    game.Quit();
}

/// Read when its screen opens, and not at a launch.
bool ReadLater(std::string_view key) {
    return key == CustomController::kLayoutKey;
}

void RunStoredTypes(Trial& trial) {
    std::vector<std::pair<std::string, const TypedValue*>> cases;
    for (const auto& [key, value] : save.stored) {
        for (const TypedValue& type : kTypes) {
            if (type.ownType != TypeOf(value)) cases.emplace_back(key, &type);
        }
    }
    const auto& [key, type] = CaseOf(trial, cases);
    Log::Info("{} as {}", key, type->name);
    ++trial.tally[fmt::format("types: cases in the save: {}", cases.size())];
    // The whole save goes first, since `StoreAs` changes an existing row.
    Store(save.stored, DataFolder(trial));
    StoreAs(DataFolder(trial), key, *type);

    const Launch launch = LaunchOn(trial, key);
    RequireOthersIntact(launch, key);
    if (ReadLater(key)) {
        ++trial.tally[fmt::format("types: {} as {}, not read at a launch, the rest intact", key, type->name)];
        return;
    }
    Require(launch.log.find(fmt::format("\"{}\"", key)) != std::string::npos, "{} as {} left no line:\n{}", key,
            type->name, launch.log);
    // A damaged record is set aside as text, so 0.5 must be kept as "0.5"; other values need just
    // the log line.
    if (IsRecord(save.stored.at(key))) {
        Require(launch.kept == std::string(type->asText), "{} as {} is kept as {}", key, type->name,
                launch.kept.value_or("nothing"));
    }
    ++trial.tally[fmt::format("types: {} as {}, logged and the rest intact", key, type->name)];
}

void RunFieldValues(Trial& trial) {
    const std::vector<Place> cases = FieldCases();
    const Place& place = CaseOf(trial, cases);
    Log::Info("{} {} = {}", place.key, place.path, place.value.dump());
    Values values = save.stored;
    Json record = Json::parse(std::get<std::string>(values.at(place.key)));
    record[place.pointer] = place.value;
    values[place.key] = record.dump();
    Store(values, DataFolder(trial));

    const Launch launch = LaunchOn(trial);
    RequireOthersIntact(launch, place.key);

    const std::optional<Json> held = At(launch.records.at(place.key), place.pointer);
    const std::optional<Json> original = At(std::get<std::string>(save.stored.at(place.key)), place.pointer);
    // True for a field that a healthy launch changes too. The launch fields count as well, because
    // `HeldRecords` drops them and an absent value differs from the stored one.
    const bool everyLaunch = At(save.booted.at(place.key), place.pointer) != original || Derived(place);
    const std::optional<std::string> line = LineAbout(launch.log, place);
    std::string outcome;
    // Say -1 was stored. If the game holds -1, it was taken; if it holds 0, the log must have a
    // line about the place, or the field must be one that a launch sets by itself. A silent change
    // of another field fails the trial.
    if (held == place.value) {
        outcome = "taken as stored";
    } else if (line) {
        outcome = line->find("is damaged (") != std::string::npos ? "the whole record refused" : "mended and logged";
    } else {
        Require(everyLaunch, "{} {} = {} became {} without a line", place.key, place.path, place.value.dump(),
                held ? held->dump() : "nothing");
        outcome = Derived(place) ? "copied from another record" : "set anew at every launch";
    }
    ++trial.tally[fmt::format("fields: {}, {}", KindOf(place.value), outcome)];
    if (outcome == "taken as stored")
        ++trial.tally[fmt::format("fields taken: {} {} = {}", place.key, place.path, place.value.dump())];
    ++trial.tally[fmt::format("fields: cases in the save: {}", cases.size())];
}

// Two files by four kinds make eight cases. They lie beside the save, so every record must come
// through unchanged.
void RunSpecialFiles(Trial& trial) {
    std::vector<std::pair<const char*, const SpecialFile*>> cases;
    for (const char* name : kReadFiles) {
        for (const SpecialFile& special : kSpecials) cases.emplace_back(name, &special);
    }
    const auto& [name, special] = CaseOf(trial, cases);
    Log::Info("{} as {}", name, special->name);
    Store(save.stored, DataFolder(trial));
    const fs::path file = DataFolder(trial) / name;
    special->make(file);

    const Launch launch = LaunchOn(trial);
    RequireOthersIntact(launch, {});
    // A full log is set aside unread; a huge config.json is refused.
    if (special->refused || std::string_view(name) == "config.json") {
        Require(launch.log.find(file.string()) != std::string::npos, "{} as {} left no line that names it:\n{}", name,
                special->name, launch.log);
    }
    std::error_code error;
    // A link is removed itself, not what it points to. The error code keeps a failed removal from
    // failing the trial.
    fs::remove_all(DataFolder(trial), error);
    ++trial.tally[fmt::format(
        "files: {} as {}, {}", name, special->name,
        special->refused || std::string_view(name) == "config.json" ? "refused with a line" : "set aside unread")];
}

}  // namespace kv::Soak
