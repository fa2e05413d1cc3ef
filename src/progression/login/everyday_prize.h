#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace kv {

class Boxes;
class EverydayItem;
class GarageUI;
class PanelTween;
struct EverydayPrizeDay;

/// The login reward: one prize for each calendar day on which the player comes, from a cycle of 15.
class EverydayPrize final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    std::vector<Ref<EverydayItem>> days;  ///< One for each row of the Everydays balance.
    int currentDay = 0;                   ///< Index of the next prize. It wraps only in `Init`.
    DateTime Timer;                       ///< When the last one was taken.
    Ref<Boxes> boxes;                     ///< Nothing reads it.

    /// Reads the save and draws the tiles. True when a prize is waiting.
    bool Init();
    /// The day of the year has changed since the last prize; the year itself is not compared.
    bool canGetPrizeToday() const;
    void Check();
    /// Grants and saves the prize of tile `d`, if that is the one due.
    void GetReward(int d);

    // The saved time of the last prize

    /// Before the first prize it is a time on another day, so that one is due.
    static DateTime ReadTimestamp();
    static void WriteTimestamp(DateTime time);

private:
    void Grant(const EverydayPrizeDay& prize, const EverydayItem& tile) const;
};

}  // namespace kv
