#pragma once

#include "engine/ui/sprite.h"

namespace kv {

// Square pictures of what the shop sells, on a transparent background. `tier` counts from 0 for the smallest pack.

Sprite CashPicture(int tier);
Sprite CrystalsPicture(int tier);
Sprite BoosterPicture(int tier);
/// A steel-cornered crate.
Sprite CratePicture(Color color);
/// A box with a ribbon.
Sprite GiftPicture(Color color);

}  // namespace kv
