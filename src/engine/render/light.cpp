/*
 * Each light adds itself on enabling and leaves on disabling; erasing keeps the others in enabling
 * order.
 */
#include "engine/render/light.h"

#include "engine/base/app_local.h"

namespace kv {
namespace {

AppLocal<std::vector<Light*>> lights;

}  // namespace

const std::vector<Light*>& Light::All() {
    return *lights;
}

void Light::OnEnable() {
    lights->push_back(this);
}

void Light::OnDisable() {
    std::erase(*lights, this);
}

}  // namespace kv
