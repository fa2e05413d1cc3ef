/*
 * Spoils one stored thing of a rich player, launches the game on what is left and checks what has
 * survived. PrepareDamage must run first: it plays every deal and fills `veteran`, from which the
 * trials take their saves, clock and expected records. RunDamage then draws one kind of damage by
 * weight. Apart from the ghost kind, which works on bytes in memory, each kind stores a save in
 * the trial's folder, does its damage and starts a Monkey on it.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "race/ghosts/ghost_file.h"
#include "soak/deals.h"
#include "soak/monkey.h"
#include "soak/screen_checks.h"
#include "soak/spoiling.h"
#include "vehicles/input/controller_positions.h"
#include "vehicles/input/custom_controller.h"

namespace kv::Soak {
namespace {

namespace fs = std::filesystem;
using Values = PrefsDatabase::Values;

constexpr int kFrameRate = 5;
constexpr int kActionsAfterwards = 12;

constexpr std::string_view kConfig = R"({"Interstitial":"1","passPhrase":"phrase",
    "links":{"PrivacyPolicy":"https://example.com/privacy"},"serviceIds":{"AppId":"id"}})";

/// A save with something of everything in it.
struct Veteran {
    Values stored;
    Values older;  ///< The same player in the keys of the older version.
    std::map<std::string, std::string> records;
    DateTime now;
} veteran;

// Reads the career through GameManager::Access, so the game that was played must still exist. Both
// time keys get the same moment, as text.
Values OlderKeys(const VORLAN::Data& saved) {
    const std::string time = std::to_string(WallClock::Now().ToBinary());
    return {{"PlayerData", ToJson(PlayerProfile::PlayerData(7, 11'000, 500, 3500, 0.0f, 90'000, false, 30))},
            {"GarageData", fmt::format(R"({{"vehiclesInfo":{}}})", ToJson(saved.vehiclesData))},
            {"CarrerData", ToJson(*GameManager::Access->GetCarrierData())},
            {"LastCar", saved.playerData.LastCar},
            {"CC", 40},
            {"TotalLaunches", 9},
            {"DayRewards", 3},
            {"SOI", 2},
            {"time", time},
            {"timeXP", time}};
}

void Store(const Values& values, const fs::path& folder) {
    PrefsDatabase::Keys keys;
    for (const auto& entry : values) keys.insert(entry.first);
    PrefsDatabase(folder).Store(values, keys);
}

// The clock starts at the moment when the veteran's game ended, so the times in the save fit the
// launch.
Simulation::Settings SettingsFor(const Trial& trial) {
    return {.dataFolder = trial.folder, .seed = trial.seed, .now = veteran.now, .fps = kFrameRate};
}

/// Details and cars name each other, so the loss of either is mended in both.
bool DependsOn(std::string_view record, std::string_view key) {
    // This works one way only: spoiling PlayerVehiclesData excuses a change in PlayerDetailsData,
    // but with the details spoilt the vehicles must stay as they were.
    return record == key || (record == "PlayerDetailsData" && key == "PlayerVehiclesData");
}

// Compares the running game with the veteran's records, so it has to come after the launch and
// before anything is played. An empty key excuses no record.
void RequireOthersIntact(std::string_view spoiltKey) {
    for (const auto& [key, text] : LastingRecords()) {
        Require(DependsOn(key, spoiltKey) || text == veteran.records.at(key), "{} changed from\n{}\nto\n{}", key,
                veteran.records.at(key), text);
    }
}

/// Tries one of the deals, as far as what is left of the save allows, and then anything. What is stored by then must
/// survive the next launch whole.
void PlayOn(Trial& trial, Monkey& monkey) {
    monkey.errorsExpected = true;
    monkey.GoHome();
    // A PlayError only means that the spoilt save no longer allows this deal, so the trial goes
    // on. Other exceptions are not caught here and end it.
    try {
        const Deal& deal = trial.Pick(Deals());
        Log::Info("{}", deal.name);
        deal.approach(monkey.Game());
        deal.close(monkey.Game());
        ++trial.tally["deals made afterwards"];
    } catch (const PlayError& refusal) {
        Log::Info("    {}", refusal.what());
    }
    for (int action = 0; action < kActionsAfterwards; ++action) monkey.Act();
    monkey.GoHome();
    monkey.Restart();
}

/// Keys come up in proportion to the root of their size, since a long record has more places to spoil.
std::string StoreWithOneSpoilt(Trial& trial, Values values) {
    std::vector<std::string> lots;
    for (const auto& [key, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        // A text of 10,000 characters gets 4 + 100 = 104 lots, while a number or an empty text
        // gets 4, so every key can be drawn.
        lots.insert(lots.end(), 4 + static_cast<std::size_t>(std::sqrt(text ? text->size() : 0)), key);
    }
    const std::string key = trial.Pick(lots);
    Log::Info("spoiling {}", key);
    // `values` is this call's own copy, so the veteran stays whole for the trials that follow.
    values[key] = SpoilValue(trial, values[key]);
    Store(values, trial.folder);
    ++trial.tally["spoilt: " + key];
    return key;
}

void SpoilKey(Trial& trial) {
    const std::string key = StoreWithOneSpoilt(trial, veteran.stored);
    Monkey monkey(trial, SettingsFor(trial));
    // Must come before PlayOn, whose deal and random actions change the records themselves.
    RequireOthersIntact(key);
    PlayOn(trial, monkey);
}

void SpoilOlderKey(Trial& trial) {
    // The key is not used for a comparison: OlderKeys writes fixed figures of its own, so the
    // records of this launch need not equal the veteran's.
    StoreWithOneSpoilt(trial, veteran.older);
    Monkey monkey(trial, SettingsFor(trial));
    PlayOn(trial, monkey);
}

void SpoilConfig(Trial& trial) {
    Store(veteran.stored, trial.folder);
    Require(Files::Append(trial.folder / "config.json", SpoilJson(trial, std::string(kConfig))), "cannot write");
    Monkey monkey(trial, SettingsFor(trial));
    // The save itself was not touched, so not one record may differ.
    RequireOthersIntact({});
    PlayOn(trial, monkey);
    ++trial.tally["spoilt: config.json"];
}

void SpoilDatabase(Trial& trial) {
    const fs::path file = trial.folder / "prefs.db";
    Store(veteran.stored, trial.folder);
    Require(Files::Replace(file, SpoilBytes(trial, Files::Read(file).value())), "cannot write");
    // Spoilt bytes can hit any record, so none is required to survive. The game only has to start
    // and play on.
    Monkey monkey(trial, SettingsFor(trial));
    PlayOn(trial, monkey);
    ++trial.tally["spoilt: prefs.db"];
}

void SpoilGhost(Trial& trial) {
    const std::vector<GhostFrame> frames(trial.random.Range(0, 4));
    const std::string bytes = SpoilBytes(trial, GhostFile::Encode({GhostPath::Of(frames)}));
    // Decode may refuse the bytes. If it accepts them, encoding the result must give the same
    // bytes again, so that no damage is read over in silence.
    if (const auto ghost = GhostFile::Decode(bytes)) {
        Require(GhostFile::Encode(*ghost) == bytes, "the ghost that was read is not the one in the file");
        Require(ghost->Frames().size() == frames.size(), "the ghost has frames that were never recorded");
    }
    ++trial.tally["spoilt: the ghost file"];
}

/// While it lives, no file can be written beyond that size.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) {
        // By default this signal ends the process when a file grows past the limit. Once it is
        // ignored, the write fails with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard one stays, since a process without privileges
        // could not raise it again in the destructor.
        const rlimit full{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

void FillDisk(Trial& trial) {
    Store(veteran.stored, trial.folder);
    const int size = static_cast<int>(fs::file_size(trial.folder / "prefs.db"));
    Holdings before;
    Holdings after;
    {
        // Up to twice the database's size, so that a write sometimes fits, sometimes fills the disk on the way.
        const FullDisk disk(trial.random.Range(0, 2 * size));
        // Declared after the limit, so the game is also torn down while the disk is still full.
        Playthrough game(SettingsFor(trial));
        game.Until(Phase::garage);
        before = Holdings::Now();
        GiveFortune();
        after = Holdings::Now();
        game.Quit();
    }
    // The limit is lifted by now, so this launch finds what the full disk left and has room to
    // write.
    Monkey monkey(trial, SettingsFor(trial));
    // The fortune must have been stored whole or not at all; a mixture of old and new figures
    // fails.
    Require(Holdings::Now() == before || Holdings::Now() == after, "a full disk left {}", ToJson(Holdings::Now()));
    // Cash, crystals and experience are part of the localData record, so the fortune may change
    // that one and no other.
    RequireOthersIntact("localData");
    ++trial.tally[Holdings::Now() == before ? "full disks that refused the write" : "full disks with just enough room"];
}

// The weights are relative and add up to 97, not 100. RunDamage sums them itself, so a new kind
// needs only its own entry.
const struct {
    void (*run)(Trial&);
    int weight;
} kKinds[] = {{SpoilKey, 76}, {SpoilOlderKey, 8}, {SpoilConfig, 3}, {SpoilDatabase, 4}, {SpoilGhost, 4}, {FillDisk, 2}};

}  // namespace

void PrepareDamage(const fs::path& folder) {
    {
        Playthrough game({.dataFolder = folder, .fps = kFrameRate});
        game.Until(Phase::garage);
        GiveFortune();
        for (const Deal& deal : Deals()) {
            FindWayHome(game);
            deal.approach(game);
            deal.close(game);
        }
        FindWayHome(game);
        GameManager::Access->playerDataManager->playerBoxData.AddBox(Enums::BoxType::daily_1);
        game.Quit();
        // The older keys and the records come from the game's live objects, so they are taken
        // before `game` goes out of scope.
        veteran.older = OlderKeys(GameManager::Access->DataManager->Data());
        veteran.records = LastingRecords();
        veteran.now = game.Now();
    }
    // Loaded only after the game is gone, so that its last writes are included.
    veteran.stored = PrefsDatabase(folder).Load();
    // `emplace` adds a key only if it is missing, so whatever the game stored under these keys
    // itself is kept.
    veteran.stored.emplace(CustomController::kLayoutKey, ToJson(ControllerPositions::Pro()));
    veteran.stored.emplace("OwedBoxPicks", R"({"picks":0,"free":false,"source":0})");
}

void RunDamage(Trial& trial) {
    int total = 0;
    for (const auto& kind : kKinds) total += kind.weight;
    int draw = trial.random.Range(0, total);
    // Weights are taken off the draw until it drops below zero: 80 becomes 4 after SpoilKey and -4
    // after SpoilOlderKey, which is then run. A draw below the total always finds a kind, so the
    // pointer is not checked.
    FindIf(kKinds, [&draw](const auto& kind) { return (draw -= kind.weight) < 0; })->run(trial);
}

}  // namespace kv::Soak
