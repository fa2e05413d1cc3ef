/*
 * Fills and opens the screen before a race, then passes the start on to the canvas when the player
 * is ready. `Init` sets the texts first, then picks the rows to show, and measures the panel last,
 * because its height follows the texts. On the way it gives the finish screen the same targets, so
 * the two screens agree.
 */
#include "ui/race/race_prepare_screen.h"

#include "core/game_manager.h"
#include "data/support.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "race/all_game_modes.h"
#include "race/level_manager.h"
#include "race/race_info.h"
#include "race/scene_objects.h"
#include "ui/race/game_canvas.h"
#include "ui/race/new_finish_menu.h"
#include "ui/race/race_flow.h"
#include "ui/race/target_result_info.h"

namespace kv {

namespace {

constexpr float kSizeDelay = 0.1f;  ///< s

// `sign` goes before both prizes: a plus for the places of an ordinary race, nothing for the
// single row.
void ShowTarget(TargetResultInfo& row, int place, const std::string& sign) {
    const RaceInfo& race = *GameManager::Access->RaceInfo;
    row.Owner().SetActive(true);
    row.result->SetText(race.GetTextForResult(place));
    row.moneyPrize->SetText(sign + race.GetTextForMoneyPrize(place));
    row.xpPrize->SetText(sign + race.GetTextForXpPrize(place));
}

}  // namespace

void RacePrepareScreen::Init() {
    const GameManager& hub = *GameManager::Access;
    const GameSessionSettings& session = hub.settings;
    RaceFlow::ReportScreen(VORLAN::AnalyticsVocabulary::ParameterScreenTypes::race_prepare);

    // Not every way into a race describes its mode.
    const std::string catalogued = hub.Support->allGameModes.Find(session.GameMode)._modeDescTerm;
    modeName->SetTerm(std::string(EnumName(session.GameMode)));
    // What the session says about the mode comes first; the catalogue fills in only where it is
    // silent. The icon below follows the same rule.
    discriptionText->SetTerm(session.modeInfoTerm.empty() ? catalogued : session.modeInfoTerm);
    modeIcon->sprite = session.modeSprite ? session.modeSprite : hub.allGameModes->GetGameModeIcon(session.GameMode);

    animation->Open();
    // Hides every row first, so only those with a result come back; a championship or daily race
    // leaves them all hidden.
    for (const Ref<TargetResultInfo>& row : resultInfos) row->Owner().SetActive(false);
    PopulateTargetResults(session);
    UpdateH();
}

void RacePrepareScreen::PopulateTargetResults(const GameSessionSettings& session) {
    const RaceInfo& race = *GameManager::Access->RaceInfo;
    RaceResults = &race.GetRaceResults();
    // Such a race has one target, that of place 0, and the finish screen's cup rows are left
    // alone.
    if (session.isChampionshipMode() || session.isDailyEventMode()) return ShowTarget(*championshipTaret, 0, "");

    NewFinishMenu& finish = *gameCanvas->newFinishMenu;
    // Stops at the shorter list: four results and three rows fill three places.
    for (int place = 0; place < std::min(Count(*RaceResults), Count(resultInfos)); ++place) {
        ShowTarget(*resultInfos[place], place, "+");
        finish.SetCupTarget(place, race.GetTextForResult(place));
    }
    // In these modes the lower rows of the finish screen name a finishing place instead of a
    // result. Places count from 0, so row 1 reads "# 2". This has to follow the loop, which would
    // overwrite it.
    if (session.GameMode == GameModes::Drag || session.GameMode == GameModes::Duel) {
        finish.SetCupTarget(1, "# 2");
        finish.SetCupTarget(2, "# 3");
    }
}

void RacePrepareScreen::Play() {
    // Makes a second press harmless, so that the canvas is told only once for each opening.
    if (!animation->IsOpen()) return;
    animation->Close();
    gameCanvas->PlayerReadyToStart();
}

void RacePrepareScreen::ChangeCam() {
    RaceFlow::CycleCamera(*gameCanvas->levelManager->sceneObjects);
}

// Axis 1 is the height. A `modeInfo` of 200 gives a panel of 200 + 116 + 24 = 340.
void RacePrepareScreen::UpdateH() {
    panel->SetLength(1, modeInfo->Length(1) + kHeaderHeight + kFooterHeight);
}

// Measures again shortly after the object is enabled, when the new texts have had time to be laid
// out.
Routine RacePrepareScreen::LateSizeUpdate() {
    co_await Seconds(kSizeDelay);
    UpdateH();
}

}  // namespace kv
