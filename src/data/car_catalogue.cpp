/*
 * Loads the car models on first use and answers lookups from that one list.
 */
#include "data/car_catalogue.h"

#include "engine/base/containers.h"
#include "engine/storage/assets.h"

namespace kv::CarCatalogue {
namespace {

std::vector<CarModel> Read() {
    auto models = Assets::Load<std::vector<CarModel>>(kAsset);
    // This also keeps the list from being empty, so the fallback to index 0 is valid in Find.
    if (Count(models) < kStarterCount) throw AssetError(kAsset, "too few cars for a new player");
    return models;
}

}  // namespace

const std::vector<CarModel>& All() {
    static const std::vector<CarModel> models = Read();
    return models;
}

const CarModel& Find(Enums::AwalibleVehicles model) {
    return All()[IndexOf(model)];
}

int IndexOf(Enums::AwalibleVehicles model) {
    // A negative result for a missing model is lifted to 0.
    return std::max(0, IndexIf(All(), [model](const CarModel& entry) { return entry.model == model; }));
}

}  // namespace kv::CarCatalogue
