#pragma once

#include "data/inventory/player_data_items.h"

namespace kv {

/// A container for currencies that the store never loads or saves: the player profile holds them.
class PlayerResourceData final : public PlayerDataItems {
public:
    PlayerDataItem::ItemValue<int> Cash;
    PlayerDataItem::ItemValue<int> Crystals;
    PlayerDataItem::ItemValue<int> Instruments;
    PlayerDataItem::ItemValue<int> XP;

    std::string_view Key() const override { return Strings::PlayerResources; }
    void ActionAfterContainerCreation() override;
    void ActionAfterContainerLoad() override;
    void Fields(RecordIo& io) override;
};

}  // namespace kv
