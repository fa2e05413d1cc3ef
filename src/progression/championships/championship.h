#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "progression/championship_catalogue.h"

namespace kv {

class Career;
class Image;

/// A node of the championship map: a list of stage races with a prize for winning them all.
class Championship final : public Component {
public:
    using ChampionshipStages = kv::ChampionshipStages;
    using Stage = ChampionshipStage;

    Ref<Career> career;
    std::string ChampionshipID;  ///< Its object's name.
    std::string nameTerm;
    std::vector<Ref<Championship>> Dependencies;  ///< To win or skip first.
    /// The session shares it during a stage race, and so keeps it beyond the garage.
    std::shared_ptr<ChampionshipStages> championshipStages = std::make_shared<ChampionshipStages>();
    int SkipPrice = 0;  ///< Crystals; also the price of the double prize.
    Enums::oldCarClass carType = Enums::oldCarClass::A;
    int minimumLevel = 1;  ///< Like the class, a recommendation only.
    bool BossLevel = false;
    Builder BossPrefab;

    Ref<Image> Icon;
    Ref<Image> IconBG;
    std::vector<Ref<Image>> Lines;  ///< From its dependencies.
    Ref<Object> DoneStatus;
    Ref<Object> LockedStatus;

    bool IsAvailable() const { return Awailible; }
    bool IsDone() const { return Done; }
    bool IsSkipped() const { return Skipped; }
    /// It holds up nothing that depends on it.
    bool IsPassed() const { return Done || Skipped; }
    bool CanBeOpened() const { return Awailible || IsPassed(); }

    void SetSkipped(bool skipped) { Skipped = skipped; }
    void SetChampionshipDone(bool done) { Done = done; }
    /// Unlike `CheckAwailible`, it counts a championship without stages as won.
    bool CheckIsDone() { return Done = championshipStages->isDone(); }
    /// Works out whether it is won and whether it is available, whatever the order of the nodes.
    void CheckAwailible();
    void UpdateColor();

    /// The championship to play on the way to this one: itself, once nothing holds it up.
    Championship& GetTarget();
    /// Opens its panel, or points at what must be won first.
    void ClickAction();
    /// Makes that stage the session's race.
    const Stage& EnterStage(int index) const;

private:
    bool AllStagesWon() const;

    bool Awailible = false;
    bool Done = false;
    bool Skipped = false;
};

/// The marker of the championship to win first.
class TargetChampionshipTooltip final : public Component {
public:
    void DisableOnFinish() { Owner().SetActive(false); }
};

}  // namespace kv
