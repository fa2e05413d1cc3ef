#pragma once

#include "data/inventory/player_detail.h"
#include "engine/time/date_time.h"

namespace kv {

/// An offer of the detail shop.
class PlayerStoreDetail : public PlayerDataItem {
public:
    bool wasGet = false;
    std::shared_ptr<PlayerDetail> detail;  ///< Never null inside the container.

    /// Puts this very detail into the inventory. The shop sets `wasGet` and marks the offers changed.
    void GivePlayer() const;

    KV_FIELDS(wasGet, detail)
};

/// The detail shop's offers: one for each card of the Store balance, or none while `resetTime` has passed.
class PlayerStoreDetailsData final : public PlayerDataItemsContainer<PlayerStoreDetail> {
public:
    DateTime resetTime;  ///< When the offers run out.

    std::string_view Key() const override { return Strings::PlayerStoreDetails; }
    void ActionAfterContainerLoad() override;

    void CreateNewDetails();

    void Fields(RecordIo& io) override;
};

}  // namespace kv
