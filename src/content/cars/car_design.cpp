/*
 * Builds each model's design once by reading its own file over the defaults of its kind of body,
 * then keeps it in a shared map.
 */
#include "content/cars/car_design.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/app_local.h"
#include "engine/storage/assets.h"

namespace kv {
namespace {

AppLocal<std::map<Enums::AwalibleVehicles, CarDesign>> designs;

CarDesign LoadDesign(Enums::AwalibleVehicles model) {
    const std::string file = fmt::format("cars/models/{}.json", EnumName(model));
    // This first read only finds the kind of body, which decides the defaults for the second.
    const CarBodyKind kind = Assets::Load<CarDesign>(file).body;
    return FromJson(Assets::ReadText(file),
                    Assets::Load<CarDesign>(fmt::format("cars/bodies/{}.json", EnumName(kind))));
}

}  // namespace

const CarDesign& DesignOf(Enums::AwalibleVehicles model) {
    auto found = designs->find(model);
    // A load that throws stores nothing, so the next call tries again.
    if (found == designs->end()) found = designs->emplace(model, LoadDesign(model)).first;
    return found->second;
}

}  // namespace kv
