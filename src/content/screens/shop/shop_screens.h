#pragma once

namespace kv {

struct GarageLayers;

/// The garage's settings, profile, shop and inventory, with their pop-ups.
void BuildShopScreens(const GarageLayers& layers);

}  // namespace kv
