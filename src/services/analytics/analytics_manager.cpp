/*
 * Gathers what the game reports and hands it to a single provider. Gameplay reports pass through
 * `Event`, which adds fields about the player, delivers to two event services and remembers the
 * name. Progression, revenue, attribution and profile reports skip `Event` and go straight to
 * `Deliver`, so they carry no added fields and stay out of `lastEvents`. `Init` has to run, or a
 * provider be set, before anything is delivered. The screen history decides what a screen change
 * reports, and the profile keeps its attributes between reports.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/format.h>

#include <utility>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "services/analytics/analytics_log.h"
#include "services/config/config.h"
#include "services/purchases/product.h"

namespace kv::VORLAN {
namespace {

// `OnScreenChange` and `OnBackToLastScreen` rely on two: the front is then the previous screen and
// the back the current one.
constexpr std::size_t kRememberedScreens = 2;
constexpr std::size_t kRememberedEvents = 5;

const std::vector<StorePurchase>& PurchaseHistory() {
    return GameManager::Access->DataManager->Data().purchaseHistory;
}

std::string AsText(const AnalyticsField::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace

AnalyticsManager::Parameter::Parameter(std::string_view key, int number)
    : AnalyticsField{std::string(key), std::int64_t{number}} {}

AnalyticsManager::Parameter::Parameter(std::string_view key, float number) : AnalyticsField{std::string(key), number} {}

AnalyticsManager::Parameter::Parameter(std::string_view key, std::string_view text)
    : AnalyticsField{std::string(key), std::string(text)} {}

void AnalyticsManager::Init() {
    if (!provider) provider = std::make_unique<AnalyticsLog>(Files::DataFolder());
}

void AnalyticsManager::OnAppPause(bool paused) {
    if (!paused) Config::Reload();
}

// Sending

void AnalyticsManager::Deliver(AnalyticsService service, std::string_view name,
                               const std::vector<AnalyticsField>& fields) {
    // With no provider the report is dropped silently.
    if (provider) provider->Deliver(service, name, fields);
}

void AnalyticsManager::Event(std::string_view name, const std::vector<Parameter>& parameters) {
    const GameManager& hub = *GameManager::Access;
    // Copies each `Parameter` as its base. Nothing is lost, since `Parameter` adds constructors
    // but no data.
    std::vector<AnalyticsField> fields(parameters.begin(), parameters.end());
    fields.push_back(Parameter(ParameterPlayerLevel, hub.Player.GetLevel()));
    fields.push_back(Parameter(ParameterDeviceModel, Device::Model()));
    fields.push_back(Parameter(ParameterCarName, hub.settings.currentCar));
    Deliver(AnalyticsService::events1, name, fields);

    // The second service gets the caller's values as text, while the three appended fields keep
    // their types. With two parameters, indexes 0 and 1 are converted and 2 to 4 are left alone.
    // This has to follow the first delivery, which sends the typed values.
    for (std::size_t i = 0; i < parameters.size(); ++i) fields[i].value = AsText(fields[i].value);
    Deliver(AnalyticsService::events2, name, fields);

    newLastEvent(name);
}

void AnalyticsManager::SendProgression(std::string_view status) {
    Deliver(AnalyticsService::progression, "progression", {Parameter("status", status), Parameter("name", "")});
}

void AnalyticsManager::LogVideoAd(AdAction actionType) {
    Deliver(AnalyticsService::progression, "ad",
            {Parameter("action", actionType), Parameter("type", "rewarded_video"), Parameter("network", "ad_service"),
             Parameter("placement", "rewarded")});
}

void AnalyticsManager::TrackAttribution(std::string_view token) {
    // Without an attribution account there is nothing to report to.
    if (!token.empty()) Deliver(AnalyticsService::attribution, token, {});
}

void AnalyticsManager::newLastEvent(std::string_view eventName) {
    // Inserting at the front keeps the newest first, so a sixth name pushes out the oldest at the
    // back.
    lastEvents.emplace(lastEvents.begin(), eventName);
    if (lastEvents.size() > kRememberedEvents) lastEvents.pop_back();
}

std::vector<AnalyticsManager::Parameter> AnalyticsManager::getLastEventsParameters() const {
    std::vector<Parameter> parameters;
    for (const std::string& name : lastEvents) {
        // The size is read before the new entry is added, so numbering starts at 0: the newest
        // event is `last_event_n0`.
        parameters.emplace_back(fmt::format("last_event_n{}", parameters.size()), name);
    }
    return parameters;
}

// Screens

void AnalyticsManager::OnScreenChange(ParameterScreenTypes screen) {
    // `AddLastScreen` runs at the end, so `back()` is still the screen being left. Leaving home
    // therefore reports the menu click before the new screen's opening.
    if (!lastScreens.empty() && lastScreens.back() == ParameterScreenTypes::home) {
        const std::string seconds = std::to_string(RoundToInt(GameManager::Access->timeSinceStartApp));
        Event(EventMainMenuClickButton, {{ParameterScreenTarget, screen}, {ParameterSecondsSinceApplaunch, seconds}});
    }
    Event(EventScreenOpen, ParameterScreenName, screen);
    AddLastScreen(screen);
}

void AnalyticsManager::OnBackToLastScreen() {
    // With home then shop remembered, this reports home again and the history becomes shop, home.
    // With a single screen remembered, that same screen is reported.
    if (!lastScreens.empty()) OnScreenChange(lastScreens.front());
}

void AnalyticsManager::AddLastScreen(ParameterScreenTypes screen) {
    lastScreens.push_back(screen);
    if (lastScreens.size() > kRememberedScreens) lastScreens.erase(lastScreens.begin());
}

// Real-money purchases

void AnalyticsManager::OnPurchase(const StorePurchase& product, ParameterPurchaseSourceTypes source) {
    Event(EventPlayerPurchase,
          {{ParameterProduct, product.id}, {ParameterPrice, product.cost}, {ParameterSource, source}});
    // The purchase is already in the history, so a size of one means it is the first.
    if (PurchaseHistory().size() == 1) Event(EventPlayerFirstPurchase, ParameterProduct, product.id);
}

void AnalyticsManager::Purchase(const Product& product) {
    if (product.receipt.empty()) return;

    const Parameter currency("currency", product.currencyCode);
    Deliver(AnalyticsService::progression, "business",
            {currency, Parameter("amount", product.payoutQuantity), Parameter("item_type", product.id),
             Parameter("item_id", product.id), Parameter("cart_type", "")});
    // Sent to one event service only, with the price, whereas the business report above carries
    // `payoutQuantity` as its amount.
    Deliver(AnalyticsService::events1, "revenue", {Parameter(ParameterPrice, product.price), currency});
}

// The user profile

void AnalyticsManager::UpdateProfile() {
    const PlayerProfile& player = GameManager::Access->Player;
    const Data& data = GameManager::Access->DataManager->Data();
    const std::vector<StorePurchase>& history = data.purchaseHistory;

    std::int64_t paid = 0;
    // Each cost is rounded before it is added: two purchases of 1.4 give 2, not 3.
    for (const StorePurchase& purchase : history) paid += RoundToInt(purchase.cost);

    // The guard keeps `front()` off an empty history; the attribute is then not touched.
    if (!history.empty()) UpdateProfileInfo(ProfileKeyPlayerFirstPurchase, history.front().id);
    UpdateProfileInfo(ProfileKeyPlayerLevel, player.GetLevel());
    UpdateProfileInfo(ProfileKeyCashCount, player.GetMoney());
    UpdateProfileInfo(ProfileKeyCrystalsCount, player.GetCrystalsCount());
    UpdateProfileInfo(ProfileKeyCarsCount, Count(data.vehiclesData));
    UpdateProfileInfo(ProfileKeyAdsCount, data.totalVideoAdsWatched);
    UpdateProfileInfo(ProfileKeyBuyer, !history.empty());
    UpdateProfileInfo(ProfileKeyAdNetwork, Prefs::GetString("ad_network", "organic"));
    UpdateProfileInfo(ProfileKeyPaySum, paid);
    UpdateProfileInfo(ProfileKeyPayCount, Count(history));
    ReportPlayerProfile();
}

void AnalyticsManager::UpdateProfileInfo(std::string_view key, AnalyticsField::Value value) {
    // A known key is overwritten in place, so names stay unique and keep their order.
    if (AnalyticsField* known = FindIf(profile, [key](const AnalyticsField& field) { return field.name == key; })) {
        known->value = std::move(value);
    } else {
        profile.push_back({std::string(key), std::move(value)});
    }
}

void AnalyticsManager::ReportPlayerProfile() {
    // Sends the whole stored profile, not just the attributes changed since the last report.
    Deliver(AnalyticsService::profile, "profile", profile);
}

}  // namespace kv::VORLAN
