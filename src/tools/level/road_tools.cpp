/*
 * Carries a road's points to waypoint objects and back, and looks up a road block by name. Export
 * replaces all children of the object, and import replaces all markers of the road, so each
 * direction discards what the other side held.
 */
#include "tools/level/road_tools.h"

#include <fmt/format.h>

#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "tools/editing.h"
#include "world/layers.h"

namespace kv {

namespace {

constexpr float kWaypointRadius = 10.0f;  ///< m

}  // namespace

void RoadImportExport::ExportFromRoad() {
    const std::vector<Vec3>& markers = road->markers;
    RemoveChildrenNow(Owner());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        Object::Instantiate(fmt::format("Marker {}", i), &Owner(), [&](Object& waypoint) {
            waypoint.layer = Layer::kCheckpoint;
            waypoint.tag = "Waypoint";
            waypoint.SetPosition(markers[i]);
            waypoint.LookAt(markers[(i + 1) % markers.size()]);
            waypoint.Add<SphereCollider>(kWaypointRadius).SetTrigger();
        });
    }
}

void RoadImportExport::ImportToRoad() {
    road->markers.clear();
    // Sibling order becomes road order, and only positions come back: a waypoint's rotation, name
    // and tag are not read.
    for (const Object* waypoint : Owner().Children()) road->markers.push_back(waypoint->Position());
}

void RoadImportExport::Reorder() {
    if (Owner().Children().size() < 3) return;
    for (Object* waypoint : std::vector(Owner().Children())) waypoint->SetSiblingIndex(0);
}

int LevelEditor::GetBlockID() const {
    // The search gives a negative index when no name matches, which is lifted to 0. A result of 0
    // can thus mean the first block, no match or an empty list.
    return std::max(IndexIf(AllBlocks, [this](const Ref<Object>& block) { return block->name == EnumName(Type); }), 0);
}

}  // namespace kv
