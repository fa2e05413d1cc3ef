#pragma once

#include "content/cars/coachwork/cabin.h"

namespace kv::coachwork {

/// The right half of one model's body with its fixed fittings. Styling is fitted to it without changing it.
struct Bodywork {
    explicit Bodywork(const CarDesign& car);
    Bodywork(const Bodywork&) = delete;
    Bodywork& operator=(const Bodywork&) = delete;

    const CarDesign& design;
    const Shell shell;
    const Cabin cabin;
    Panel details;  ///< All that stands on the two skins.
    Panel skin;
    Panel cabinSkin;

    /// The point of an arch's edge, `margin` further out, as (z, y). `turn` runs from 0 at the sill ahead of the
    /// wheel to 1 at the sill behind it.
    Vec2 Arch(float axleZ, float turn, float margin) const;
    /// A lip that frames the arch, `width` wide and standing `reach` beyond the body's width.
    void AddArchLip(float axleZ, float width, float reach, Finish finish, Panel& target) const;

private:
    void TrimUnderCabin();
    void OpenArch(float axleZ);
    void AddUnderside();
    void AddDoors();
    void AddMirror();
};

}  // namespace kv::coachwork
