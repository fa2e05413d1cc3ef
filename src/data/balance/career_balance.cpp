/*
 * Lists the seasons of a chapter across its three setup lists and searches all chapters for one by
 * id. The pointers handed out point into the chapters' own vectors, so they last only until those
 * vectors change.
 */
#include "data/balance/career_balance.h"

namespace kv {

std::vector<const CareerSeasonRecord*> CareerBalance::CareerChapter::GetSeasons() const {
    std::vector<const CareerSeason*> seasons;
    for (const auto* list : {&raceSeasons, &driftSeasons, &rallySeasons}) {
        for (const CareerSeason& season : *list) seasons.push_back(&season);
    }
    return seasons;
}

void CareerBalance::CareerChapter::Fields(RecordIo& io) {
    const auto seasonList = [&io](std::string_view name, std::vector<CareerSeason>& seasons, Enums::Setup setup) {
        io(name, seasons);
        // Writing leaves the seasons as they are; only reading has to derive the setup, because
        // the record does not hold it.
        if (!io.IsReading()) return;
        for (CareerSeason& season : seasons) season.targetSetup = setup;
    };
    io("chapterID", chapterID);
    seasonList("raceSeasons", raceSeasons, Enums::Setup::Race);
    seasonList("driftSeasons", driftSeasons, Enums::Setup::Drift);
    seasonList("rallySeasons", rallySeasons, Enums::Setup::Rally);
}

const CareerSeasonRecord* CareerBalance::FindSeason(std::string_view id) const {
    for (const CareerChapter& chapter : careerChapters) {
        for (const CareerSeason* season : chapter.GetSeasons()) {
            // With a repeated id, the first match in chapter order wins.
            if (season->seasonID == id) return season;
        }
    }
    return nullptr;
}

}  // namespace kv
