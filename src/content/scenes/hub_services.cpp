/*
 * Attaches the game's services to the hub object, and gives sound its own child objects. Adverts
 * and purchases each receive a provider built on the same hub. Music, button clicks and the effect
 * palette sit on separate children, so each can have its own playback settings.
 */
#include "content/scenes/hub_services.h"

#include "content/screens/stand_in_sheets.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/tunes.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "services/adverts/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/open_event_script.h"
#include "services/analytics/social_manager.h"
#include "services/audio/audio_manager.h"
#include "services/audio/sound_manager.h"
#include "services/audio/sound_palette.h"
#include "services/internet_checker.h"
#include "services/purchases/purchase_manager.h"

namespace kv {
namespace {

constexpr int kEffectChannels = 8;

void AddMusic(Object& hub) {
    auto& music = hub.Add<AudioManager>();
    music.GarageClips = GarageTunes();
    music.RaceClips = RaceTunes();
    music.player = hub.AddChild("Music").Add<AudioSource>();
}

void AddEffects(Object& hub) {
    Object& buttons = hub.AddChild("Button sounds");
    // Clicks keep sounding while the audio listener is paused, so menus opened over a paused game
    // are not mute.
    buttons.Add<AudioSource>().ignoreListenerPause = true;
    buttons.Add<SoundManager>().PointerDownClip = ClickSound();

    auto& palette = hub.AddChild("Sound palette").Add<SoundPalette>();
    palette.sounds = PaletteSounds();
    palette.maxChannels = kEffectChannels;
    // Zero makes the effects flat: their loudness does not depend on where the listener stands.
    palette.spatialBlend = 0.0f;
}

}  // namespace

void AddServices(Object& hub) {
    hub.Add<InternetChecker>();
    hub.Add<VORLAN::AnalyticsManager>();
    hub.Add<OpenEventScript>();
    hub.Add<SocialManager>();
    hub.Add<AdsManager>().provider = BuildAdvertCard(hub);
    hub.Add<PurchaseManager>().provider = BuildPurchaseSheet(hub);
    AddMusic(hub);
    AddEffects(hub);
}

}  // namespace kv
