/*
 * Gives access to the shared settings and to the handling preset that is selected in them.
 */
#include "vehicles/physics/kivo_settings.h"

#include "core/shared_asset.h"
#include "engine/base/containers.h"

namespace kv {

Kivo_Settings& Kivo_Settings::Instance() {
    return SharedAsset<Kivo_Settings>("Kivo Assets/Kivo_Settings.json");
}

// An index outside behaviorTypes gives null too. The pointer leads into the vector, so adding or
// removing presets can invalidate it.
const Kivo_Settings::BehaviorType* Kivo_Settings::selectedBehaviorType() const {
    return overrideBehavior && HasIndex(behaviorTypes, behaviorSelectedIndex) ? &behaviorTypes[behaviorSelectedIndex]
                                                                              : nullptr;
}

}  // namespace kv
