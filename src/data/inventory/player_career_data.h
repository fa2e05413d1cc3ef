#pragma once

#include "data/inventory/player_data_items.h"

namespace kv {

struct CareerSeasonMission;

/// The best result of one mission.
class PlayerCareerSeasonMission : public PlayerDataItem {
public:
    std::string missionID;
    int cupsCount = 0;

    PlayerCareerSeasonMission() = default;
    PlayerCareerSeasonMission(std::string id, int cups) : missionID(std::move(id)), cupsCount(cups) {}

    void Fields(RecordIo& io);
};

class PlayerCareerData final : public PlayerDataItemsContainer<PlayerCareerSeasonMission> {
public:
    std::string_view Key() const override { return Strings::PlayerCareer; }

    /// True when this is the mission's first result, or a better one.
    bool MissionComplete(const CareerSeasonMission& mission, int cups);
    int GetCupsCountForMission(std::string_view missionID) const;
    int GetCupsCountForSeason(std::string_view seasonID) const;

private:
    PlayerCareerSeasonMission* Find(std::string_view missionID) const;
};

}  // namespace kv
