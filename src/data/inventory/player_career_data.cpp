/*
 * Keeps the highest number of cups reached in each mission and adds them up by season. Results are
 * looked up by mission id, and a mission without one counts as 0. A season's total walks the
 * missions that the balance lists, so a stored result for a mission outside that list adds
 * nothing.
 */
#include "data/inventory/player_career_data.h"

#include "data/balance/balance_manager.h"
#include "data/balance/career_balance.h"
#include "engine/base/containers.h"

namespace kv {

void PlayerCareerSeasonMission::Fields(RecordIo& io) {
    io("missionID", missionID);
    io("cupsCount", cupsCount);
    io.Bound("cupsCount", cupsCount, 0, CareerSeasonMission::kMaxCups, 0);
}

bool PlayerCareerData::MissionComplete(const CareerSeasonMission& mission, int cups) {
    PlayerCareerSeasonMission* best = Find(mission.missionID);
    if (best == nullptr) {
        // A first result is stored and reported as true even with 0 cups.
        Add({std::make_shared<PlayerCareerSeasonMission>(mission.missionID, cups)});
        return true;
    }
    // With 1 cup stored, another result of 1 changes nothing and gives false, while 2 replaces it
    // and gives true.
    if (best->cupsCount >= cups) return false;
    best->cupsCount = cups;
    // Add marks the container by itself; a change to an existing entry has to do it here.
    waitForSave = true;
    return true;
}

int PlayerCareerData::GetCupsCountForMission(std::string_view missionID) const {
    const PlayerCareerSeasonMission* best = Find(missionID);
    return best != nullptr ? best->cupsCount : 0;
}

int PlayerCareerData::GetCupsCountForSeason(std::string_view seasonID) const {
    const CareerSeasonRecord* season = BalanceManager::Career().FindSeason(seasonID);
    if (season == nullptr) return 0;
    int cups = 0;
    for (const CareerSeasonMission& mission : season->missions) cups += GetCupsCountForMission(mission.missionID);
    return cups;
}

PlayerCareerSeasonMission* PlayerCareerData::Find(std::string_view missionID) const {
    const auto* found = FindIf(data, [missionID](const auto& result) { return result->missionID == missionID; });
    return found != nullptr ? found->get() : nullptr;
}

}  // namespace kv
