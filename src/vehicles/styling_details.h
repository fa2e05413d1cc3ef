#pragma once

#include <vector>

#include "data/enums.h"
#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "vehicles/car_color.h"

namespace kv {
class Object;
}

namespace kv::VehicleUtility {

/// The older garage's name for a styling part.
using StylingVariation = Enums::StylingPart;

/// One variant of a styling part.
struct Detail {
    Ref<Object> DetailsMesh;
    int id = 0;
    StylingVariation StylingClass = StylingVariation::Body;
    bool doHave = false;
    int price = 0;  ///< Cash.

    Detail() = default;
    /// Variant 0 comes with the car.
    Detail(Ref<Object> mesh, int variantId, StylingVariation part, int cashPrice = 0);

    void Visability(bool visible) const;
};

/// The variants of one styling part, of which one is on show.
class Details {
public:
    std::vector<Detail> AwalibleDetails;
    Vec2 priceRange;    ///< Cash for the cheapest and the dearest variant.
    int lastId = 0;     ///< The variant on show.
    int currentId = 0;  ///< The variant chosen.

    virtual ~Details() = default;

    /// Shows the chosen variant; a choice that the part does not have becomes 0.
    virtual void SetCurrentDetail();
    /// Previews a variant. Does nothing when it is the one on show, or when there is none of that id.
    void Show(int id);

private:
    void Reveal(int id);
};

/// A paint slot: the body or the wheels.
struct DetailsToPaint {
    int repaintPrice = 0;  ///< Cash.
    CarColor currentColor;
};

}  // namespace kv::VehicleUtility
