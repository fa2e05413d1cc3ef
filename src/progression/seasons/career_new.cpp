/*
 * Locks or opens the season tiles of the career tab and decides what choosing one leads to. `Init`
 * walks the chapters in order with a running cup total for each ladder; every tile is given the
 * total so far and returns what it adds. `Select` then opens the season, or asks for another car
 * when the player's is of the wrong class.
 */
#include "progression/seasons/career_new.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/balance/balance_manager.h"
#include "data/balance/career_balance.h"
#include "data/inventory/player_data_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "progression/seasons/career_season.h"
#include "progression/seasons/choose_career_car_screen.h"
#include "ui/menus/garage_ui.h"

namespace kv {
namespace {

PlayerDataManager& Owned() {
    return *GameManager::Access->playerDataManager;
}

Enums::Klass KlassOfPlayersCar() {
    return Owned().playerVehicleData.GetVehicle()->vehicleData.vehicleKlass;
}

// Tiles whose own object is switched off are left out, so they add no cups to the ladder.
std::vector<CareerChapterSeason*> TilesUnder(Object& parent) {
    std::vector<CareerChapterSeason*> tiles = parent.FindAllInChildren<CareerChapterSeason>();
    std::erase_if(tiles, [](const CareerChapterSeason* tile) { return !tile->Owner().IsActiveSelf(); });
    return tiles;
}

}  // namespace

int CareerChapterSeason::Check(int cups) {
    const CareerSeasonRecord* season = BalanceManager::Career().FindSeason(seasonID);
    // An unknown season leaves the tile looking as it did and adds nothing.
    if (season == nullptr) return 0;

    const bool locked = cups < season->requiredCupsToUnlock;
    clickButton->interactable = !locked;
    lockedLook->SetActive(locked);
    // With 7 cups brought in and 10 required, the tile shows "7/10" and returns 0, so cups stored
    // for a locked season cannot help to open a later one.
    const int won = locked ? 0 : Owned().PlayerCareerData.GetCupsCountForSeason(seasonID);
    totalCups->SetText(locked ? fmt::format("{}/{}", cups, season->requiredCupsToUnlock) : std::to_string(won));
    return won;
}

void CareerChapterSeason::Select() {
    const CareerNew& career = *Owner().FindInParents<CareerNew>();
    career.garageUI->ApplyMyCar();
    const CareerSeasonRecord* season = BalanceManager::Career().FindSeason(seasonID);
    if (season == nullptr) return;

    // The class must be equal: a car of any other class is turned away, not just a weaker one.
    if (season->klass != KlassOfPlayersCar()) return career.chooseCareerCarScreen->Show(season->klass);
    career.garageUI->OpenCareerSeason();
    career.garageUI->careerSeason->OpenSeason(seasonID);
}

void CareerNew::Init() {
    // The totals live outside the loop, so a ladder goes on from one chapter to the next and the
    // order of `chapters` matters.
    int raceCups = 0;
    int driftCups = 0;
    int rallyCups = 0;
    for (const Ref<CareerChapter>& chapter : chapters) {
        checkSeassons(TilesUnder(*chapter->raceSeasonsParent), raceCups);
        checkSeassons(TilesUnder(*chapter->driftSeasonsParent), driftCups);
        checkSeassons(TilesUnder(*chapter->rallySeasonsParent), rallyCups);
    }
}

void CareerNew::checkSeassons(const std::vector<CareerChapterSeason*>& tiles, int& cups) {
    // Each tile sees the total before its own cups are added: if the first two return 3 and 2, the
    // third is checked against 5.
    for (CareerChapterSeason* tile : tiles) cups += tile->Check(cups);
}

void CareerNew::OnEnable() {
    // If no chapter has the car's class, the list stays where it is.
    const auto* own =
        FindIf(chapters, [](const Ref<CareerChapter>& each) { return each->klass == KlassOfPlayersCar(); });
    if (own) scroll->CenterOn(RectTransform::Of((*own)->Owner()));
}

}  // namespace kv
