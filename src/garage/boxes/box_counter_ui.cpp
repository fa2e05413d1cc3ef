/*
 * Shows the box count, once on enabling and again at each count event.
 */
#include "garage/boxes/box_counter_ui.h"

#include "core/game_events.h"
#include "core/game_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace kv {

void BoxCounterUI::OnEnable() {
    Listen(GameEvents::OnBoxCountChanged, &BoxCounterUI::Refresh);
    Refresh();
}

void BoxCounterUI::Refresh() {
    const int count = GameManager::Access->playerDataManager->playerBoxData.GetBoxCount();
    // At zero the text keeps its old number, unseen because the group's alpha is 0.
    text->Owner().Parent()->Get<CanvasGroup>().alpha = count != 0 ? 1.0f : 0.0f;
    if (count != 0) text->SetText(std::to_string(count));
}

}  // namespace kv
