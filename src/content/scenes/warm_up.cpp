#include "content/scenes/warm_up.h"

#include <chrono>

#include "content/cars/car_picture.h"
#include "content/kit/kit.h"
#include "content/tracks/track_picture.h"
#include "data/car_catalogue.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "world/all_levels.h"

namespace kv {
namespace {

/// Longer than a frame can count for, so that a slow first launch holds the logo a little instead of leaving work over.
constexpr std::chrono::milliseconds kWorkPerFrame(600);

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

void WarmUp::Work() {
    const auto end = std::chrono::steady_clock::now() + kWorkPerFrame;
    for (; !jobs.empty() && std::chrono::steady_clock::now() < end; jobs.pop_front()) jobs.front()();
}

}  // namespace kv
