/*
 * Sets the trophy sprite and result text when the place changes, and makes the widget visible.
 */
#include "ui/race/game_process_status.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kv {

void GameProcessStatus::SetCurrentPlace(int place, const std::string& raceResult, bool isChampionship) {
    if (place == currentPlace) return;
    currentPlace = place;
    // Place 1 takes sprite 1, while place 5 is clamped to sprite 3, the one championships use.
    IconImage->sprite = ResultSprites[isChampionship ? kChampionshipSprite : Clamp(place, 0, kChampionshipSprite)];
    ResultText->SetText(raceResult);
    Owner().SetActive(true);
}

}  // namespace kv
