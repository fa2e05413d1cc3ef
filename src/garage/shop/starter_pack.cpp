/*
 * Runs the daily starter pack offer: DoPackAwailible starts it and shows its button, Open shows
 * the pack that is due, and Buy grants it and moves on to the next. The saved storePackIndex
 * carries progress between sessions, while CurrentPackIndex is the pack on screen, which Open must
 * set before Buy uses it. The time left lives in the hub's StarterPackTimer, not here.
 */
#include "garage/shop/starter_pack.h"

#include "data/data_manager.h"
#include "engine/base/containers.h"
#include "engine/scene/object.h"
#include "engine/ui/panel_tween.h"
#include "garage/boxes/boxes.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/packs.h"
#include "services/purchases/product.h"

namespace kv {

using namespace Shop;

namespace {

constexpr int kLastPack = 2;

VORLAN::Data& Saved() {
    return Hub().DataManager->Data();
}

// Reads the saved index, so reports about a pack must be sent before Buy advances it.
std::string PackId() {
    return std::to_string(Saved().storePackIndex);
}

}  // namespace

bool StarterPack::DoPackAwailible() {
    const DateTime now = WallClock::Now();
    // With nothing stored, the fallback lies two days ahead, so it is never today and the first
    // check starts the offer.
    if (!now.SameDay(ReadTimestamp(now.AddDays(2.0)))) {
        WriteTimestamp(now);
        Hub().StarterPackTimer = kOfferSeconds;
    }

    const bool available = Hub().StarterPackTimer > 1.0f;
    HeaderUI->SetActive(available);
    if (available) Analytics().OnStarterPackReady(PackId());
    return available;
}

void StarterPack::Open() {
    CurrentPackIndex = Clamp(Saved().storePackIndex, 0, kLastPack);
    for (int i = 0; i < Count(Packs); ++i) Packs[i]->SetActive(i == CurrentPackIndex);
    animation->Open();
    Analytics().OnScreenChange(Words::ParameterScreenTypes::starter_pack);
    Analytics().OnStarterPackOpen(PackId());
}

void StarterPack::Close() {
    animation->Close();
    Analytics().OnBackToLastScreen();
}

void StarterPack::Buy(const Product& product) {
    if (!product.purchaseComplete) return;

    Analytics().OnStarterPackBuy(PackId());
    HeaderUI->SetActive(false);
    // Before "::" C++ looks up only namespaces and types, so this is the namespace and not the
    // member array Packs.
    const auto& pack = Packs::kStarterPacks.at(CurrentPackIndex);
    Packs::GrantBundle(pack);
    boxes->Source = pack.boxSource;
    boxes->ShowBox(pack.picks);

    // Buying pack 0 leads to 1, and buying the last keeps it on offer, as min(2 + 1, 2) is 2.
    Saved().storePackIndex = CurrentPackIndex = std::min(CurrentPackIndex + 1, kLastPack);
    // Ends today's offer. The stored timestamp is left alone, so the next one starts on another
    // day.
    Hub().StarterPackTimer = -1.0f;
    Packs::RecordPurchase(product, pack.cost, Words::ParameterPurchaseSourceTypes::starter_pack);
    Hub().SaveProgress();
    Close();
}

DateTime StarterPack::ReadTimestamp(DateTime fallback) const {
    const std::int64_t stored = Saved().playerData.packTimer;
    return stored == 0 ? fallback : DateTime::FromBinary(stored);
}

void StarterPack::WriteTimestamp(DateTime time) {
    Saved().playerData.packTimer = time.ToBinary();
}

std::string StarterPack::GetPackTime() {
    packTimerTime = packTimer - WallClock::Now();
    return FormatCountdown(packTimerTime);
}

}  // namespace kv
