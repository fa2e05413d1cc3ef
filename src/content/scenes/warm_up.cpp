#include "content/scenes/warm_up.h"

#include <chrono>

#include "content/cars/car_picture.h"
#include "content/kit/kit.h"
#include "content/tracks/track_picture.h"
#include "data/car_catalogue.h"
#include "engine/platform/pacing.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "world/all_levels.h"

namespace kv {
namespace {

/// Short enough that the logo never stalls; a job that takes longer has a frame to itself.
constexpr std::chrono::milliseconds kWorkPerFrame(25);

/// What the menus draw and the logo does not, so that its shaders are compiled by the time they need them.
void AddMenuSamples(Object& parent) {
    kit::Photo(parent, TrackPicture(AllLevels::Shared().levels.front().levelID)).Stretch();
    RectTransform::Create(parent, "Glass").Stretch().Owner().Add<BlurImage>().spriteBlending = 0.5f;
}

}  // namespace

void WarmUp::OnStart() {
    for (const LevelTargetResults& level : AllLevels::Shared().levels) {
        jobs.emplace_back([&level] { Picture::Complete(*TrackPicture(level.levelID)); });
    }
    // Any one car compiles the shaders of all.
    jobs.emplace_back([] { Picture::Complete(*CarPicture(CarCatalogue::All().front().model)); });
    jobs.emplace_back([this] { AddMenuSamples(Owner()); });
    After(RealSeconds(delay), [this] { Listen(Graphics::BeforeDraw, &WarmUp::Work); });
}

void WarmUp::OnDestroy() {
    Pacing::Requested().stillPicture = false;
}

void WarmUp::Work() {
    const auto end = std::chrono::steady_clock::now() + kWorkPerFrame;
    for (; !jobs.empty() && std::chrono::steady_clock::now() < end; jobs.pop_front()) jobs.front()();
    if (jobs.empty()) Pacing::Requested().stillPicture = true;
}

}  // namespace kv
