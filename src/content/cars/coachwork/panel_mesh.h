#pragma once

#include "content/cars/coachwork/panel.h"
#include "engine/render/mesh.h"

namespace kv::coachwork {

/// Sorts the triangles into the slots of `CarSlot`, tints them by their finish and joins equal corners, then sorts
/// each slot into parts by the way its triangles face, so that the sides turned away from the eye are not drawn.
MeshPtr ToMesh(const Panel& panel);

}  // namespace kv::coachwork
