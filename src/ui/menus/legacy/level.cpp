/*
 * Fills a tile of the level list from its `targets` record, and moves the tile to the list's place
 * for a chosen level and back. `Choose` has to come before `SetLastSibling`, which returns the
 * tile to the sibling index that `Choose` stored.
 */
#include "ui/menus/legacy/level.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "ui/menus/legacy/game_levels.h"

namespace kv {
namespace {

void ShowBadge(Object& badge, bool shown, int number) {
    badge.SetActive(shown);
    badge.FindInChildren<Text>()->SetText(std::to_string(number));
}

}  // namespace

void Level::UpdateInfo() {
    Owner().name = targets->levelID;
    LevelNameText->SetText(targets->LevelNameString);
    levelImage->sprite = targets->LevelImage();
    Offroad->SetActive(targets->LevelHasOffroad);
}

void Level::Init(int playerLevel) {
    awailible = playerLevel >= targets->MinimumPlayerLevel;
    ShowBadge(*MinimumLevel, !awailible, targets->MinimumPlayerLevel);
    ShowBadge(*PriceToUnlock, !awailible, targets->PriceToPlay);
}

void Level::Choose() {
    tempPos = tween->Transform().OffsetMin();
    tempSiblingIndex = Owner().SiblingIndex();
    // The first sibling is the template.
    ls->SelectLevel(tempSiblingIndex - 1);
}

void Level::MoveToPos() {
    RectTransform& rect = tween->Transform();
    // The offset back to the tile's old place is taken before the move, since the next line
    // overwrites the position it is computed from.
    tween->closedOffset = rect.anchoredPosition - ls->LevelPosition->anchoredPosition;
    rect.anchoredPosition = ls->LevelPosition->anchoredPosition;
    tween->Snap(false);
    tween->Open();
}

void Level::SetLastSibling() {
    Owner().SetParent(&ls->LevelsContent->Owner(), /*keepWorldPose=*/false);
    Owner().SetSiblingIndex(tempSiblingIndex);
    ls->customLevelSelecting = false;
}

}  // namespace kv
