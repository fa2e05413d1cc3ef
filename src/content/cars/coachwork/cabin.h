#pragma once

#include "content/cars/coachwork/shape.h"
#include "content/cars/coachwork/shell.h"

namespace kv::coachwork {

/// The glasshouse that stands on a shell: pillars, roof and windows.
class Cabin {
public:
    Cabin(const CarDesign& design, const Shell& shell);

    float RoofHeight(float x, float z) const;
    /// The corners of the roof's right half: (0, rear) and (half width, front).
    Extent Roof() const;
    /// `level` runs from 0 at the waistline to 1 at the roof.
    Vec3 Wall(float station, float level) const;
    /// As (z, y).
    Shape SideWindows() const;
    /// Along the car: where the side windows are divided.
    std::vector<float> Posts() const;

    /// The right half, glazed. Frames and reveals go to `details`.
    Panel MakeSkin(Panel& details) const;

private:
    Vec3 Foot(float station) const;
    Vec3 Eaves(float station) const;
    Panel Loft() const;
    Shape Screen(float pillarStation, float low, float high) const;

    const CarDesign& design;
    const Shell& shell;
    Plan foot;
    Plan eaves;
    float roofHalfWidth = 0.0f;
    float peakZ = 0.0f;
    float frontFall = 0.0f;  ///< From the roof's peak to its front edge.
    float rearFall = 0.0f;
};

}  // namespace kv::coachwork
