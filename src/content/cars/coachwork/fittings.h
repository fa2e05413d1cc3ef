#pragma once

#include "content/cars/coachwork/bodywork.h"

namespace kv::coachwork {

// Both throw `AssetError` for a name that is neither a graphic nor an accessory.

/// Makes the fittings part of the body: their recesses are pressed into its skin.
void BuildIn(const CarFittings& fittings, Bodywork& body);

/// The right half of fittings that lie on the body and can be taken off again.
Panel BoltOn(const CarFittings& fittings, const Bodywork& body);

}  // namespace kv::coachwork
