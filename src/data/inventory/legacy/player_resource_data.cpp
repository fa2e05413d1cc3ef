/*
 * Gives a newly created container its starting amounts and ties the values to it, so that a later
 * SetValue marks this container as changed.
 */
#include "data/inventory/legacy/player_resource_data.h"

namespace kv {

void PlayerResourceData::ActionAfterContainerCreation() {
    constexpr int kStartingCash = 10000;
    constexpr int kStartingCrystals = 5;
    Cash = {kStartingCash, this};
    Crystals = {kStartingCrystals, this};
    Instruments = {0, this};
    // XP is not assigned above, so this call gives it its owner.
    ActionAfterContainerLoad();
}

void PlayerResourceData::ActionAfterContainerLoad() {
    for (auto* value : {&Cash, &Crystals, &Instruments, &XP}) value->SetContainer(this);
}

void PlayerResourceData::Fields(RecordIo& io) {
    io.Each("Cash, Crystals, Instruments, XP", Cash, Crystals, Instruments, XP);
}

}  // namespace kv
