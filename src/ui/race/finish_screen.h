#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "engine/time/time.h"

namespace kv {

class ColorToggler;
class FastCrystalls;
class Text;
struct DailyEventRace;

/// What both generations of the finish screen do alike: pay the race and its video, lead out of the track, and
/// keep the daily event's tickets.
class FinishScreen : public Component {
public:
    static constexpr int kTicketRefillPrice = 3;  ///< Crystals.

    /// A video pays the cash twice more, once.
    void GetExtraMoneyForVideo();
    /// A daily-event race costs a ticket.
    void Restart();
    void BackToGarage();

    // The daily event's tickets (finish_screen_tickets.cpp)
    void WatchVideo();
    void RestoreAll();

    std::vector<Ref<ColorToggler>> Tickets;
    Ref<Object> TicketsRecovery;  ///< Inactive at first.
    Ref<Object> RecoverByVideoButton;
    Ref<Text> timer;
    Ref<FastCrystalls> fastCrystalls;

protected:
    void OnFrame() override;

    /// Pays `_moneyPrize`, and then the XP.
    void CreditRace(bool won, int xpPrize);
    /// Null when the stage is complete.
    static std::shared_ptr<DailyEventRace> NextDailyRace();
    void NextDailyEventRace();
    void ShowStageComplete();
    void ShowInterstitial() const;
    static void ShowNotice(std::string_view headerTerm, std::string_view bodyTerm, Action onOk);
    /// `BackToGarage` for a dialog, which outlives this screen.
    Action GoHome();
    void CheckTickets();

    int _moneyPrize = 0;  ///< The race's cash, and that of new cups.
    bool _adWasShowedForMoney = false;
    bool _adShowed = false;  ///< The player has watched a video here, and is spared the interstitial.

private:
    virtual void ShowExtraMoneyPaid() = 0;
    /// The seconds by which the ticket timer counts.
    virtual float TicketClock() const { return Time::Now(); }

    void PayExtraMoney();
    void RestoreTickets(int count);
    static std::string convertTime(TimeSpan time);

    TimeSpan tstimer;       ///< Until the next ticket; negative while one is pending.
    float lastTick = 0.0f;  ///< `TicketClock` at the timer's last step.
};

}  // namespace kv
