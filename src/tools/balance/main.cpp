/*
 * Writes the requested balance tables one by one, then reads the tables back and checks them
 * against the levels. The command line gives table names, a seed and an assets folder. `Run` looks
 * each name up in a map of writer functions, and the writer sets up a tool, points it at the
 * table's file and starts it. The writers share one random generator, so `Run` seeds it again
 * before each of them. Problems found by the check, like an exception, end in a failing exit code.
 */
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <map>

#include <CLI/CLI.hpp>

#include "data/balance/balance_manager.h"
#include "data/balance/balance_tables.h"
#include "engine/storage/assets.h"
#include "tools/balance/box_balance_tool.h"
#include "tools/balance/career_balance_tool.h"
#include "tools/balance/details_balance_tool.h"
#include "tools/balance/price_balance_tool.h"
#include "tools/balance/vehicles_balance_tool.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using Path = std::filesystem::path;

/// The seed of the tables that ship.
constexpr std::uint64_t kDefaultSeed = 1;

void WriteDetails(const Path& file) {
    DetailsBalanceTool tool;
    tool.json = file;
    tool.Generate();
}

// The tool may write `allVehicles` back over the catalogue file, so it must be given the whole
// catalogue and not a selection of cars.
void WriteVehicles(const Path& file) {
    VehiclesBalanceTool tool;
    tool.json = file;
    tool.allVehicles = CarCatalogue::All();
    tool.catalogueJson = Assets::PathOf(CarCatalogue::kAsset);
    tool.Generate();
}

void WriteCareer(const Path& file) {
    CareerBalanceTool tool;
    tool.json = file;
    tool.allLevels = &AllLevels::Shared();
    tool.Generate();
    tool.Make();
}

// Reads and writes the same asset when called from `Run`. The load has to come before `Generate`,
// or a default table would replace the authored one.
void WritePrice(const Path& file) {
    PriceBalanceTool tool;
    tool.json = file;
    tool.priceBalance = Assets::Load<PriceBalance>(BalanceManager::AssetName("Price"));
    tool.Generate();
}

void WriteSampleBox(const Path& file) {
    BoxBalanceTool tool;
    tool.json = file;
    tool.Generate();
}

// The keys serve twice: as the names accepted on the command line and as the asset names from
// which `Run` makes the file paths.
const std::map<std::string, void (*)(const Path&)> kWriters{{"Details", WriteDetails},
                                                            {"Vehicles", WriteVehicles},
                                                            {"Career", WriteCareer},
                                                            {"Price", WritePrice},
                                                            {"SampleBox", WriteSampleBox}};

int Run(const std::vector<std::string>& tables, std::uint64_t seed) {
    for (const std::string& table : tables) {
        Random::Generator() = RandomGenerator(seed);  // A table comes out the same whichever others are made with it.
        const Path file = Assets::PathOf(BalanceManager::AssetName(table));
        kWriters.at(table)(file);
        fmt::print("wrote {}\n", file.string());
    }
    // Runs even when `tables` is empty, which is how `--check` works.
    const std::vector<std::string> problems = BalanceTables::Read().FindProblems(AllLevels::Shared());
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("checked all tables: {} problems\n", problems.size());
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) try {
    // Price and SampleBox are written only when they are asked for by name.
    std::vector<std::string> tables{"Details", "Vehicles", "Career"};
    std::uint64_t seed = kv::kDefaultSeed;
    std::string assets;
    bool checkOnly = false;

    CLI::App app("Generates balance tables, then checks all of them together.");
    app.add_option("tables", tables, "What to write. Price only tidies the authored table; SampleBox is a new file")
        ->check(CLI::IsMember(kv::kWriters))
        ->capture_default_str();
    app.add_option("--seed", seed, "The same seed gives the same tables")->capture_default_str();
    app.add_option("--assets", assets, "The assets folder to work in")->check(CLI::ExistingDirectory);
    app.add_flag("--check", checkOnly, "Write nothing");
    CLI11_PARSE(app, argc, argv);

    // Must come before `Run`, which turns asset names into paths.
    if (!assets.empty()) kv::Assets::SetFolder(assets);
    // Clearing after the parse lets `--check` win over names given beside it: "Price --check"
    // writes nothing.
    if (checkOnly) tables.clear();
    return kv::Run(tables, seed);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
