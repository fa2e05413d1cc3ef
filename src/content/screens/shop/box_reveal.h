#pragma once

namespace kv {

class InventoryBoxInfo;
class Object;
class OpenBoxScreen;

/// The overlay that shows what came out of a loot box. It covers the whole display.
OpenBoxScreen& BuildBoxReveal(Object& parent, InventoryBoxInfo& opener);

}  // namespace kv
