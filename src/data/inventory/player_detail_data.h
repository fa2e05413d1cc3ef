#pragma once

#include "data/inventory/player_detail.h"

namespace kv {

/// The owned details, free and installed alike.
class PlayerDetailData final : public PlayerDataItemsContainer<PlayerDetail> {
public:
    std::string_view Key() const override { return Strings::PlayerDetails; }
    void WriteSavedText(std::string& text) override { WriteListText(text); }

    /// A free detail that nobody owns yet. Logs and gives null for a kind that the Details balance lacks.
    static std::shared_ptr<PlayerDetail> MakeDetail(const DetailMainInfo& info);

    /// Makes free details. A kind that the Details balance lacks is left out of the result.
    PlayerDetails AddDetail(const std::vector<DetailMainInfo>& details);
    /// Makes details that are installed on a car; call the car's `Init` afterwards.
    PlayerDetails AddDetail(const std::string& installedOn, const std::vector<Detail>& details);
    /// Takes in details that were made elsewhere.
    void AddDetail(const PlayerDetails& details) { Add(details); }

    void TerminateDetail(const PlayerDetail& detail);
    /// With an empty id, the free details.
    PlayerDetails FindInstalledDetails(std::string_view vehID) const;
};

}  // namespace kv
