/*
 * Deals a box of five face-down prizes and pays out each card that is turned. ShowBox or
 * ShowFreeBox fills `prizes`, and Deal shuffles it and resets the counters. Each OpenPrize then
 * grants, displays and reports one card before storing how many picks are still owed. That stored
 * record lets OnStart deal a new box for the remainder. `prizes`, `_freeBox` and `maxPrizeCount`
 * must stay unchanged between the grant and its report, since both read them.
 */
#include "garage/boxes/boxes.h"

#include <fmt/format.h>

#include "core/my_math.h"
#include "core/stored_record.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/boxes/boxprize.h"
#include "garage/garage.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/packs.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {

using namespace Shop;
using enum Boxes::Prizes;

namespace {

// Present only while picks are owed: ShowAndSavePicks deletes it after the last one.
constexpr std::string_view kOwedPicksKey = "OwedBoxPicks";
constexpr float kLastLookSeconds = 2.0f;

// Enough to deal the remainder again, but not which cards lay where: a resumed box is shuffled
// afresh.
struct OwedPicks {
    int picks = 0;
    bool free = false;
    Boxes::BoxSource source = Boxes::BoxSource::shop;

    KV_FIELDS(picks, free, source)
};

/// What one size of box pays, and how it is reported.
struct BoxKind {
    int cash;
    int experience;
    int crystals;
    int boosterTime;  ///< Minutes in the free box, and hours in the others.
    Words::ParameterBoxTypes type;
    Words::ParameterResourceSourceTypes resourceSource;
    Words::ParameterXPSourceTypes xpSource;
    Words::ParameterBoosterSourceTypes boosterSource;
};

// A free box uses the first row whatever its picks. A paid box uses the second row for one pick
// and the third for two or three. The two paid rows pay the same amounts and differ only in how
// they are reported.
const BoxKind& KindOf(bool free, int picks) {
    using Type = Words::ParameterBoxTypes;
    using Resource = Words::ParameterResourceSourceTypes;
    using Xp = Words::ParameterXPSourceTypes;
    using Booster = Words::ParameterBoosterSourceTypes;
    static constexpr BoxKind kKinds[] = {
        {500, 100, 1, 5, Type::small_box, Resource::small_box, Xp::small_box, Booster::small_box},
        {100'000, 1000, 35, 168, Type::meduim_box, Resource::medium_box, Xp::medium_box, Booster::meduim_box},
        {100'000, 1000, 35, 168, Type::big_box, Resource::big_box, Xp::big_box, Booster::big_box},
    };
    return kKinds[free ? 0 : picks == 1 ? 1 : 2];
}

}  // namespace

// Resumes a box that was left with picks. If one of three had been made, the record holds 2, and a
// box with two picks opens. The garage is looked up first because ShowFreeBox asks it what can
// still be won.
void Boxes::OnStart() {
    if (!garage) garage = Scenes::Find<Garage>();

    const auto owed = LoadStoredRecord<OwedPicks>(kOwedPicksKey);
    if (!owed || owed->picks <= 0) return;
    // Must come before the box is shown, as dealing writes the record again with the current
    // Source.
    Source = owed->source;
    owed->free ? ShowFreeBox(owed->picks) : ShowBox(owed->picks);
}

void Boxes::ShowBox(int picks) {
    _freeBox = false;
    // With all cars owned, the car's card becomes a second cash card, so there are still five
    // prizes.
    prizes = {Hub().PlayerGotAllCars() ? money : car, booster, crystal, money, xp};
    Deal(picks);
}

void Boxes::ShowFreeBox(int picks) {
    _freeBox = true;
    // Stylings and tunings are offered only while some are left to win, and cash fills either
    // place otherwise.
    prizes = {booster, money, garage->PlayerGotNotPurchasedStylings() ? styling : money,
              garage->PlayerGotNotPurchasedTunings() ? tuning : money, xp};
    Deal(picks);
}

// Starts a box from `prizes`, which the caller must have filled. The shuffle swaps each place from
// the last down with an earlier one, and relies on Range leaving out its upper bound. The owed
// picks are stored before any card is turned, so a box abandoned at once is still owed in full.
void Boxes::Deal(int picks) {
    // A request for 0 gives one pick, and a request for 5 gives three.
    maxPrizeCount = Clamp(picks, 1, kMostPicks);
    curPrizeCount = 0;
    // A close still pending from the box before would otherwise shut this one.
    closing.Stop();
    opening->Open();
    SoundPalette::PlaySound(Sounds::kBoxOpen);

    // No prize stays in its own place.
    for (int i = kCardCount - 1; i > 0; --i) NotMyExt::Swap(prizes, i, Random::Range(0, i));
    for (const Ref<boxprize>& card : buttons) card->SetDefault();
    ShowAndSavePicks();
}

// Runs after the deal and after each pick. Three picks with one made leaves 2 in both the text and
// the record.
void Boxes::ShowAndSavePicks() {
    const OwedPicks owed{maxPrizeCount - curPrizeCount, _freeBox, Source};
    picksLeft->SetTerm(fmt::format("picker.left.{}", owed.picks));
    owed.picks > 0 ? Prefs::SetString(kOwedPicksKey, ToJson(owed)) : Prefs::Delete(kOwedPicksKey);
    Hub().SaveProgress();
}

// Does nothing once the picks are used up or when the index is not a card's.
void Boxes::OpenPrize(int index) {
    if (curPrizeCount >= maxPrizeCount || !HasIndex(prizes, index)) return;

    // Grant may turn this entry of `prizes` into cash, so the caption and the report below must
    // read it afterwards to name what was really given.
    const Face face = Grant(prizes[index]);
    icons[index]->sprite = face.icon;
    texts[index]->SetText(face.label);
    captions[index]->SetTerm(fmt::format("picker.prize.{}", EnumName(prizes[index])));
    SoundPalette::PlaySound(Sounds::kReward);
    ReportPick(index);

    // Counted only after the grant, so that the record saved below no longer owes this pick.
    ++curPrizeCount;
    Player().UpdatePlayerData();
    ShowAndSavePicks();
    if (curPrizeCount < maxPrizeCount) return;

    // Cards not turned would otherwise still look ready to be picked.
    for (const Ref<boxprize>& card : buttons) card->button->interactable = false;
    closeEvent.Raise();
}

void Boxes::CloseSoon() {
    // The handle is kept so that Deal can cancel the wait.
    closing = After(RealSeconds(kLastLookSeconds), [this] { opening->Close(); });
}

void Boxes::ReportPick(int index) const {
    using Type = Words::ParameterBoxPrizeTypes;
    // Indexed by the value of `Prizes`, so it must keep that enum's order and grow with it.
    constexpr Type kByPrize[] = {Type::vehicle,  Type::cash,    Type::xp,    Type::booster,
                                 Type::crystals, Type::styling, Type::tuning};
    Analytics().OnBoxOpened(KindOf(_freeBox, maxPrizeCount).type, Source, kByPrize[static_cast<int>(prizes[index])],
                            index);
}

// The prizes

Boxes::Face Boxes::Grant(Prizes& prize) {
    Face face;
    switch (prize) {
        case car: face = GrantCar(); break;
        case styling: face = GrantStyling(); break;
        case tuning: face = GrantTuning(); break;
        default: return GrantAmount(prize);
    }
    if (!face.label.empty()) return face;

    prize = money;
    return GrantAmount(prize);
}

Boxes::Face Boxes::GrantAmount(Prizes prize) {
    // `maxPrizeCount` stays fixed while cards are turned, so every pick of one deal is paid from
    // the same row.
    const BoxKind& kind = KindOf(_freeBox, maxPrizeCount);
    // `sprites` holds only the first five prizes of the enum, which is enough because styling and
    // tuning never arrive here.
    const Sprite& icon = sprites[static_cast<int>(prize)];
    switch (prize) {
        case xp:
            Player().AddXPWithoutBoost(kind.experience);
            Analytics().OnPlayerGotXP(kind.experience, kind.xpSource, /*doApplyBooster=*/false);
            return {icon, fmt::format("+{}", kind.experience)};
        case booster:
            Packs::GrantBooster(kind.boosterTime, /*minutes=*/_freeBox);
            Analytics().OnPlayerGotBooster(_freeBox ? 0 : kind.boosterTime, kind.boosterSource);
            // These labels are fixed text, not built from `boosterTime`: 5 minutes in the free
            // row, and 168 hours, which is one week, in the others. Change them together.
            return {icon, _freeBox ? Localization::Translate("+5 minutes") : "+1 " + Localization::Translate("Week")};
        case crystal:
            Player().AddCrystals(kind.crystals);
            Analytics().OnPlayerGotCrystals(kind.resourceSource, kind.crystals);
            return {icon, fmt::format("+{}", kind.crystals)};
        default:
            Player().AddMoney(kind.cash);
            Analytics().OnPlayerGotCash(kind.resourceSource, kind.cash);
            return {icon, fmt::format("+{}", kind.cash)};
    }
}

Boxes::Face Boxes::GrantCar() {
    const std::string name = garage->WinNearestCar();
    // An empty name means no car was won, and the empty face makes Grant pay cash.
    if (name.empty()) return {};

    Hub().CarsWasLoaded = false;
    garage->UpdateNewVehicle(name);
    garage->UpdateCarLists();
    return {sprites[static_cast<int>(car)], name};
}

Boxes::Face Boxes::GrantStyling() {
    std::string carName;
    const VehicleUtility::Detail* variant = garage->WinRandomStyling(carName);
    if (variant == nullptr) return {};

    const int part = static_cast<int>(variant->StylingClass);
    // A part with no sprite of its own borrows the first. Ids count from 0 but are shown from 1,
    // so id 0 reads "#1".
    return {StylingSprites[HasIndex(StylingSprites, part) ? part : 0],
            fmt::format("[{}] #{}", carName, variant->id + 1)};
}

Boxes::Face Boxes::GrantTuning() {
    Ref<VehicleManager> vehicle;
    const VehicleUtility::Tuning* raised = garage->WinRandomTuning(vehicle, 1);
    if (raised == nullptr) return {};

    // A reference, not a copy: the search below compares addresses of this vehicle's own fields
    // with the one that was raised.
    const VehicleManager& tuned = *vehicle;
    // In the order of `TuningSprites`, so the place found here is also the sprite's index. If Mass
    // was raised, the index is 2.
    const VehicleUtility::Tuning* bySprite[] = {&tuned.Engine,
                                                &tuned.Brakes,
                                                &tuned.Mass,
                                                &tuned.Supercharger,
                                                &tuned.Transmission,
                                                &tuned.SuspensionLength,
                                                &tuned.SuspensionStrength,
                                                &tuned.WheelsAngle,
                                                &tuned.WheelsBase};
    const int index = IndexIf(bySprite, [raised](const VehicleUtility::Tuning* each) { return each == raised; });
    return {TuningSprites.at(index), fmt::format("[{}] +1", tuned.Settings().fullName)};
}

}  // namespace kv
