#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_modes.h"
#include "data/balance/base_b_template.h"
#include "data/enums.h"

namespace kv {

struct CareerSeasonMissionTask {
    float result = 0.0f;  ///< Seconds, or drift points.
    std::string prize;    ///< A detail pattern for three cups, else an amount of cash.
    KV_FIELDS(result, prize)
};

struct CareerSeasonMission {
    static constexpr int kMaxCups = 3;

    std::string missionID;
    std::string trackID;  ///< A level id.
    GameModes mode = GameModes::Time;
    CareerSeasonMissionTask cups3;
    CareerSeasonMissionTask cups2;
    CareerSeasonMissionTask cups1;
    KV_FIELDS(missionID, trackID, mode, cups3, cups2, cups1)
};

struct CareerSeasonRecord {
    Enums::Setup targetSetup =
        Enums::Setup::Undefined;            ///< Not stored: it follows from the list that holds the season.
    Enums::Klass klass = Enums::Klass::K1;  ///< Only cars of this class may enter.
    std::string seasonID;
    std::string nameTerm;
    int requiredCupsToUnlock = 0;
    std::vector<CareerSeasonMission> missions;

    const std::string& GetName() const { return nameTerm; }

    KV_FIELDS(klass, seasonID, nameTerm, requiredCupsToUnlock, missions)
};

struct CareerBalance : BaseBTemplate {
    using CareerSeason = CareerSeasonRecord;
    using CareerSeasonMission = kv::CareerSeasonMission;
    using CareerSeasonMissionTask = kv::CareerSeasonMissionTask;

    struct CareerChapter {
        int chapterID = 0;
        std::vector<CareerSeason> raceSeasons;
        std::vector<CareerSeason> driftSeasons;
        std::vector<CareerSeason> rallySeasons;

        /// The race seasons, then the drift seasons, then the rally seasons.
        std::vector<const CareerSeason*> GetSeasons() const;

        void Fields(RecordIo& io);
    };

    std::vector<CareerChapter> careerChapters;

    /// Null when no chapter has it.
    const CareerSeason* FindSeason(std::string_view id) const;

    KV_FIELDS(version, careerChapters)
};

}  // namespace kv
