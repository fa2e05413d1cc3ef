#include "content/tracks/track_picture.h"

#include "content/tracks/cone_course.h"
#include "content/tracks/looks/land.h"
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

/// The land, the road and the scenery are worked out, down to their merged chunks, before anything is built.
Picture::Stage Prepare(const std::string& levelId) {
    std::shared_ptr<const TrackPlan> plan = LoadTrackPlan(levelId);
    const PictureSpot& spot = plan->layout.picture;
    const float distance = plan->startDistance + spot.at;
    const Vec3 eye = plan->route.At(distance).Beside(spot.across, spot.height);
    const Vec3 ahead = plan->route.At(distance + kLookAhead).Beside(0.0f, kTargetHeight);
    const Vec3 target = eye + Euler(0.0f, spot.yaw, 0.0f) * (ahead - eye);

    const Vec2 middle = OnMap(eye) + Normalized(OnMap(target - eye)) * (kVignetteReach * 0.8f);
    const MapArea focus = MapArea{middle, middle}.Grown(kVignetteReach);
    auto land = std::make_shared<const Land>(*plan, focus);
    auto looks = std::make_shared<PreparedLooks>(PrepareTrackLooks(*land, focus));
    return [plan = std::move(plan), land = std::move(land), looks = std::move(looks), eye, target, focus](
               Object& root, PictureView& view) mutable {
        view.eye = eye;
        view.target = target;
        view.fieldOfView = kFieldOfView;
        view.nearClip = 1.0f;
        view.farClip = kTrackViewDistance;
        view.shadowDistance = kShadowDistance;
        view.environment = EnvironmentOf(plan->light);
        // What was prepared goes into the objects, and a stage built again prepares it anew.
        BuildTrackLooks(*land, looks ? std::move(*std::exchange(looks, nullptr)) : PrepareTrackLooks(*land, focus),
                        root);
        if (plan->IsConeCourse()) BuildObstacles(*plan, root);
    };
}

std::string Recipe(const std::string& levelId) {
    const std::string scene(Split(levelId, '.').front());
    return std::to_string(kRevision) + Assets::ReadText("tracks/" + scene + ".json");
}

}  // namespace

std::shared_ptr<Texture> TrackPicture(std::string_view levelId) {
    const std::string id(levelId);
    return Picture::Stored(
        id, kWidth, kHeight, [id] { return Recipe(id); }, [id] { return Prepare(id); });
}

}  // namespace kv
