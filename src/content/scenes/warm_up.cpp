#include "content/scenes/warm_up.h"

#include <chrono>
#include <utility>

#include "content/cars/car_picture.h"
#include "content/kit/kit.h"
#include "content/showroom/studio.h"
#include "content/tracks/track_picture.h"
#include "data/car_catalogue.h"
#include "engine/platform/pacing.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "world/all_levels.h"

namespace kv {
namespace {

/// A frame goes on to the next step only after one that finished a job, and while it has spent less than this: each
/// step is short, and one that does not finish has the rest of the frame to itself.
constexpr std::chrono::milliseconds kQuickSteps(4);
/// Nor after a job whose last step took longer than this, such as resolving a picture that was drawn: the next job
/// begins with building a scene, which is as long as a frame may be. Pictures read from their files go on.
constexpr std::chrono::milliseconds kShortStep(1);

/// Pixels; the picture is only drawn for the shaders that it needs.
constexpr int kRoomPictureSize = 16;

void StageRoom(Object& root, PictureView& view) {
    Object& table = BuildStudio(root);
    AddDisplayCar(table, CarLook::Stock(CarCatalogue::All().front().model));
    view.environment = Environment::Studio();
    view.eye = {-4.0f, 1.5f, 5.0f};
    view.target = {0.0f, 0.5f, 0.0f};
}

}  // namespace

void WarmUp::OnStart() {
    const std::vector<LevelTargetResults>& levels = AllLevels::Shared().levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        jobs.push_back({[&levels, i, begun = false]() mutable {
            // The next picture's first step begins to work it out on a thread of its own, while this one is built and
            // drawn, so that no frame only waits for it.
            if (i + 1 < levels.size() && !std::exchange(begun, true))
                Picture::Step(*TrackPicture(levels[i + 1].levelID));
            return Picture::Step(*TrackPicture(levels[i].levelID));
        }});
    }
    // Any one car compiles the shaders of all.
    jobs.push_back({[] { return Picture::Step(*CarPicture(CarCatalogue::All().front().model)); }});
    // The garage's room with a car on its table, in the room's own light, which no other picture has.
    jobs.push_back(
        {[room = Picture::Deferred(kRoomPictureSize, kRoomPictureSize, StageRoom)] { return Picture::Step(*room); }});
    // What the menus draw and the logo does not, so that their shaders are compiled by the time they need them: one a
    // frame, since each is compiled in the frame that first draws it.
    const auto onScreen = [this](std::function<bool()> step) { jobs.push_back({std::move(step), true}); };
    onScreen([this] {
        kit::Photo(Owner(), TrackPicture(AllLevels::Shared().levels.front().levelID)).Stretch();
        return true;
    });
    const auto endFrame = [] { return [ended = false]() mutable { return std::exchange(ended, true); }; };
    onScreen(endFrame());
    onScreen([] {
        Graphics::WarmBlur();
        return true;
    });
    onScreen(endFrame());
    onScreen([] {
        Graphics::WarmEffects();
        return true;
    });
    onScreen(endFrame());
    onScreen([this] {
        RectTransform::Create(Owner(), "Glass").Stretch().Owner().Add<BlurImage>().spriteBlending = 0.5f;
        return true;
    });
    onScreen(endFrame());
    // Their shaders are compiled: the logo's frames that follow, as it darkens, need not draw them under it.
    onScreen([this] {
        Owner().DestroyChildren();
        return true;
    });
    After(RealSeconds(delay), [this] {
        working = true;
        Listen(Graphics::BeforeDraw, [this] { Work(true); });
    });
}

void WarmUp::OnLateFrame() {
    // Nothing is made while nothing is drawn, as in a game without a screen.
    if (!working || !Graphics::FrameDrawn()) return;
    // While the steps draw only into pictures of their own, the still logo is not drawn again for them.
    const bool offscreenNext = !jobs.empty() && !jobs.front().onScreen;
    Pacing::Requested().stillPicture = jobs.empty() || offscreenNext;
    if (offscreenNext) Work(false);
}

void WarmUp::OnDestroy() {
    Pacing::Requested().stillPicture = false;
}

void WarmUp::Work(bool onScreen) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + kQuickSteps;
    while (!jobs.empty() && jobs.front().onScreen == onScreen && Clock::now() < end) {
        const Clock::time_point stepStart = Clock::now();
        if (!jobs.front().step()) break;
        jobs.pop_front();
        if (Clock::now() - stepStart > kShortStep) break;
    }
    if (jobs.empty()) Pacing::Requested().stillPicture = true;
}

}  // namespace kv
