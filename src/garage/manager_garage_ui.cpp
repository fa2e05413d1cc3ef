/*
 * Starts the garage scene's panels, music and offers, and pays the player for sharing a
 * screenshot. The special offer and the share reward each depend on a time kept in the preferences
 * as text, which `ReadTimestamp` and `WriteTimestamp` convert. A key without a usable time counts
 * as "now", so the time elapsed since it is zero, and both rules rely on that for the first
 * occasion.
 */
#include "garage/manager_garage_ui.h"

#include "core/game_manager.h"
#include "core/stored_record.h"
#include "engine/base/strings.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel_tween.h"
#include "services/analytics/social_manager.h"
#include "services/audio/audio_manager.h"
#include "ui/menus/legacy/main_panel.h"

namespace kv {
namespace {

constexpr std::string_view kOfferKey = "special offer";
constexpr std::string_view kShareKey = "lastShare";
constexpr float kSidesDelay = 0.5f;
constexpr float kStarterPackDelay = 1.5f;
constexpr int kLaunchesPerOffer = 3;
constexpr double kHoursBetweenOffers = 23.0;
constexpr double kShareMinutes = 5.0;
constexpr int kShareCash = 500;

// Reads the clock once and uses it as the fallback too, so a key that was never written gives
// exactly zero.
TimeSpan TimeSince(std::string_view key) {
    const DateTime now = WallClock::Now();
    return now - ManagerGarageUI::ReadTimestamp(key, now);
}

}  // namespace

void ManagerGarageUI::OnEnable() {
    Listen(SocialManager::AllInfoLoaded, [] {});
}

void ManagerGarageUI::OnStart() {
    GameManager& hub = *GameManager::Access;
    PlayAfter(kSidesDelay, leftSide);
    PlayAfter(kSidesDelay, rightSide);
    OfferSpecial();
    if (hub.FirstLaunch && hub.Player.totalRaces <= 0 && hub.Player.totalLaunches == 1) {
        PlayAfter(kStarterPackDelay, StarterPack);
    }
    // Cleared only after the offer and the starter pack have both looked at it.
    hub.FirstLaunch = false;

    if (mainPanel) mainPanel->StartMe();
    hub.audioManager->PlayGarageTrack();
    if (hub.Loading) hub.Loading->SetActive(false);
}

void ManagerGarageUI::PlayAfter(float seconds, const Ref<PanelTween>& tween) {
    // The lambda holds its own copy of the `Ref`, because the parameter is only a reference and
    // the call comes later.
    if (tween) After(Seconds(seconds), [tween] { tween->OpenClose(); });
}

void ManagerGarageUI::OfferSpecial() {
    const GameManager& hub = *GameManager::Access;
    const TimeSpan elapsed = TimeSince(kOfferKey);
    const int launches = hub.Player.totalLaunches;
    // Less than a second elapsed stands for "never offered". Later offers come at launches 3, 6, 9
    // and so on, if over 23 hours have passed.
    const bool firstOffer = !hub.FirstLaunch && launches < kLaunchesPerOffer && elapsed.TotalSeconds() < 1.0;
    const bool nextOffer = launches % kLaunchesPerOffer == 0 && elapsed.TotalHours() > kHoursBetweenOffers;
    if (!firstOffer && !nextOffer) return;

    if (SpecialOfferButton) SpecialOfferButton->SetActive(true);
    WriteTimestamp(kOfferKey, WallClock::Now());
}

Routine ManagerGarageUI::TakeScreenshot() {
    const auto showLogo = [this](bool shown) {
        if (auto* canvas = Owner().Find<Canvas>()) canvas->SetEnabled(!shown);
        if (ShareLOGO) ShareLOGO->SetActive(shown);
    };
    // The logo replaces the canvas just for the captured frame, so both are restored only after
    // the wait for its end.
    showLogo(true);
    const glm::ivec2 size(Screen::Size());
    Graphics::CaptureNextFrame(Texture::RenderTarget(size.x, size.y));
    co_await EndOfFrame();
    showLogo(false);
    GetMoneyForShare();
}

void ManagerGarageUI::SettleShare(bool& settled) {
    // The exchange marks the screen as settled even when the time check then refuses the payment.
    if (std::exchange(settled, true) || TimeSince(kShareKey).TotalMinutes() > kShareMinutes) return;
    WriteTimestamp(kShareKey, WallClock::Now());
    GameManager::Access->Player.AddMoney(kShareCash);
    GameManager::Access->SaveProgress();
}

DateTime ManagerGarageUI::ReadTimestamp(std::string_view key, DateTime fallback) {
    const std::optional<std::int64_t> stored = ParseInt64(Prefs::GetString(key));
    if (!stored && Prefs::Has(key)) {
        // Keeps the unreadable text before a caller writes a new time under the same key.
        KeepDamagedText(key, fmt::format("{} in place of the text of a stored time", Prefs::TypeOf(key)));
    }
    return stored.value_or(0) == 0 ? fallback : DateTime::FromBinary(*stored);
}

void ManagerGarageUI::WriteTimestamp(std::string_view key, DateTime time) {
    Prefs::SetString(key, std::to_string(time.ToBinary()));
}

}  // namespace kv
