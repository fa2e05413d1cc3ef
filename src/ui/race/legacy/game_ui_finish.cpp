/*
 * Pays for a finished race and shows what it brought. `ShowFinishUI` opens the finish panel, or
 * the championship's prize ahead of it, draws the results, credits XP and cash, saves, and starts
 * the camera replay a little later. `mPrize` keeps the race's cash for the video that pays more of
 * it, while `championshipPrizeOwed` and `WasDoubled` see to it that neither extra is paid twice.
 * The booster's countdown runs beside all this as a routine.
 */
#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/saturating.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "race/level_manager.h"
#include "services/analytics/social_manager.h"
#include "services/internet_checker.h"
#include "services/legacy/purchase_button.h"
#include "services/purchases/product.h"
#include "ui/menus/legacy/main_panel.h"
#include "ui/race/legacy/championship_steps.h"
#include "ui/race/legacy/game_ui.h"
#include "ui/widgets/legacy/button_looks.h"
#include "vehicles/legacy/car_settings.h"
#include "world/cameras/cam_follow.h"

namespace kv {

namespace {

constexpr float kReplayDelay = 2.0f;  ///< Game seconds.
constexpr int kReplayControls = 2;
constexpr float kBestBoost = 2.5f;      ///< The XP multiplier of a booster and adverts together.
constexpr int kPrizePerProduct = 8000;  ///< The offer to double a championship's prize grows dearer by these steps.

// A decimal comma becomes a point, so "61,25" is shown as "61.25".
std::string RowText(const GameUI::ResultInfoPanel& row) {
    return fmt::format("{}: {}", row.name, ReplaceAll(row.result, ",", "."));
}

}  // namespace

// `raceResults` needs two rows. `DrawResults` reads them with `at`, which throws on a shorter
// list, and it runs before anything is credited.
void GameUI::ShowFinishUI(const std::vector<ResultInfoPanel>& raceResults, bool doUsingBoosters, int moneyPrize,
                          int XPPrize, int DriftPoints, bool IsPlayerWinner, bool GiveChampionshipPrize,
                          bool keepGhost) {
    PlayerProfile& player = gameManager->Player;
    // Drift points count as XP here. The sum stops at the limit of `int` instead of overflowing.
    const int xp = SaturatingAdd(XPPrize, DriftPoints);
    saveGhost = keepGhost;
    mPrize = moneyPrize;
    Result->OpenClose();
    PauseButton->OpenClose();
    GiveChampionshipPrize ? OfferChampionshipPrize() : Finish->Open();
    // Shows the sum that `DoubleAction` will pay: a prize of 500 reads "+1000".
    DoubleMoneyText->SetText(fmt::format("{} +{}", Localization::Translate("DobPrize"), SaturatingAdd(mPrize, mPrize)));

    if (player.DoUseAds()) StartRoutine(CheckConnection());
    const bool adWatched = player.DoUseAds() && doHaveNetConnection;
    if (doUsingBoosters) {
        // Only the booster's share is shown: a multiplier of 1.5 on 300 XP gives (1.5 - 1) * 300 =
        // 150.
        StartRoutine(CountBoosterDown((player.GetBoostMultiplier(adWatched) - 1.0f) * static_cast<float>(xp)));
    } else {
        // Without a booster the line advertises one: a prize of 200 XP reads "+500".
        BoosterCount->SetText(fmt::format("{} +{}", Localization::Translate("Get"),
                                          RoundToInt(static_cast<float>(XPPrize) * kBestBoost)));
    }

    DrawResults(raceResults, IsPlayerWinner);
    TotalXP->SetText(fmt::format("+{}", xp));
    TotalMoney->SetText(fmt::format("+{}", moneyPrize));
    player.PlusExperience(xp, adWatched);
    player.AddMoney(moneyPrize);
    // Saved once, after both credits, so that the XP and the cash are stored together.
    gameManager->SaveProgress();

    DrawWaysOn(IsPlayerWinner);
    After(Seconds(kReplayDelay), [this] { StartReplay(); });
}

void GameUI::DrawResults(const std::vector<ResultInfoPanel>& raceResults, bool won) {
    using enum ResultInfoPanel::ResultIconType;
    WinStatus->SetTerm(won ? "YouWin" : "YouLose");
    PlayerTimeFinish->SetText(RowText(raceResults.at(0)));
    TargetTimeFinish->SetText(RowText(raceResults.at(1)));
    const auto icon = raceResults[0].icon;
    RaceTypePointsIcon->sprite = resultIcons[icon == DriftPoints ? 0 : icon == GymkhanaPoints ? 1 : 2];
}

void GameUI::DrawWaysOn(bool won) {
    const GameSessionSettings& session = gameManager->settings;
    LevelSettings->SetState(session.isChampionshipMode() ? 1 : 0);
    mainPanel->Owner().SetActive(true);
    mainPanel->StartMe();
    CarNameFinishPanel->SetText(session.carSettings ? session.carSettings->fullName : "");
    // A win in a championship's last stage has no next one: `NextStage` is then negative and the
    // button stays a plain restart. `Restart` reads this flag to decide whether to move the
    // session on.
    PlayNextChampionshipLevel = won && session.isChampionshipMode() && ChampionshipSteps::NextStage(session) >= 0;
    Again->SetState(PlayNextChampionshipLevel ? 1 : 0);
}

/// The answer comes too late for the race's own XP, which therefore never has the adverts' bonus.
Routine GameUI::CheckConnection() {
    doHaveNetConnection = false;
    co_await NextFrame();
    doHaveNetConnection = gameManager->InternetChecker->IsReachable();
}

// Redraws once per game second, because the remaining time changes while `extraXp` stays fixed.
// The loop has no end of its own and lasts as long as the routine is allowed to run.
Routine GameUI::CountBoosterDown(float extraXp) {
    while (true) {
        BoosterCount->SetText(fmt::format("+{} [{}]", extraXp, gameManager->Player.GetBoostTime()));
        co_await Seconds(1.0f);
    }
}

void GameUI::OfferChampionshipPrize() {
    const ChampionshipStages& championship = *gameManager->settings.championship;
    const auto& products = Products::kDoubleChampionshipPrizes;
    championshipPrizeOwed = true;
    // Whole steps pick the offer: a prize of 7999 gives index 0, 8000 gives 1 and 20000 gives 2.
    // The clamp keeps larger prizes on the last product.
    DoublePrizeButton->productId = products[Clamp(championship.moneyPrize / kPrizePerProduct, 0, Count(products) - 1)];
    ChampionshpXPPrize->SetText(fmt::format("+{}", championship.xpPrize));
    ChampionshipMoneyPrize->SetText(fmt::format("+{}", championship.moneyPrize));
    ChampionshipIcon->sprite = gameManager->championshipSprite;
    ChampionshipPrize->Open();
}

void GameUI::DoubleChampionshipPrize(const Product& product) {
    // Ignores purchases that did not complete and those of other products.
    // `OfferChampionshipPrize` chose the id that counts.
    if (product.purchaseComplete && product.id == DoublePrizeButton->productId) TakeChampionshipPrize(2);
}

void GameUI::TakeChampionshipPrize(int times) {
    // Taking the prize plainly and taking it doubled both end here, and whichever comes first
    // clears the debt. A repeated tap therefore pays nothing and does not touch the panels.
    if (!std::exchange(championshipPrizeOwed, false)) return;
    const ChampionshipStages& championship = *gameManager->settings.championship;
    gameManager->Player.AddMoney(times * championship.moneyPrize);
    gameManager->Player.AddXPWithoutBoost(times * championship.xpPrize);
    gameManager->SaveProgress();
    Finish->Open();
    ChampionshipPrize->Close();
}

void GameUI::WatchVideoToDoubleMoney() {
    if (WasDoubled) return;
    gameManager->SM->LogEvent("Double Money button pressed");
    // The video may outlast this canvas, so the reference is tested again when it ends.
    gameManager->ShowVideo([self = Ref<GameUI>(this)] {
        if (self) self->DoubleAction();
    });
}

void GameUI::DoubleAction() {
    // Tested here as well as before the video, since a second one may be requested before the
    // first has ended. The payment comes on top of the prize already credited: 500 becomes 1500 in
    // all.
    if (std::exchange(WasDoubled, true)) return;
    gameManager->Player.AddMoney(SaturatingAdd(mPrize, mPrize));
    gameManager->SaveProgress();
    DoubleMoneyButton->Close();
    gameManager->SM->LogEvent("Money was doubled");
}

void GameUI::StartReplay() {
    // `ZoneReplay::Start` needs a first zone. Without one, the two buttons that step through the
    // cameras are hidden instead.
    if (replayZones.empty()) {
        for (int i = 0; i < kReplayControls; ++i) replayButton->Children().at(i)->SetActive(false);
        return;
    }
    Rig().ToggleCinematicCam();
    replay.Start(replayZones, *lm);
}

void GameUI::NextCamReplay() {
    replay.Step(replayZones, *lm, /*forward=*/true);
}

void GameUI::PrevCamReplay() {
    replay.Step(replayZones, *lm, /*forward=*/false);
}

void GameUI::GIFWasOpened() {
    gameManager->SM->LogEvent("GIF Opened");
}

}  // namespace kv
