#pragma once

namespace kv {

class Boxes;
class Object;
struct GarageLayers;

/// The garage's settings, profile, shop and inventory, with their pop-ups.
void BuildShopScreens(const GarageLayers& layers);

// Its parts

void BuildProfileScreen(const GarageLayers& layers);
void BuildStoreScreen(const GarageLayers& layers, Boxes& picker);
void BuildStarterPack(const GarageLayers& layers, Boxes& picker);
void BuildInventoryScreen(const GarageLayers& layers);
Boxes& BuildPrizePicker(Object& parent);

}  // namespace kv
