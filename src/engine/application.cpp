#include "engine/application.h"

#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/heap.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/pacing.h"
#include "engine/render/graphics.h"
#include "engine/render/passes/renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/time/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_renderer.h"

namespace kv {

Application::Application(const Settings& settings) {
    // Before the threads that store, play sound and draw.
    OneHeapForEveryThread();
    Random::Generator() = RandomGenerator(settings.seed);
    WallClock::SetSource(settings.wallClock);
    Assets::SetFolder(settings.assetFolder);
    Files::SetDataFolder(settings.dataFolder);
    if (!settings.dataFolder.empty()) Prefs::Open(settings.dataFolder);
    Audio::Open(settings.audio);
    Graphics::SetOverlay(DrawUi);
    // Pictures made for the menus wait out a race without their pixels.
    Scenes::SetBetweenScenes([] {
        // The last frame stays on screen while the new scene is built, and no longer draws what goes with the old.
        Graphics::ShowLastFrame();
        Picture::LetUnusedGo();
        Picture::LetTargetsGo();
        Renderer::LetLastSceneGo();
    });
}

bool Application::Frame(double realSeconds) {
    World& world = World::Get();

    Time::BeginFrame(realSeconds);
    Graphics::SetFrameDrawn(drawing);
    Input::BeginFrame();
    VirtualInput::BeginFrame();
    Scenes::ApplyPendingLoad();
    world.StartPending();

    while (Time::NextPhysicsStep()) {
        Physics::BeginStep();
        world.Run(World::Step::Physics);
        Physics::Step();
        Routines::ResumeAfterPhysicsStep();
    }
    Physics::BlendPoses();

    Tween::AdvanceAll();
    Pointers::Dispatch();
    world.Run(World::Step::Frame);
    Routines::ResumeForFrame();

    world.Run(World::Step::LateFrame);

    const bool drawn = drawing && (!Pacing::Requested().stillPicture || StillPictureChanged());
    if (drawn) Graphics::DrawFrame();
    // The frame drawn last is shown as the next one draws; when none does, now.
    if (!drawn) Graphics::ShowLastFrame();
    if (drawing && !drawn) Graphics::KeepStill();
    Routines::ResumeAtEndOfFrame();
    world.DestroyPending();
    // A held scene let go in this frame comes in as the frame ends and starts with this frame's time, rather than a
    // frame later: the waits that it starts end that much sooner.
    if (Scenes::ApplyLetGoLoad()) world.StartPending();
    Audio::Update();
    Prefs::Commit();
    return drawn;
}

bool Application::StillPictureChanged() {
    const std::optional<Vec2> hover = Input::Hover();
    const bool hoverMoved = hover != std::exchange(lastHover, hover);
    return std::exchange(redrawDue, false) || Tween::MovedAny() || !Input::Touches().empty() || hoverMoved;
}

bool Application::ShowLastFrame(double withinSeconds) {
    return Graphics::ShowLastFrame(withinSeconds);
}

void Application::SetPaused(bool paused) {
    // What the window shows while it is away, or as it closes.
    if (paused) Graphics::ShowLastFrame();
    Audio::SetSuspended(paused);
    World::Get().NotifyAppPause(paused);
    Prefs::Commit(/*urgent=*/true);
}

Application::Teardown::~Teardown() {
    World::Get().DestroyEverything();
    Routines::StopAll();
    ResetAppLocals();
}

}  // namespace kv
