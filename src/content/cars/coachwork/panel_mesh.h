#pragma once

#include "content/cars/coachwork/panel.h"
#include "engine/render/mesh.h"

namespace kv::coachwork {

/// Sorts the triangles into the slots of `CarSlot`, tints them by their finish and joins equal corners.
MeshPtr ToMesh(const Panel& panel);

}  // namespace kv::coachwork
