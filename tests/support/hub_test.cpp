/*
 * Starts the game for a test, and starts it again by way of the same Launch, on the data folder
 * kept by the fixture.
 */
#include "support/hub_test.h"

#include "app/scene_list.h"
#include "content/scenes/boot_scene.h"
#include "core/logo.h"
#include "data/inventory/player_data_manager.h"

namespace kv {

void HubTest::Restart(const Action& beforeLaunch) {
    Sim().App().SetPaused(true);
    Launch(beforeLaunch);
}

void HubTest::CrashAndRestart(const Action& beforeLaunch) {
    Frames(1);
    Launch(beforeLaunch);
}

void HubTest::Launch(const Action& beforeLaunch) {
    Simulation::Settings settings{.dataFolder = folder.Path()};
    // Read before emplace destroys the old simulation, so a restart carries its clock on.
    if (simulation) settings.now = simulation->Now();
    simulation.emplace(settings);

    RegisterScenes();
    if (beforeLaunch) beforeLaunch();
    Object::Instantiate("GameManager", nullptr, BuildHub);
    LOGO::LoadSaveGame();
    Inventory().Init();
}

}  // namespace kv
