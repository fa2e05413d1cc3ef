/*
 * Assembles the long-lived hub and the title card that covers the launch. The hub is filled in
 * layers on one object: services first, then the manager that points at them, then stores,
 * catalogues and overlays. Catalogues are passed as pointers to shared instances, so the hub and
 * the saves read the same levels. The title card shares its slide time with the warm-up, which
 * ties the heavy work to the moment the title comes to rest.
 */
#include "content/scenes/boot_scene.h"

#include "content/cars/car_templates.h"
#include "content/cars/contact_sparks.h"
#include "content/cars/wheel_smoke.h"
#include "content/kit/kit.h"
#include "content/kit/overlays.h"
#include "content/mode_icons.h"
#include "content/scenes/hub_services.h"
#include "content/scenes/warm_up.h"
#include "content/support_catalogue.h"
#include "content/tracks/track_picture.h"
#include "core/game_manager.h"
#include "core/localization_parameters.h"
#include "core/logo.h"
#include "data/data_manager.h"
#include "data/inventory/player_data_manager.h"
#include "data/support.h"
#include "progression/championship_catalogue.h"
#include "progression/legacy/task_manager.h"
#include "progression/task_catalogue.h"
#include "race/race_info.h"
#include "services/analytics/social_manager.h"
#include "services/audio/audio_manager.h"
#include "vehicles/physics/kivo_settings.h"
#include "vehicles/styling/painter.h"
#include "world/all_levels.h"

namespace kv {
namespace {

void AddStores(GameManager& hub) {
    auto& saves = hub.Owner().Add<VORLAN::DataManager>();
    saves.AllLevels = &AllLevels::Shared();
    saves.CareerPrefab = &ChampionshipCatalogue::Shared();
    saves.TasksPrefab = saves.TrialsPrefab = &TaskCatalogue::Shared();

    hub.playerDataManager = hub.Owner().Add<PlayerDataManager>();
}

void AddCatalogues(GameManager& hub) {
    for (LevelTargetResults& level : AllLevels::Shared().levels) {
        // Each level gets a function instead of a finished picture, so the track picture is not
        // asked for until something calls it. The id is captured by copy, which keeps the function
        // independent of the loop's reference.
        level.LevelImage = [id = level.levelID] { return Sprite(TrackPicture(id)); };
    }
    hub.AllLevels = &AllLevels::Shared();
    hub.allGameModes = &ModeIcons();
    hub.modeSprites = {ModeIcons().GetGameModeIcon(GameModes::Free)};
    hub.allVehicles = &CarTemplates();
    hub.painter = AddPainter(hub.Owner());
    hub.KivoSettings = &Kivo_Settings::Instance();
    // The builder is handed over uncalled, as is the wheel smoke's below.
    Kivo_Settings::Instance().contactParticles = BuildContactSparks;
    hub.wheelsParticles = BuildWheelSmoke;
    hub.Support = hub.Owner().Add<Support>();
    FillSupport(*hub.Support);
    hub.TM = hub.Owner().Add<TaskManager>();
}

constexpr float kTitleSlideSeconds = 0.8f;
/// Of every thread, from the logo's first frame, after which the work behind it begins no more track pictures that
/// can wait: the whole launch keeps to about one core while the logo shows, four seconds, and the logo itself, the
/// garage's loading and the pictures under way take the rest.
constexpr double kWarmUpProcessorSeconds = 2.8;

Object& BuildTitleCard() {
    using namespace kit;
    const auto canvas = NewCanvas(nullptr, "Logo");
    // Created before the shade and the title, so that what the warm-up draws on screen lies
    // underneath them.
    RectTransform::Create(canvas, "Warm-up").Stretch().Owner().Add<WarmUp>(kTitleSlideSeconds, kWarmUpProcessorSeconds);
    Shade(canvas, kNight, Lerp(kNight, kControl, 0.7f));

    const auto title = Reveal(canvas, "Title", {-240.0f, 0.0f});
    title->ease = Ease::Out;
    BuildLogo(title, 220.0f).Frame().anchoredPosition.y = kMargin;
    Caption(title, "Tagline").TypeSize(kHeadingSize).Centered().Place(Align::Center, {0.0f, -110.0f}, {1200.0f, 60.0f});
    // The title starts closed and inactive, so without this call it would not show. The ease is
    // set before it opens.
    title->Open(kTitleSlideSeconds);
    return canvas;
}

}  // namespace

void BuildHub(Object& object) {
    // Must come first: the audio and social managers are fetched from this same object below.
    AddServices(object);
    object.Add<RaceInfo>();
    object.Add<LocalizationParameters>();

    auto& hub = object.Add<GameManager>();
    hub.audioManager = object.Get<AudioManager>();
    hub.SM = object.Get<SocialManager>();
    AddStores(hub);
    AddCatalogues(hub);
    BuildHubOverlays(hub);
}

void BuildBootScene() {
    // When the boot scene is entered again with a hub alive, just the title card is built, so
    // services and stores are not doubled.
    if (!GameManager::Access) BuildHub(Object::Create("GameManager"));
    BuildTitleCard().Add<LOGO>();
}

}  // namespace kv
