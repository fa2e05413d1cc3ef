#pragma once

#include "garage/shop/timed_popup.h"

namespace kv {

class FastCrystalls;
class FinishMenu;

/// The pop-up that sells XP-booster time for crystals, and gives a few minutes for a video. The older finish panel
/// opens it, and so does a tap on the booster toast in a scene that has one; no shipped scene does.
class FastXP final : public TimedPopup {
public:
    static constexpr int kFreeMinutes = 5;

    Ref<FastCrystalls> fastCrystalls;
    Ref<Object> freeButton;

    Action OnAdded;
    Action OnClose;
    /// The video was watched. A finish screen that opened the pop-up then spares the player its own advert.
    Event<const Ref<FinishMenu>&> OnVideoWatched;

    /// `finishMenu` may be empty.
    void Open(Ref<FinishMenu> finishMenu);
    /// Buys the booster pack that costs that many crystals.
    void AddBooster(int crystals);
    void AddFreeBooster();
    void Close();
    /// Closes without a report.
    void CloseBooster();

private:
    void AskForCrystals(int crystals);
    void GrantFreeBooster();

    Ref<FinishMenu> _finishMenu;
    bool _boosterAdded = false;
    bool _crystallsAdded = false;
};

}  // namespace kv
