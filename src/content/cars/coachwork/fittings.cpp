/*
 * Looks a fitting's name up among the accessories, the low ones before the high ones, and falls
 * back on the graphics, so an accessory hides a graphic of the same name. `BuildIn` adds to the
 * body itself, `BoltOn` to a panel of its own.
 */
#include "content/cars/coachwork/fittings.h"

#include "content/cars/coachwork/accessories.h"
#include "content/cars/coachwork/graphic.h"

namespace kv::coachwork {
namespace {

Accessory FindAccessory(std::string_view name) {
    for (const AccessoryTable* table : {&LowAccessories(), &HighAccessories()}) {
        if (const auto found = table->find(name); found != table->end()) return found->second;
    }
    return nullptr;
}

}  // namespace

void BuildIn(const CarFittings& fittings, Bodywork& body) {
    for (const std::string& name : fittings) {
        if (const Accessory accessory = FindAccessory(name)) {
            accessory(body, body.details);
        } else {
            const BodyGraphic& graphic = BodyGraphic::Named(name);
            Stencil stencil = graphic.Draw(body, body.details);
            // The next fitting sees this skin, so reordering the names can change the result.
            graphic.SkinOf(body) = stencil.Result();
        }
    }
}

Panel BoltOn(const CarFittings& fittings, const Bodywork& body) {
    Panel panel;
    for (const std::string& name : fittings) {
        if (const Accessory accessory = FindAccessory(name)) {
            accessory(body, panel);
        } else {
            BodyGraphic::Named(name).Draw(body, panel);
        }
    }
    return panel;
}

}  // namespace kv::coachwork
