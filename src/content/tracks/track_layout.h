#pragma once

#include <memory>
#include <optional>

#include "content/tracks/cone_course.h"
#include "engine/base/heap.h"
#include "engine/scene/component.h"

namespace kv {

class Sun;
class TrackCourse;

/// The root of one layout of a track scene. It stays empty until its preset is chosen, and has no looks until it is
/// drawn, so that neither the other layouts nor a race that nobody watches cost anything.
class TrackLayout : public Component {
public:
    TrackLayout(std::shared_ptr<const TrackPlan> layoutPlan, TrackCourse& sceneCourse, Sun& sceneSun);

    /// Builds the colliders unless they are there, sets the sky and fills the scene's course.
    void Open();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Builds the looks in the first frame that is drawn, and hands back what that frame freed in the next.
    void Dress();

    std::shared_ptr<const TrackPlan> plan;
    Ref<TrackCourse> course;
    Ref<Sun> sun;
    LooseObstacles obstacles;
    bool solid = false;
    bool dressed = false;
    /// From building the looks until the next frame: the first draw sends them to the graphics card.
    std::optional<HandingBack> handingBack;
};

}  // namespace kv
