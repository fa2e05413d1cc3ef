/*
 * Fills the panel for one championship and acts on its buttons. `UpdateMenu` must come first,
 * since it sets the championship and the price that the other methods work with. Playing passes
 * the championship on to the stage list, while skipping pays, marks the node, saves and then draws
 * the panel again.
 */
#include "progression/championships/championship_menu.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/paying.h"
#include "progression/championships/career.h"
#include "progression/championships/championship.h"
#include "progression/championships/championship_stage_select.h"
#include "progression/championships/stage_mode.h"
#include "services/analytics/analytics_manager.h"
#include "ui/menus/garage_ui.h"

namespace kv {

void ChampionshipMenu::UpdateMenu(Championship& championship) {
    inAction = false;
    currentChampionship = championship;
    skipPriceCrystals = championship.SkipPrice;

    ChampionshipIcon->sprite = championship.Icon->sprite;
    ChampionshipName->SetTerm(championship.nameTerm);
    CrystalsPrice->SetText(std::to_string(skipPriceCrystals));
    MoneyPrize->SetText(fmt::format("+{}", championship.championshipStages->moneyPrize));
    XPPrize->SetText(fmt::format("+{}", championship.championshipStages->xpPrize));
    // The prize stays on show for a skipped championship, since its stages can still be won, but
    // the skip button goes in both cases.
    prize->SetActive(!championship.IsDone());
    PlaySkipButton->SetActive(!championship.IsPassed());
    PlayButton->SetActive(true);
    ShowRequirements();
    ShowStages();
}

void ChampionshipMenu::ShowRequirements() const {
    CarClass->SetText(std::string(EnumName(currentChampionship->carType)));
    CarClass->color = kBlack;
    CarClassBackground->color = HeaderColorOK;
    const auto classes = GameManager::Access->Support->allKlasses.GetAllKlasses();
    // The class value is used directly as an index, so the list must keep the order of the enum; a
    // value beyond it throws.
    CarClassIcon->sprite = classes.at(static_cast<std::size_t>(currentChampionship->carType)).KlassSprite;

    // A level equal to the minimum is enough: with a minimum of 5, level 4 shows the problem
    // colours and level 5 does not.
    const bool below = GameManager::Access->Player.GetLevel() < currentChampionship->minimumLevel;
    PlayerLevel->SetText(std::to_string(currentChampionship->minimumLevel));
    PlayerLevel->color = below ? kWhite : kBlack;
    PlayerLevelBackground->color = below ? HeaderColorProblem : HeaderColorOK;
}

void ChampionshipMenu::ShowStages() const {
    const ChampionshipStages& stages = *currentChampionship->championshipStages;
    const auto& races = stages.ChampionshipRaces;
    // Previews beyond the last race are hidden. Races beyond the last preview are not drawn, yet
    // they count in the progress text.
    for (int i = 0; i < Count(levelsPreview); ++i) {
        const LevelPreview& preview = levelsPreview[i];
        preview.obj->SetActive(HasIndex(races, i));
        preview.isDoneStatus->SetActive(HasIndex(races, i) && races[i].Done);
        if (HasIndex(races, i)) preview.levelIcon->sprite = GetSpriteForMode(races[i].gameMode);
    }
    // Five races with two still open read "3/5".
    StagesProgress->SetText(fmt::format("{}/{}", Count(races) - stages.NotDoneStagesCount(), Count(races)));
}

Sprite ChampionshipMenu::GetSpriteForMode(GameModes mode) const {
    // A mode without a panel sprite has the index -1, which falls outside the list and yields an
    // empty sprite.
    const int index = StageMode::Of(mode).menuSprite;
    return HasIndex(GameModeSprites, index) ? GameModeSprites[index] : Sprite();
}

void ChampionshipMenu::PlayChampionship() {
    // The page is opened first and filled afterwards.
    career->garageUI->OpenChampionshipStageSelect();
    career->garageUI->championshipStageSelect->OpenChampionship(*currentChampionship);

    GameManager& hub = *GameManager::Access;
    // The hub gets its own note of price, id and icon.
    hub.settings.chSkipPrice = currentChampionship->SkipPrice;
    hub.currentChampionshipID = currentChampionship->ChampionshipID;
    hub.championshipSprite = currentChampionship->Icon->sprite;
}

void ChampionshipMenu::SkipChampionship() {
    if (currentChampionship->IsPassed()) return;

    // A retry runs the whole method again, so both the check for a passed championship and the
    // payment are made anew.
    const auto retry = [this] { SkipChampionship(); };
    if (!PayCrystalsOrTopUp(*career->garageUI, skipPriceCrystals, TopUpSource::career, retry)) return;

    GameManager& hub = *GameManager::Access;
    const std::string& id = currentChampionship->ChampionshipID;
    hub.AnalyticsManager->OnPlayerSpendCrystals(VORLAN::AnalyticsManager::ParameterSpendPurposeTypes::skip_championship,
                                                id, skipPriceCrystals);
    hub.AnalyticsManager->onSkipChampionship(id);

    currentChampionship->SetSkipped(true);
    // The order matters from here: the node is already marked, so the colours open what depended
    // on it, `UpdateData` records the skip, and `SaveData` puts that snapshot into the record
    // before the progress is saved.
    career->UpdateColors();
    career->UpdateData();
    career->SaveData();
    hub.SaveProgress();
    // Drawn again because the championship now counts as passed, which removes the skip button.
    UpdateMenu(*currentChampionship);
}

}  // namespace kv
