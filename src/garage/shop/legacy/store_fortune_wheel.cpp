/*
 * Runs the fortune wheel from payment or video to the prize list. Spin draws the prize before the
 * wheel moves, and the animation only leads to the angle that belongs to it. The prize is granted
 * in StopWheel, which the end of the tween, a pause, a disabled store and a new spin all reach.
 * `prizeOwed` links the two halves: Spin sets it, and StopWheel clears it and pays once. Prizes
 * come from fixed pools walked in order, chosen by the number of spins in this scene.
 */
#include <fmt/format.h>

#include "core/my_math.h"
#include "engine/base/containers.h"
#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel_tween.h"
#include "engine/ui/text.h"
#include "garage/garage.h"
#include "garage/legacy/tuning_kind.h"
#include "garage/manager_garage_ui.h"
#include "garage/shop/hub_access.h"
#include "garage/shop/legacy/store.h"
#include "ui/menus/legacy/level_select.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"

namespace kv {

using namespace Shop;

namespace {

using enum Store::FortuneWheelPrizes;

constexpr int kSpinPrice = 1;  ///< Crystals.
constexpr float kFullTurn = 360.0f;
constexpr float kExtraTurns = 2.0f * kFullTurn;
/// Where the wheel stops for each prize.
constexpr std::array kStopAngles{120.0f, 180.0f, 360.0f, 300.0f, 240.0f, 60.0f};

constexpr int kCashPrize = 1000;
constexpr int kXpPrize = 150;
constexpr int kBoosterMinutes = 30;
constexpr int kSurpriseCrystals = 2;
constexpr float kSurpriseCarChance = 0.01f;
constexpr int kListedPrizes = 3;

/// A run of spins that walks through one pool.
struct Run {
    int firstSpin;
    int pool;
    int entrances;  ///< It starts on one of the pool's first this many places; 0 stays where the last run was.
};
// Sorted from the latest run down, because DrawPrize takes the first row that the spin count
// reaches. Spins 1 to 4 use pool 0, 5 to 19 pool 1, 20 to 24 pool 2, and from 25 on pool 0 again.
// The last row has to start at 1, so that a row is always found.
constexpr Run kRuns[] = {{26, 0, 3}, {25, 0, 0}, {20, 2, 3}, {5, 1, 6}, {1, 0, 3}};

Store::PrizeInfo Won(std::string what, Sprite icon) {
    return {fmt::format("{} {}", Localization::Translate("YouWin"), what), what, std::move(icon)};
}

Store::PrizeInfo WonAmount(int amount, std::string_view term, Sprite icon) {
    // The translated term is itself the format string, known only at run time. It needs a
    // placeholder that fits an integer: "+{} XP" with 150 gives "+150 XP".
    return Won(fmt::format(fmt::runtime(Localization::Translate(term)), amount), std::move(icon));
}

Store::PrizeInfo WonFor(const std::string& carName, std::string what, Sprite icon) {
    Store::PrizeInfo info = Won(std::move(what), std::move(icon));
    // Only the full text names the car; the list of last prizes shows the short one.
    info.fullText += fmt::format(" {} {}", Localization::Translate("for"), carName);
    return info;
}

}  // namespace

// clang-format off
const std::array<std::vector<Store::FortuneWheelPrizes>, 3> Store::prizes{{
    {Money, XP, StylingDetail, Surprise, Money, XP, Surprise, TuningIterations, Money, StylingDetail, XPBooster,
     Surprise, XP, Money, StylingDetail, TuningIterations},
    {TuningIterations, Surprise, XP, StylingDetail, Money, Surprise, TuningIterations, Money, XP, XP, Money,
     StylingDetail, XPBooster, TuningIterations, Money, Money, StylingDetail, XP, Money, XP},
    {Money, XP, TuningIterations, Surprise, XPBooster, StylingDetail, Surprise, Money, XP},
}};
// clang-format on

void Store::RotateForCrystals() {
    // A turning wheel is checked first, so a second tap costs nothing. The payment is not saved
    // here; StopWheel saves it together with the prize.
    if (!prizeOwed && Pay(kSpinPrice)) Spin();
}

void Store::RotateWheel(bool finished) {
    if (!finished) {
        RotateWheelButton->interactable = true;
        return;
    }
    // The spin waits in the hub's queue instead of running inside this call. The store may be
    // destroyed before its turn comes, hence the Ref and the check.
    Hub().actions.emplace_back([self = Ref<Store>(this)] {
        if (self) self->Spin();
    });
}

void Store::Spin() {
    // Pays out a spin that is still turning, as one earned by a video can arrive during another.
    // It has to come before DrawPrize, which overwrites `Prize`.
    StopWheel();
    RotateWheelButton->interactable = RotateByCrystallsButton->interactable = false;
    // Counted before the draw, so the first spin is number 1, as kRuns expects.
    ++rotations;
    DrawPrize();
    prizeOwed = true;

    // The angles are indexed by the enumerator, so they have to follow the order of
    // FortuneWheelPrizes. With the wheel at 300 and Money at 120 the difference is -180, which
    // becomes a turn of 180; Rotation then ends at 300 + 180 + 720 = 1200, which is 120 after
    // three full turns.
    const float turn = kStopAngles[static_cast<std::size_t>(Prize)] - EulerAngles(Wheel->LocalRotation()).z;
    Rotation(turn < 0.0f ? turn + kFullTurn : turn);
}

// Picks the run for this spin, then the place in its pool. Outside the garage it then walks on
// past tuning and styling: a start on place 2 of pool 0, a styling detail, moves to the surprise
// on place 3. The walk ends because each pool also holds other prizes.
void Store::DrawPrize() {
    const Run& run = *FindIf(kRuns, [this](const Run& each) { return rotations >= each.firstSpin; });
    prizelist = run.pool;
    const auto& pool = prizes[prizelist];
    // Wraps to the start of the pool, so a run may be longer than its pool.
    const auto advance = [&] { PrizePos = (PrizePos + 1) % Count(pool); };

    // The first spin of a run draws a random place, and later ones move on by one. Spin 25 has no
    // entrances and keeps its place from pool 2; that pool's 9 places all exist among the 16 of
    // pool 0.
    if (rotations != run.firstSpin) {
        advance();
    } else if (run.entrances > 0) {
        PrizePos = Random::Range(0, run.entrances);
    }
    while (!inGarage && (pool[PrizePos] == TuningIterations || pool[PrizePos] == StylingDetail)) advance();
    Prize = pool[PrizePos];
}

void Store::Rotation(float turn) {
    const float from = EulerAngles(Wheel->LocalRotation()).z;
    stopAngle = from + turn + kExtraTurns;
    // One curve is drawn per spin and kept for all its frames. The lerp is unclamped, so a curve
    // may swing past the stop angle and come back.
    const auto turnTo = [this, from, curve = MyMath::GetRandom(RotationCurve)](float time) {
        Wheel->SetLocalRotation(Euler(0.0f, 0.0f, LerpUnclamped(from, stopAngle, curve.Evaluate(time))));
    };
    spin.Start(0.0f, 1.0f, kSpinSeconds, turnTo).Eased(Ease::Linear).Then([this] { StopWheel(); });
}

void Store::StopWheel() {
    // The flag is cleared before anything else, so the several callers cannot grant one prize
    // twice. Without a game manager there is no player to pay, and the method ends here.
    if (!std::exchange(prizeOwed, false) || !GameManager::Access) return;
    spin.Stop();
    // A spin cut short jumps to its final angle, so the wheel shows the prize that is granted.
    Wheel->SetLocalRotation(Euler(0.0f, 0.0f, stopAngle));
    RotateWheelButton->interactable = RotateByCrystallsButton->interactable = true;

    lastPrizes.insert(lastPrizes.begin(), GrantPrize());
    if (Count(lastPrizes) > kListedPrizes) lastPrizes.pop_back();
    Hub().SaveProgress();
    FillLastPrizesList();
}

Store::PrizeInfo Store::GrantPrize() {
    // Stays null outside the garage, and the cases that need a garage then fall through to the
    // cash below.
    Garage* garage = inGarage ? Scenes::Find<Garage>() : nullptr;
    switch (Prize) {
        case XP: Player().AddXPWithoutBoost(kXpPrize); return WonAmount(kXpPrize, "wheel.xp", XPS);
        case XPBooster:
            Player().AddBoostTime(kBoosterMinutes, /*minutes=*/true);
            return WonAmount(kBoosterMinutes, "wheel.booster", Booster);
        case Surprise: return GrantSurprise(garage);
        case TuningIterations: {
            Ref<VehicleManager> car;
            if (const auto* tuning = garage ? garage->WinRandomTuning(car, 1) : nullptr) {
                return GetInfoForTuning(*car, *tuning);
            }
            break;
        }
        case StylingDetail: {
            std::string carName;
            if (const auto* variant = garage ? garage->WinRandomStyling(carName) : nullptr) {
                return GetInfoForStyling(carName, *variant);
            }
            break;
        }
        case Money: break;
    }
    // Cash also stands in for what can no longer be won.
    Player().AddMoney(kCashPrize);
    return WonAmount(kCashPrize, "wheel.cash", MoneyS);
}

Store::PrizeInfo Store::GrantSurprise(Garage* garage) const {
    // One surprise in a hundred tries for a car, and only in the garage. An empty name means that
    // no car was won, and the crystals are given instead.
    if (garage && Random::Generator().Chance(kSurpriseCarChance)) {
        if (std::string carName = garage->WinNearestCar(); !carName.empty()) return Won(std::move(carName), Car);
    }
    Player().AddCrystals(kSurpriseCrystals);
    return WonAmount(kSurpriseCrystals, "wheel.crystals", CrystalS);
}

Store::PrizeInfo Store::GetInfoForTuning(const VehicleManager& car, const VehicleUtility::Tuning& tuning) const {
    // Follows the order of kTuningKinds from kEngine on, since the index below is the distance
    // from that entry.
    const std::array icons{&Engine,       &Supercharger,     &Mass,
                           &Transmission, &Brakes,           &WheelsAngle,
                           &WheelsBase,   &SuspensionLength, &SuspensionStrength};
    // Finds the kind by address, so `tuning` has to be the car's own member; a copy with equal
    // values would not match. Kinds without a tuning member are passed over.
    const int id =
        IndexIf(kTuningKinds, [&](const TuningKind& kind) { return kind.tuning && &(car.*kind.tuning) == &tuning; });
    return WonFor(car.Settings().fullName,
                  fmt::format("{} {}", Localization::Translate(kTuningKinds.at(id).titleTerm),
                              Localization::Translate("Upgrades")),
                  *icons.at(id - TuningKind::kEngine));
}

Store::PrizeInfo Store::GetInfoForStyling(const std::string& carName, const VehicleUtility::Detail& variant) const {
    using Part = Enums::StylingPart;
    const std::pair<Part, const Sprite*> icons[] = {{Part::Body, &Body},
                                                    {Part::Hood, &Hood},
                                                    {Part::Roof, &Roof},
                                                    {Part::Spoiler, &Spoiler},
                                                    {Part::Wheels, &Wheels}};
    // The part has to be one of the five above, and a new one needs a row there. Its lower-case
    // name also ends the translation term, as in "styling.part.hood", so renaming an enumerator
    // changes the term.
    const Part part = variant.StylingClass;
    return WonFor(carName, Localization::Translate("styling.part." + ToLower(std::string(EnumName(part)))),
                  *FindIf(icons, [part](const auto& icon) { return icon.first == part; })->second);
}

void Store::FillLastPrizesList() {
    for (int i = 0; i < kListedPrizes; ++i) {
        const auto& cells = LastPrizesList->Owner().Children().at(i + 1)->Children();
        Object& icon = *cells.at(1);
        Object& text = *cells.at(2);
        // Rows without a prize yet are blanked: after the first spin only the top row shows
        // anything.
        const bool won = HasIndex(lastPrizes, i);
        icon.SetActive(won);
        text.SetActive(won);
        if (!won) continue;
        icon.Get<Image>().sprite = lastPrizes[i].icon;
        text.Get<Text>().SetText(lastPrizes[i].shortText);
    }
}

void Store::ViewCarForPrize() {
    using enum LevelSelect::State;
    auto& picker = manager->levelSelect->Get<LevelSelect>();
    // From any other state the method does nothing. From these four, the loop below relies on
    // BackAction reaching Garage in the end.
    if (!Contains(std::array{Custom, Level, GameMode, Garage}, picker.currentState)) return;
    while (picker.currentState != Garage) picker.BackAction();
    ViewCar->onClick.Raise();
}

}  // namespace kv
