#pragma once

#include <cstdint>

#include "data/enums.h"
#include "data/inventory/player_data_items.h"

namespace kv {

struct LootBox;

/// All the owned boxes of one kind.
class PlayerBox : public PlayerDataItem {
public:
    Enums::BoxType boxType = Enums::BoxType::free;
    int count = 0;                        ///< 0 once they have been opened.
    std::int64_t dateAdded = 0;           ///< When the last one was added, as a stored time.
    const LootBox* LootBoxRef = nullptr;  ///< Never null inside the container; without prizes for an unknown kind.

    void Fields(RecordIo& io);
};

class PlayerBoxData final : public PlayerDataItemsContainer<PlayerBox> {
public:
    /// Of one kind. All of a kind are opened at once, so a stored count is cut to this, and no more are taken in.
    static constexpr int kMostBoxes = 9999;

    std::string_view Key() const override { return Strings::PlayerBoxes; }
    void ActionAfterContainerLoad() override;

    /// A kind that the Boxes balance lacks is logged and refused, and so is a box beyond `kMostBoxes` of its kind.
    void AddBox(Enums::BoxType boxType);
    /// Whether `AddBox` would keep another box of that kind.
    bool HasRoomFor(Enums::BoxType boxType) const;
    /// Uses up every box of that kind. The entry stays in the list.
    void RemoveBox(PlayerBox& playerBox);
    int GetBoxCount() const;
};

}  // namespace kv
