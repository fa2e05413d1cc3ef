#include "content/tracks/track_picture.h"

#include "content/tracks/cone_course.h"
#include "content/tracks/track_looks.h"
#include "content/tracks/track_world.h"
#include "engine/base/strings.h"
#include "engine/render/picture.h"
#include "engine/storage/assets.h"

namespace kv {
namespace {

/// Raise it when the code gives the tracks another look, so that stored pictures are made again.
constexpr int kRevision = 1;
constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kLookAhead = 75.0f;
constexpr float kTargetHeight = 5.0f;
constexpr float kVignetteReach = 220.0f;
constexpr float kFieldOfView = 48.0f;
constexpr float kShadowDistance = 160.0f;

void Stage(const TrackPlan& plan, Object& root, PictureView& view) {
    const PictureSpot& spot = plan.layout.picture;
    const float distance = plan.startDistance + spot.at;
    view.eye = plan.route.At(distance).Beside(spot.across, spot.height);
    const Vec3 ahead = plan.route.At(distance + kLookAhead).Beside(0.0f, kTargetHeight);
    view.target = view.eye + Euler(0.0f, spot.yaw, 0.0f) * (ahead - view.eye);
    view.fieldOfView = kFieldOfView;
    view.nearClip = 1.0f;
    view.farClip = kTrackViewDistance;
    view.shadowDistance = kShadowDistance;
    view.environment = EnvironmentOf(plan.light);

    const Vec2 middle = OnMap(view.eye) + Normalized(OnMap(view.target - view.eye)) * (kVignetteReach * 0.8f);
    BuildTrackLooks(plan, root, MapArea{middle, middle}.Grown(kVignetteReach));
    if (plan.IsConeCourse()) BuildObstacles(plan, root);
}

std::string Recipe(const std::string& levelId) {
    const std::string scene(Split(levelId, '.').front());
    return std::to_string(kRevision) + Assets::ReadText("tracks/" + scene + ".json");
}

}  // namespace

std::shared_ptr<Texture> TrackPicture(std::string_view levelId) {
    const std::string id(levelId);
    return Picture::Stored(
        id, kWidth, kHeight, [id] { return Recipe(id); },
        [id](Object& root, PictureView& view) { Stage(*LoadTrackPlan(id), root, view); });
}

}  // namespace kv
