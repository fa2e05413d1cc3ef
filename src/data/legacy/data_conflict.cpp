/*
 * Fills the two halves of the save choice with text and reports the player's pick through one of
 * two events. The dialog loads nothing and keeps no record, so whoever calls Show must subscribe
 * to those events to act on the pick.
 */
#include "data/legacy/data_conflict.h"

#include "engine/base/strings.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"

namespace kv {

void DataConflict::DataConflict_DataUI::Init(const DataConflict_Data& data) const {
    // Each capital T in the date's text becomes a space, so 10T20 would be shown as 10 20.
    Init(ReplaceAll(data.date.ToString(), "T", " "), std::to_string(data.playerLevel), std::to_string(data.playerCash),
         std::to_string(data.playerCrystals));
}

void DataConflict::DataConflict_DataUI::Init(std::string dateText, std::string level, std::string cash,
                                             std::string crystals) const {
    date->SetText(std::move(dateText));
    playerLevel->SetText(std::move(level));
    cashCount->SetText(std::move(cash));
    crystlasCount->SetText(std::move(crystals));
}

void DataConflict::Show(const DataConflict_Data& cloudData, const DataConflict_Data& localData) {
    animation->Open();
    local.Init(localData);
    cloud.Init(cloudData);
}

void DataConflict::SelectLocalData() {
    OnLocalChoose.Raise();
    animation->Close();
}

void DataConflict::SelectCloudData() {
    OnCloudChoose.Raise();
    animation->Close();
}

}  // namespace kv
