#pragma once

#include <string>

#include "core/game_modes.h"
#include "engine/scene/component.h"

namespace kv {

class Garage;
class Tasks;

/// Beside a tasks board, it adds or clears the records of races that were never driven, in memory only. When a
/// record is missing, an operation throws `std::runtime_error` and changes nothing.
class FakeDataUpdate final : public Component {
public:
    Ref<kv::Garage> Garage;  ///< The car on show names the car record.
    int money = 0;           ///< Like the next two, for each fake race.
    int xp = 0;
    int drift = 0;
    bool isWin = false;  ///< A fake race is a win, and a reset clears the wins too.
    kv::GameModes GameModes = kv::GameModes::Time;
    std::string levelID;

    /// Records one race.
    void UpdateData();
    void ResetData();
    void ResetTaskPrizes();
    /// The daily tasks reset in five seconds.
    void UpdateTimer();

private:
    Tasks& Board() const;
};

}  // namespace kv
