#pragma once

namespace kv {

class AdvertProvider;
class Object;
class PurchaseProvider;

// The offline providers, each on a canvas of its own that lies over everything else.

AdvertProvider& BuildAdvertCard(Object& hub);
PurchaseProvider& BuildPurchaseSheet(Object& hub);

}  // namespace kv
