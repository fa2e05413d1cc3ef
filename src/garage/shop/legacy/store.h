#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/ui/sprite.h"
#include "services/config/links.h"

namespace kv {

class Boxes;
class Button;
class Garage;
class GridLayout;
class HorizontalToggler;
class ManagerGarageUI;
class PanelTween;
class PrizePool;
class Text;
class Toggle;
class ToggleGroup;
class VehicleManager;
struct Product;

namespace VehicleUtility {
class Tuning;
struct Detail;
}  // namespace VehicleUtility

/// The older garage's store: packs, prize boxes, a fortune wheel, and one-time rewards for visiting the maker's
/// pages. A purchase that the player cannot afford changes nothing; every other is saved at once.
class Store final : public Component {
public:
    enum class FortuneWheelPrizes { Money, XP, TuningIterations, StylingDetail, XPBooster, Surprise };

    struct PrizeInfo {
        std::string fullText;
        std::string shortText;
        Sprite icon;
    };

    static constexpr float kSpinSeconds = 7.5f;

    // Pages; each takes the state of its tab.
    void OpenOfferPage(bool on) { OpenPage(Page::Offer, on); }
    void OpenCrystallsPage(bool on) { OpenPage(Page::Crystals, on); }
    void OpenMoneyPage(bool on) { OpenPage(Page::Packs, on); }
    void OpenXPPage(bool on);
    void OpenFortunePage(bool on) { OpenPage(Page::Fortune, on); }
    void OpenTasksPage(bool on) { OpenPage(Page::Tasks, on); }
    void OpenFreePage(bool on);
    /// Switches the first tab on when none is.
    void CheckToggles();
    void ChangeBoosterTimerState();

    // For crystals. A pack is named by its price, and one that does not exist is refused.
    void AddMoney(int crystals);
    void AddBooster(int crystals);
    void GetSmallBox();
    void GetBigBox();

    // For real money
    void AddCrystals(const Product& product);
    void AddMoney(const Product& product);
    void AddXPBoost(const Product& product);
    void GetShopOffer(const Product& product);
    void GetStarterPack(const Product& product);

    // Rewards
    void OpenPollForm() { Visit(Link::PollForm, "Poll"); }
    void FollowNetworkA() { Visit(Link::NetworkA, kNetworkAKey); }
    void FollowMessage() { Visit(Link::MessagePage, kMessageKey); }
    void FollowPhoto() { Visit(Link::PhotoPage, "fig"); }
    void FollowNetworkB() { Visit(Link::NetworkB, kNetworkBKey); }
    void OpenReferral() { Visit(Link::Referral, "referral"); }
    /// From now on every interstitial pays a little cash.
    void WatchFullscreenAdAndGetPrize();
    void SwithAdsInGame(bool on);

    // The fortune wheel (store_fortune_wheel.cpp)
    void RotateForCrystals();
    /// A video has ended; `finished` earns a spin.
    void RotateWheel(bool finished);
    void FillLastPrizesList();
    PrizeInfo GetInfoForTuning(const VehicleManager& car, const VehicleUtility::Tuning& tuning) const;
    PrizeInfo GetInfoForStyling(const std::string& carName, const VehicleUtility::Detail& variant) const;
    /// Leaves the older level selection, and presses `ViewCar`.
    void ViewCarForPrize();

    void ShowSpecialOfferInfo() { ShowInfo("SpecialOffer", "SpecialOfferInfo"); }
    void ShowBoxesInfo() { ShowInfo("Prize Boxes", "BoxesInfo"); }
    void ShowCrystallsInfo() { ShowInfo("Crystal", "CrystalInfo"); }
    void ShowCreditsInfo() { ShowInfo("Money", "MoneyInfo"); }
    void ShowBoosterInfo() { ShowInfo("Boosters", "BoostersInfo"); }
    void ShowTasksInfo() { ShowInfo("Objectives", "ObjectivesInfo"); }
    void ShowFortuneWheelnfo() { ShowInfo("Fortune wheel", "FortuneWheelInfo"); }

    // These have no effect on the game.
    void GetMoney(int count) { money = count; }
    void GetXPBoost(int count) { hours = count; }
    void GetPrize(Object& transform);
    void InviteFriends() {}
    void WatchVideoForWheelFortune() {}

    std::vector<Ref<Toggle>> Toggles;  ///< The tabs.
    Ref<Text> BoostTimerText;
    Ref<GridLayout> MoneyGrid;
    Ref<Toggle> AdsBooster;
    Ref<Object> Wheel;                 ///< Turns about z.
    Ref<PanelTween> LastPrizesList;    ///< Children 1 to 3 are rows, whose children 1 and 2 are an icon and a text.
    std::vector<Curve> RotationCurve;  ///< Share of the turn over share of the time; each spin draws one.
    Sprite Car, Body, Hood, Roof, Wheels, Spoiler, XPS, MoneyS, CrystalS, Booster;
    Sprite Engine, Mass, WheelsBase, WheelsAngle, Transmission, SuspensionLength, SuspensionStrength, Supercharger,
        Brakes;
    Ref<Button> RotateWheelButton, RotateByCrystallsButton;
    Ref<Button> ViewCar;
    Ref<Object> RateButton, NetworkAButton, MessageButton, NetworkBButton;
    Ref<ManagerGarageUI> manager;
    Ref<Boxes> boxes;
    Ref<kv::HorizontalToggler> HorizontalToggler;
    bool inGarage = false;  ///< Elsewhere the wheel never stops on tuning or styling.

    std::vector<PrizeInfo> lastPrizes;                     ///< The latest first.
    int rotations = 0;                                     ///< Spins in this scene.
    int prizelist = 0;                                     ///< The pool of the last spin,
    int PrizePos = 0;                                      ///< its place in that pool,
    FortuneWheelPrizes Prize = FortuneWheelPrizes::Money;  ///< and what stands there.
    static const std::array<std::vector<FortuneWheelPrizes>, 3> prizes;

    // Nothing reads these.
    Ref<PanelTween> PrizeNotif;
    Sprite Nothing;
    Ref<Object> ReferralButton;
    Ref<ToggleGroup> storeToggles;
    int money = 0;
    int hours = 0;
    Ref<PrizePool> prizePool;
    Ref<Object> PrizePosition;
    bool videoSubscribed = false;

private:
    enum class Page { Offer, Crystals, Packs, Fortune, Tasks };

    // Preference keys, present once the visit has been paid for
    static constexpr std::string_view kNetworkAKey = "ffb";
    static constexpr std::string_view kMessageKey = "ftw";
    static constexpr std::string_view kNetworkBKey = "fvk";

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopWheel(); }
    void OnAppPause(bool /*paused*/) override { StopWheel(); }

    void OpenPage(Page page, bool on);
    Routine CountBoosterDown();
    /// Shows the crystals page when the player has too few.
    bool Pay(int crystals);
    void BuyBox(int crystals, int picks);
    static void Visit(Link link, std::string_view key);
    static void GetPrizeForAd();
    static void ShowInfo(std::string_view headerTerm, std::string_view bodyTerm);

    void Spin();
    void DrawPrize();
    void Rotation(float turn);
    /// Ends a spin at once, with its prize.
    void StopWheel();
    PrizeInfo GrantPrize();
    PrizeInfo GrantSurprise(Garage* garage) const;

    RoutineHandle boosterCountdown;
    Tween spin;
    float stopAngle = 0.0f;  ///< Degrees.
    bool prizeOwed = false;  ///< The wheel is turning.
};

}  // namespace kv
