/*
 * Reads the seven balance tables from their assets and checks them against each other, the tracks
 * and the car catalogue. The checker goes table by table: each check notes in `place` where it is,
 * and a condition that fails becomes a message that starts with that place. A failed condition
 * does not stop the run, so one pass gathers problems from all the tables. The list of detail
 * kinds, built before the run, serves the checks of details, shop cards and prices alike.
 */
#include "data/balance/balance_tables.h"

#include <fmt/format.h>

#include <set>

#include "data/balance/balance_manager.h"
#include "data/car_catalogue.h"
#include "engine/base/strings.h"
#include "engine/storage/assets.h"
#include "world/all_levels.h"

namespace kv {
namespace {

using namespace Enums;

constexpr int kSecondsPerDay = 86400;  ///< The shop's countdown shows no days.

/// Everything that a detail pattern can draw.
std::vector<DetailMainInfo> AllKindsOfDetail() {
    std::vector<DetailMainInfo> kinds;
    for (const auto type : EnumValues<DetailType>()) {
        for (const auto klass : EnumValues<Klass>()) {
            for (const auto grade : EnumValues<Grade>()) {
                // Listed by hand because `Setup` also has `Undefined`, which no detail in the
                // tables may have.
                for (const auto setup : {Setup::Race, Setup::Rally, Setup::Drift}) {
                    kinds.push_back({type, klass, setup, grade});
                }
            }
        }
    }
    return kinds;
}

// Good for one run. It holds references, so the tables and tracks have to outlive it.
class Checker {
public:
    Checker(const BalanceTables& allTables, const AllLevels& allTracks) : tables(allTables), tracks(allTracks) {}

    std::vector<std::string> Run() {
        CheckDetails();
        CheckVehicles();
        CheckCareer();
        CheckStore();
        CheckPrices();
        CheckBoxes();
        CheckEverydays();
        // A member is not moved by a plain return, which would copy the list. The move leaves the
        // checker without its results.
        return std::move(problems);
    }

private:
    // `place` has to be set before the call, since it opens the message, as in: Everydays, day 3:
    // not an amount: "0".
    void Require(bool holds, std::string_view problem, std::string_view subject = {}) {
        if (holds) return;
        problems.push_back(subject.empty() ? fmt::format("{}: {}", place, problem)
                                           : fmt::format("{}: {} \"{}\"", place, problem, subject));
    }

    // One positive weight is enough, so single choices may be switched off with 0. An empty list
    // fails.
    template <class Choices>
    void RequireChances(const Choices& choices) {
        Require(FindIf(choices, [](const auto& choice) { return choice.weight > 0; }), "a draw without chances");
    }

    // Text that is not a number counts as 0, and so fails just as zero and negative amounts do.
    void RequireAmount(std::string_view text) { Require(ParseInt(text).value_or(0) > 0, "not an amount:", text); }

    /// Whatever a pattern of known words draws exists, since the Details table has to be complete.
    void RequirePattern(std::string_view text) {
        const DetailPattern pattern(text);
        Require(pattern.ignored.empty() && !Contains(pattern.setups, Setup::Undefined), "not a detail pattern:", text);
    }

    void RequireCar(std::string_view name) {
        const auto named = [name](const VehicleData& car) { return EnumName(car.vehicleName) == name; };
        Require(FindIf(tables.vehicles.data, named), "no such car:", name);
    }

    void RequireBox(std::string_view name) {
        // A known name is not enough: the Boxes table needs a row for it too. The test of `type`
        // has to come first, as an empty optional must not be dereferenced.
        const std::optional<BoxType> type = ParseEnum<BoxType>(name);
        Require(type && tables.boxes.Find(*type), "no such box:", name);
    }

    // `payable` lists what the caller's kind of reward can hand out. The value is then read
    // according to the resource; for `nothing` it is not looked at.
    void RequirePrize(ResourceType resource, std::string_view value, const std::vector<ResourceType>& payable) {
        Require(Contains(payable, resource), "cannot pay", EnumName(resource));
        if (resource == ResourceType::cash || resource == ResourceType::crystals) RequireAmount(value);
        if (resource == ResourceType::detail) RequirePattern(value);
        if (resource == ResourceType::vehicle) RequireCar(value);
        if (resource == ResourceType::box) RequireBox(value);
    }

    void CheckDetails() {
        std::set<std::string> ids;
        for (const Detail& detail : tables.details.data) {
            place = "Details, " + detail.id;
            // The insertion reports false for an ID already in the set, which finds doubles here
            // and leaves the full set for the completeness check below.
            Require(ids.insert(detail.id).second, "listed twice");
            RequireChances(detail.tuningSteps);
            std::set<DriveEffect> effects;
            for (const Detail::DetailEffect& effect : detail.detailEffects) {
                Require(effects.insert(effect.effectTarget).second, "repeats", EnumName(effect.effectTarget));
            }
        }
        place = "Details";
        // Comes after the loop, once `ids` holds each row of the table. A missing kind would leave
        // a pattern drawing a detail that has no row.
        for (const DetailMainInfo& info : kinds) Require(ids.contains(info.GetID()), "lacks", info.GetID());
    }

    void CheckVehicles() {
        place = "Vehicles";
        for (const CarModel& model : CarCatalogue::All()) {
            const VehicleData& car = tables.vehicles.FindVehicle(model.model);
            // These three facts stand both in the catalogue and in the table, so a change to one
            // has to be made in the other.
            const bool matches = car.name == model.fullName && car.vehicleKlass == model.klass &&
                                 car.MinDriverLevel == model.minDriverLevel;
            Require(matches, "differs from the car catalogue on", model.fullName);
            Require(car.defaultDriveEffects.size() == EnumMembers<DriveEffect>().size(), "lacks drive effects of",
                    model.fullName);
        }
    }

    void CheckCareer() {
        // One set for all chapters, shared by seasons and missions, so a mission may not reuse a
        // season's ID either.
        std::set<std::string> ids;
        for (const CareerBalance::CareerChapter& chapter : tables.career.careerChapters) {
            for (const CareerSeasonRecord* season : chapter.GetSeasons()) {
                place = "Career, " + season->seasonID;
                Require(ids.insert(season->seasonID).second, "listed twice");
                for (const CareerSeasonMission& mission : season->missions) {
                    // Moves on to the mission, so that the messages of `CheckMission` name it and
                    // not its season.
                    place = "Career, " + mission.missionID;
                    Require(ids.insert(mission.missionID).second, "listed twice");
                    CheckMission(mission);
                }
            }
        }
    }

    void CheckMission(const CareerSeasonMission& mission) {
        const LevelTargetResults* track = tracks.Find(mission.trackID);
        Require(track && track->ContainGameMode(mission.mode), "no such track for its mode:", mission.trackID);
        // Only the prize for three cups is a detail pattern; the two lower ones are plain amounts.
        RequirePattern(mission.cups3.prize);
        RequireAmount(mission.cups2.prize);
        RequireAmount(mission.cups1.prize);

        // A higher result is better in Drift and a lower one in other modes, so the sign turns
        // both into "greater is better". Results of 60, 70 and 80 for three, two and one cups
        // become -60 > -70 > -80 and pass. Equal results fail.
        const float better = mission.mode == GameModes::Drift ? 1.0f : -1.0f;
        Require(better * mission.cups3.result > better * mission.cups2.result &&
                    better * mission.cups2.result > better * mission.cups1.result,
                "more cups are not harder to get");
    }

    /// The most that a new detail of the pattern can be sold for.
    float BestSale(const DetailPattern& pattern) const {
        // A part that the pattern leaves open has an empty list and allows every member. Setups
        // are not compared, because the selling price depends on type, class and grade alone.
        const auto allows = [](const auto& members, auto member) {
            return members.empty() || Contains(members, member);
        };
        float best = 0.0f;
        for (const DetailMainInfo& info : kinds) {
            if (allows(pattern.types, info.type) && allows(pattern.klasses, info.klass) &&
                allows(pattern.grades, info.grade)) {
                best = std::max(best, Sale(info));
            }
        }
        return best;
    }

    float Sale(const DetailMainInfo& info) const {
        // A base price of 100 with multipliers of 2 and 1.5 sells for 300.
        const auto [type, klass, grade] = tables.price.GetDetailMultiplyer(info);
        return type.terminateBasePrice * klass.terminateMultiplyer * grade.terminateMultiplyer;
    }

    void CheckStore() {
        place = "Store";
        const StoreBalance::Details& shop = tables.store.details;
        Require(shop.timeReset >= 1 && shop.timeReset <= kSecondsPerDay, "timeReset is not from 1 s to a day");
        for (const StoreBalance::Detail& card : shop.detailCards) {
            RequireChances(card.detailsList);
            for (const auto& [pattern, weight] : card.detailsList) {
                RequirePattern(pattern);
                // Otherwise the player could earn cash by buying the card and selling its detail.
                // Every pattern is held to this by its best possible draw, whatever its weight,
                // and a sale equal to the price fails as well. Cards for crystals are exempt, as
                // their price is not in cash.
                Require(
                    card.purchaseType != "cash" || BestSale(DetailPattern(pattern)) < static_cast<float>(card.price),
                    "sells for more than it costs:", pattern);
            }
            // Cards with another purchase type may have a price of 0.
            const bool paid = card.purchaseType == "cash" || card.purchaseType == "crystals";
            Require(!paid || card.price > 0, "a card costs no", card.purchaseType);
        }
    }

    void CheckPrices() {
        const PriceBalance& price = tables.price;
        for (const DetailMainInfo& info : kinds) {
            place = "Price, " + info.GetID();
            const auto [type, klass, grade] = price.GetDetailMultiplyer(info);
            const float sale = Sale(info);
            const float upgrade = type.updgradeBasePrice * klass.updgradeMultiplyer * grade.updgradeMultiplyer;
            const float install = type.installMBasePrice * klass.installMultiplyer * grade.installMultiplyer;

            Require(upgrade > 0.0f && install > 0.0f && price.DetailsCost({info}) > 0, "a price is missing");
            // The whole selling price is compared, not its rise from the grade below. With no sale
            // below 0, the rise cannot be more than the whole, so this bound is enough.
            Require(sale >= 0.0f && sale < upgrade, "an upgrade adds more to the selling price than it costs");
            // Reads as: if the grade is G1, the sale has to be exactly 0, which takes a zero among
            // its factors. Other grades pass here at any price.
            Require(info.grade != Grade::G1 || sale == 0.0f, "comes free with a setup, yet sells for cash");
        }
    }

    void CheckBoxes() {
        using enum ResourceType;
        place = "Boxes";
        for (const BoxType type : EnumValues<BoxType>()) {
            // The free box is the one type that may go without a row.
            if (type != BoxType::free) RequireBox(EnumName(type));
        }
        for (const LootBox& lootBox : tables.boxes.data) {
            place = fmt::format("Boxes, {}", EnumName(lootBox.boxType));
            Require(!lootBox.prizeList.empty(), "holds no prizes");
            for (const auto& group : lootBox.prizeList) {
                // Each group needs chances of its own; a good group does not make up for an empty
                // one.
                RequireChances(group);
                for (const auto& [item, weight] : group) {
                    // `box` is not among these, so a box cannot hold another box.
                    RequirePrize(item.resource, item.value, {nothing, cash, crystals, detail, vehicle});
                }
            }
        }
    }

    void CheckEverydays() {
        using enum ResourceType;
        place = "Everydays";
        // Too many rows fail just as too few do.
        Require(Count(tables.everydays.data) == EverydaysBalance::kCycleDays, "does not fill the cycle of days");
        for (const EverydayPrizeDay& row : tables.everydays.data) {
            place = fmt::format("Everydays, day {}", row.day);
            RequirePrize(row.resource, row.value, {cash, crystals, box, vehicle});
        }
    }

    const BalanceTables& tables;
    const AllLevels& tracks;
    const std::vector<DetailMainInfo> kinds = AllKindsOfDetail();
    // State shared by all checks: a check that does not set it would report under the place of the
    // one before.
    std::string place;  ///< The table and the row being checked.
    std::vector<std::string> problems;
};

}  // namespace

BalanceTables BalanceTables::Read() {
    using BalanceManager::AssetName;
    // Designated initialisers have to follow the order of the members and are evaluated in it. The
    // first asset that fails throws, so no half-read set of tables gets out.
    return {.details = Assets::Load<DetailsBalance>(AssetName("Details")),
            .career = Assets::Load<CareerBalance>(AssetName("Career")),
            .store = Assets::Load<StoreBalance>(AssetName("Store")),
            .price = Assets::Load<PriceBalance>(AssetName("Price")),
            .boxes = Assets::Load<BoxesBalance>(AssetName("Boxes")),
            .vehicles = Assets::Load<VehiclesBalance>(AssetName("Vehicles")),
            .everydays = Assets::Load<EverydaysBalance>(AssetName("Everydays"))};
}

// Leaves the tables unchanged, and gives an empty list when every condition holds.
std::vector<std::string> BalanceTables::FindProblems(const AllLevels& tracks) const {
    return Checker(*this, tracks).Run();
}

}  // namespace kv
