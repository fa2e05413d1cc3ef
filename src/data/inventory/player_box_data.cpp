/*
 * Counts the player's boxes by kind and joins each entry to its balance record. Reading checks the
 * stored fields, and ActionAfterContainerLoad then fills in LootBoxRef, which is not stored.
 * AddBox and RemoveBox change the counts, mark the container and raise BoxCountChanged; writing is
 * left to the next PlayerDataManager::Save.
 */
#include "data/inventory/player_box_data.h"

#include "core/game_events.h"
#include "core/saturating.h"
#include "core/stored_record.h"
#include "data/balance/balance_manager.h"
#include "data/balance/boxes_balance.h"
#include "engine/base/log.h"
#include "engine/time/date_time.h"

namespace kv {

void PlayerBox::Fields(RecordIo& io) {
    // A box of no kind is no box.
    std::optional<Enums::BoxType> type;
    // When writing, the optional has to be filled before the transfer. When reading it starts
    // empty, which is how a missing type is told from a stored one.
    if (!io.IsReading()) type = boxType;
    io("boxType", type);
    io.Each("count, dateAdded", count, dateAdded);
    if (!io.IsReading()) return;

    // The next line dereferences the optional, so it relies on Fail not returning.
    if (!type) io.Fail("a box without a type");
    boxType = *type;
    io.Bound("count", count, 0, PlayerBoxData::kMostBoxes, 0);
    CheckStoredTimes(io, {"dateAdded"}, dateAdded);
}

void PlayerBoxData::ActionAfterContainerLoad() {
    // Static, because entries keep a pointer to it after this call has ended.
    static const LootBox kEmptyBox;
    PlayerDataItemsContainer::ActionAfterContainerLoad();
    for (const auto& box : data) {
        const LootBox* record = BalanceManager::Boxes().Find(box->boxType);
        // An opened kind stays in the list with a count of 0, so a kind that is gone from the
        // balance is worth a warning only while boxes are left.
        if (record == nullptr && box->count > 0) {
            Log::Warning(
                "the stored \"{}\" holds boxes of the kind \"{}\", which the Boxes balance lacks; they hold "
                "nothing",
                Key(), EnumName(box->boxType));
        }
        box->LootBoxRef = record != nullptr ? record : &kEmptyBox;
    }
}

void PlayerBoxData::AddBox(Enums::BoxType boxType) {
    const LootBox* record = BalanceManager::Boxes().Find(boxType);
    if (record == nullptr) {
        Log::Error("the Boxes balance has no \"{}\"", EnumName(boxType));
        return;
    }
    const auto* owned = FindIf(data, [boxType](const auto& box) { return box->boxType == boxType; });
    // A count beyond the limit would be cut at the next launch, and the box lost after all.
    if (owned != nullptr && (*owned)->count >= kMostBoxes) {
        Log::Warning("no more than {} boxes of the kind \"{}\" are kept", kMostBoxes, EnumName(boxType));
        return;
    }
    if (owned == nullptr) Add({std::make_shared<PlayerBox>()});

    // Add appends, so the new entry is the last one. The pointer from the search is used only when
    // nothing was appended, since growing the list may move its elements.
    PlayerBox& box = owned != nullptr ? **owned : *data.back();
    box.boxType = boxType;
    box.LootBoxRef = record;
    box.dateAdded = WallClock::Now().ToBinary();
    ++box.count;
    waitForSave = true;
    GameEvents::BoxCountChanged();
}

bool PlayerBoxData::HasRoomFor(Enums::BoxType boxType) const {
    const auto* owned = FindIf(data, [boxType](const auto& box) { return box->boxType == boxType; });
    // A kind without an entry has room. At 9998 one more fits, at 9999 none.
    return owned == nullptr || (*owned)->count < kMostBoxes;
}

void PlayerBoxData::RemoveBox(PlayerBox& playerBox) {
    // The entry is matched by address, not by kind. One that is not in this list is left alone,
    // with no save and no event.
    if (!FindIf(data, [&playerBox](const auto& box) { return box.get() == &playerBox; })) return;
    playerBox.count = 0;
    waitForSave = true;
    GameEvents::BoxCountChanged();
}

int PlayerBoxData::GetBoxCount() const {
    int count = 0;
    // A negative count adds nothing, and the sum stops at the limit of int instead of overflowing.
    for (const auto& box : data) count = SaturatingAdd(count, std::max(box->count, 0));
    return count;
}

}  // namespace kv
