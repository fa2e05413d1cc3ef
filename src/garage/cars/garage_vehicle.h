#pragma once

#include <string>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace kv {

class Image;
class PlayerVehicle;
class Text;
class Toggle;
struct VehicleData;

/// One car of the list: an owned one, or one of the store's.
class GarageVehicle final : public Component {
public:
    /// It now stands for that owned car, or with null for the store's `vehicleName`.
    Event<const PlayerVehicle*> OnCarChanged;

    void Setup(const PlayerVehicle& vehicle);
    void Setup(const VehicleData& vehicle);
    void Select(bool active);

    void OnSpawn() {}
    void OnDespawn();

    Ref<Text> CarName;
    Ref<Text> setup;  ///< Its parent is hidden in the store.
    Ref<Text> PPoints;
    Ref<Text> lockLevel;  ///< Its parent is shown on a store car above the player's level.
    Ref<Text> owned;      ///< Its parent is shown on a store car of a model that the player has.
    Ref<Toggle> toggle;
    Ref<Image> klass;

    std::string id;
    Enums::AwalibleVehicles vehicleName = Enums::AwalibleVehicles::Pipit;
    bool shop = false;

private:
    void ShowModel(const VehicleData& model, int ratingSum);
};

}  // namespace kv
