/*
 * Makes details from their balance records and keeps the owned ones in a single list. Whether a
 * detail is free or on a car is told by its installedOn id alone, so nothing moves between lists
 * here. The methods that change the list also mark the container for saving.
 */
#include "data/inventory/player_detail_data.h"

#include "data/balance/balance_manager.h"
#include "data/balance/details_balance.h"
#include "engine/base/log.h"

namespace kv {

std::shared_ptr<PlayerDetail> PlayerDetailData::MakeDetail(const DetailMainInfo& info) {
    const std::string id = info.GetID();
    // The constructor draws effects and steps at random, so two calls for the same kind can give
    // different details.
    if (const Detail* record = BalanceManager::Details().Find(id)) return std::make_shared<PlayerDetail>(*record);
    Log::Error("the Details balance has no \"{}\"", id);
    return nullptr;
}

PlayerDetails PlayerDetailData::AddDetail(const std::vector<DetailMainInfo>& details) {
    PlayerDetails made;
    for (const DetailMainInfo& info : details) {
        if (auto detail = MakeDetail(info)) made.push_back(std::move(detail));
    }
    // The list and the returned vector share the same objects, so a change made through one is
    // seen in the other.
    Add(made);
    return made;
}

PlayerDetails PlayerDetailData::AddDetail(const std::string& installedOn, const std::vector<Detail>& details) {
    PlayerDetails made;
    for (const Detail& record : details) made.push_back(std::make_shared<PlayerDetail>(record, installedOn));
    Add(made);
    return made;
}

void PlayerDetailData::TerminateDetail(const PlayerDetail& detail) {
    // Compared by address, because several owned details can have the same ID.
    const int index = IndexIf(data, [&detail](const auto& owned) { return owned.get() == &detail; });
    // If the list held the last share, this destroys the object behind the parameter, which must
    // not be used afterwards.
    if (index >= 0) data.erase(data.begin() + index);
    waitForSave = true;
}

PlayerDetails PlayerDetailData::FindInstalledDetails(std::string_view vehID) const {
    PlayerDetails installed;
    for (const auto& detail : data) {
        if (detail->installedOn == vehID) installed.push_back(detail);
    }
    return installed;
}

}  // namespace kv
