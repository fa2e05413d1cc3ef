#include "core/logo.h"

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "services/config/links.h"
#include "ui/widgets/background.h"

namespace kv {
namespace {

constexpr float kStepSeconds = 1.0f;
constexpr float kDarkenSeconds = 0.1f;
constexpr float kReadyProgress = 0.9f;

}  // namespace

bool LOGO::LoadSaveGame() {
    GameManager& hub = *GameManager::Access;
    if (hub.DataManager->isLoaded) return false;
    hub.DataManager->OnDataLoaded.Subscribe(&hub, &GameManager::OnDataLoaded);
    hub.DataManager->LoadData();
    return true;
}

Routine LOGO::Loading() {
    // Each step is due a whole step after the one before, and not after the frame that ran that one, which comes a
    // little late: three steps would add most of three frames to the boot.
    const double start = Time::PreciseRealNow();
    const auto untilStep = [start](int step) {
        return RealSeconds(static_cast<float>(start + step * kStepSeconds - Time::PreciseRealNow()));
    };
    co_await untilStep(1);
    const bool firstBoot = LoadSaveGame();

    co_await untilStep(2);
    if (firstBoot) GameManager::Access->playerDataManager->Init();

    co_await untilStep(3);
    GameManager::Access->fade->SetBGColor(Background::ColorState::Dark, kDarkenSeconds);
    StartRoutine(LoadYourAsyncScene());
}

Routine LOGO::LoadYourAsyncScene() {
    Scenes::LoadHeld(kGarageScene);
    while (Scenes::HeldProgress() < kReadyProgress) co_await NextFrame();
    co_await Seconds(kStepSeconds);
    Scenes::ActivateHeld();
}

void LOGO::GDPRApprove(bool ok) {
    Prefs::SetInt("gdpr", ok ? 1 : -1);
    LoadLevel();
}

void LOGO::LoadLevel() {
    Scenes::Load(kGarageScene);
}

void LOGO::LoadAction(bool isOk) {
    if (isOk) return LoadLevel();
    GameManager::Access->InternetConnectionFailedDialog();
}

void LOGO::OpenPersonalLink() {
    Links::Open(Link::PersonalPage);
}

Routine LOGO::loader() {
    Scenes::LoadHeld(kGarageScene);
    while (Scenes::IsLoading()) co_await NextFrame();
}

}  // namespace kv
