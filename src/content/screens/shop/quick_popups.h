#pragma once

namespace kv {

class FastCash;
class FastCrystalls;
class FastUnlockTrack;
class FastXP;
class Object;

// The pop-ups that top up a purchase. Each is closed at first, and covers all that was built before it.

FastCrystalls& BuildFastCrystals(Object& parent);
FastCash& BuildFastCash(Object& parent, FastCrystalls& crystals);
/// For the older finish panel, which no shipped scene holds.
FastXP& BuildFastXP(Object& parent, FastCrystalls& crystals);
FastUnlockTrack& BuildFastUnlockTrack(Object& parent);

}  // namespace kv
