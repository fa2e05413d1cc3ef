/*
 * Keeps the nodes of the championship map, the save record and the hub's snapshot in step. Loading
 * goes from record to nodes, then colours, then a fresh snapshot to the hub. After a change on the
 * map, `UpdateData` must take a new snapshot before `SaveData` passes it on.
 */
#include "progression/championships/career.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/scroll_view.h"
#include "progression/championships/championship.h"
#include "progression/championships/championship_menu.h"

namespace kv {
namespace {

constexpr float kScrollSeconds = 0.3f;

void Apply(const VORLAN::ChampionshipData& record, Championship& node) {
    node.SetSkipped(record.isSkipped);
    auto& stages = node.championshipStages->ChampionshipRaces;
    // A stage past the end of the stored list counts as not won, so a short record still resets
    // each stage of the node.
    for (int i = 0; i < Count(stages); ++i) stages[i].Done = HasIndex(record.stagesDone, i) && record.stagesDone[i];
}

}  // namespace

void Career::LoadData() {
    const auto& records = GameManager::Access->DataManager->Data().championships;
    // Record and node are paired by position, not by id, so the order of the nodes must match that
    // of the records. Nodes without a record are left as they were.
    for (int i = 0; i < std::min(Count(championships), Count(records)); ++i) Apply(records[i], *championships[i]);
    // This waits until all records are applied, because a node's availability rests on the state
    // of other nodes.
    UpdateColors();
    GameManager::Access->RememberCarrier(CollectData());
}

void Career::Init() {
    // The list must not be empty here, since the last node is the starting point of the search.
    OpenChampionshipMenu(championships.back()->GetTarget());
}

std::string Career::GetProgressText() const {
    const auto won = std::count_if(championships.begin(), championships.end(),
                                   [](const Ref<Championship>& each) { return each->IsDone(); });
    return fmt::format("{}/{}", won, championships.size());
}

void Career::OpenChampionshipMenu(Championship& championship) {
    target->Owner().SetActive(false);
    menu->UpdateMenu(championship);
    current->anchoredPosition = RectTransform::Of(championship.Owner()).anchoredPosition;
    ScrollToTarget(championship);
}

void Career::ShowTarget(Vec2 position) {
    target->anchoredPosition = position;
    target->Owner().SetActive(true);
}

void Career::ScrollToTarget(const Championship& championship) {
    Viewport->CenterOn(RectTransform::Of(championship.Owner()), kScrollSeconds);
}

void Career::StopScroll() {
    // The present offset becomes the new goal, which leaves the view where it is.
    Viewport->ScrollTo(Viewport->Offset());
}

void Career::UpdateColors() {
    for (const Ref<Championship>& node : championships) {
        node->CheckAwailible();
        node->UpdateColor();
    }
}

CarrierData Career::CollectData() const {
    CarrierData snapshot;
    for (const Ref<Championship>& node : championships) {
        auto& entry = snapshot.data.emplace_back();
        // The object's name serves as the key, the same one that `UpdateCallbacks` gives the node
        // as its id.
        entry.championshipName = node->Owner().name;
        entry.isSkipped = node->IsSkipped();
        for (const auto& stage : node->championshipStages->ChampionshipRaces) entry.Stages.push_back(stage.Done);
    }
    return snapshot;
}

void Career::SaveData() {
    // This sends the stored `data`, not the present state of the nodes.
    GameManager::Access->RememberCarrier(data);
    GameManager::Access->SaveCarrier();
}

void Career::GetChampionships() {
    const std::vector<Championship*> nodes = Owner().FindAllInChildren<Championship>();
    championships.assign(nodes.begin(), nodes.end());
}

void Career::UpdateCallbacks() {
    for (const Ref<Championship>& node : championships) {
        node->career = this;
        node->ChampionshipID = node->Owner().name;
    }
}

Vec2 Career::SnapTo(const RectTransform& item) const {
    return {0.0f, -Viewport->Transform().ScreenToLocal(item.ScreenPosition()).y};
}

float Career::ChampMapYpos(const Object& object, float y) {
    // The climb ends below the object named "CareerMap", or at the root if there is none.
    for (Object* above = object.Parent(); above != nullptr && above->name != "CareerMap"; above = above->Parent()) {
        const RectTransform& rect = RectTransform::Of(*above);
        // With `y` at 10, a parent anchored at -100 with a height of 40 gives 10 - 100 - 20 =
        // -110.
        y += rect.anchoredPosition.y - rect.Size().y * 0.5f;
    }
    return y;
}

}  // namespace kv
