/*
 * Decides whether a map node is won and open, shows that on the map, and turns one of its stages
 * into the session's race. `CheckAwailible` has to run after stages or skips change, because the
 * colours, `GetTarget` and clicks read the flags it leaves behind.
 */
#include "progression/championships/championship.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/image.h"
#include "progression/championships/career.h"
#include "world/all_levels.h"

namespace kv {
namespace {

constexpr Color kLockedTint{0.5f, 0.5f, 0.5f};

}  // namespace

bool Championship::AllStagesWon() const {
    // `isDone` is true for an empty list, so without the first test a championship with no stages
    // would count as won.
    return !championshipStages->ChampionshipRaces.empty() && championshipStages->isDone();
}

void Championship::CheckAwailible() {
    Done = AllStagesWon();
    // The dependencies' stages are read rather than their `Done` flags, which may not be worked
    // out yet. With no dependencies the result is true.
    Awailible = std::all_of(Dependencies.begin(), Dependencies.end(),
                            [](const Ref<Championship>& each) { return each->Skipped || each->AllStagesWon(); });
}

void Championship::UpdateColor() {
    const Color tint = Awailible ? kWhite : kLockedTint;
    IconBG->color = tint;
    for (const Ref<Image>& line : Lines) line->color = tint;
    DoneStatus->SetActive(Awailible && Done);
    LockedStatus->SetActive(!CanBeOpened());
}

Championship& Championship::GetTarget() {
    // Follows the first dependency neither won nor skipped, down to one that has none pending. The
    // dependencies must not form a circle, or this would not end.
    const auto* pending = FindIf(Dependencies, [](const Ref<Championship>& each) { return !each->IsPassed(); });
    return pending != nullptr ? (*pending)->GetTarget() : *this;
}

void Championship::ClickAction() {
    if (CanBeOpened()) return career->OpenChampionshipMenu(*this);

    Championship& first = GetTarget();
    career->ShowTarget(RectTransform::Of(first.Owner()).anchoredPosition);
    career->ScrollToTarget(first);
}

const ChampionshipStage& Championship::EnterStage(int index) const {
    // An index outside the list throws before the session is touched.
    const Stage& stage = championshipStages->ChampionshipRaces.at(index);
    GameManager& hub = *GameManager::Access;
    GameSessionSettings& session = hub.settings;

    session.Boss = BossLevel;
    if (BossLevel) hub.enemy = BossPrefab;
    session.championship = championshipStages;
    session.championshipID = ChampionshipID;
    session.ChampionshipStageId = index;
    session.SetRace(GameSessionSettings::ModeType::Career, stage.gameMode, *stage.map, stage.difficulty);
    session.targetResult =
        stage.Done ? session.BestResult : stage.map->GetTargetResult(stage.gameMode, stage.difficulty);
    return stage;
}

}  // namespace kv
