#include "content/scenes/warm_up.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/cars/car_picture.h"
#include "content/kit/kit.h"
#include "content/screens/menus/menu_screens.h"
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

/// Of every thread of the process.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The tracks to picture: the first, then those on the posters of the first screens, which are made whatever they
/// cost, and then the others in their order, from `firstSpare` on.
struct PictureOrder {
    std::vector<std::string> tracks;
    int firstSpare = 0;

    PictureOrder() {
        const std::vector<LevelTargetResults>& levels = AllLevels::Shared().levels;
        const auto add = [&](std::string_view id) {
            const auto isIt = [id](const LevelTargetResults& level) { return level.levelID == id; };
            if (std::find(tracks.begin(), tracks.end(), id) == tracks.end() &&
                std::any_of(levels.begin(), levels.end(), isIt))
                tracks.emplace_back(id);
        };
        add(levels.front().levelID);
        for (const std::string_view id : kPosterTracks) add(id);
        firstSpare = static_cast<int>(tracks.size());
        for (const LevelTargetResults& level : levels) add(level.levelID);
    }
};

}  // namespace

void WarmUp::OnStart() {
    processorAtStart = ProcessorSeconds();
    const auto order = std::make_shared<const PictureOrder>();
    const auto picture = [order](int i) { return TrackPicture(order->tracks[static_cast<std::size_t>(i)]); };
    // The first is shown on screen below, for the shader that draws a picture in a menu.
    jobs.push_back({[picture] { return Picture::Step(*picture(0)); }});
    // Any one car compiles the shaders of all.
    jobs.push_back({[] { return Picture::Step(*CarPicture(CarCatalogue::All().front().model)); }});
    // The garage's room with a car on its table, in the room's own light, which no other picture has.
    jobs.push_back(
        {[room = Picture::Deferred(kRoomPictureSize, kRoomPictureSize, StageRoom)] { return Picture::Step(*room); }});
    // What the menus draw and the logo does not, so that their shaders are compiled by the time they need them: one a
    // frame, since each is compiled in the frame that first draws it.
    const auto onScreen = [this](std::function<bool()> step) { jobs.push_back({std::move(step), true}); };
    onScreen([this, picture] {
        kit::Photo(Owner(), picture(0)).Stretch();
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
    // Then the other pictures, which the budget may leave for later, past the first screens' own.
    const int count = static_cast<int>(order->tracks.size());
    // Each is worked out on a thread of its own once the one before is done: working out the next while one is built
    // and drawn would keep both alive at once, which is the most memory of the launch.
    for (int i = 1; i < count; ++i) {
        jobs.push_back({[picture, i] { return Picture::Step(*picture(i)); }, false, i < order->firstSpare ? -1 : i});
    }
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
        if (const int spare = jobs.front().spare; spare >= spareBegun) {
            if (Spent()) {
                jobs.pop_front();
                continue;
            }
            spareBegun = spare + 1;
        }
        const Clock::time_point stepStart = Clock::now();
        if (!jobs.front().step()) break;
        jobs.pop_front();
        if (Clock::now() - stepStart > kShortStep) break;
    }
    if (jobs.empty()) Pacing::Requested().stillPicture = true;
}

bool WarmUp::Spent() const {
    return ProcessorSeconds() - processorAtStart > budget;
}

}  // namespace kv
