#pragma once

#include "engine/scene/component.h"

namespace kv {

class FinishMenu;
class GameProcessUI;
class LevelManager;
class NewFinishMenu;
class OverviewUIAnimation;
class PanelTween;
class PauseMenu;
class PlayerControls;
class PrizePool;
class RacePrepareScreen;
class StartCounter;
struct RaceOutcome;

/// The root of a track scene's screens. It leads from the prepare screen through the HUD and the pause to the finish
/// screen, and is how those reach each other and the race manager.
class GameCanvas final : public Component {
public:
    enum class Stage { Loading, Preparing, Racing, Finished };

    Ref<GameProcessUI> gameProcessUI;
    Ref<PlayerControls> playerControls;
    Ref<RacePrepareScreen> racePrepareScreen;
    Ref<StartCounter> startCounter;
    Ref<PauseMenu> pauseMenu;
    Ref<FinishMenu> finishMenu;  ///< The older finish screen, which runs replays. The shipped scenes have none.
    Ref<NewFinishMenu> newFinishMenu;
    Ref<OverviewUIAnimation> overviewUI;
    Ref<PrizePool> prizePool;
    Ref<PanelTween> SloMoFade;    ///< The tint of slow motion.
    Ref<PanelTween> RespawnFade;  ///< Hides the car's jump back onto the road.
    Ref<LevelManager> levelManager;

    /// Once the track is ready: lifts the loading screen, and shows the prepare screen.
    void Init();
    /// Starts the countdown, under the HUD.
    void PlayerReadyToStart();
    /// Only a race under way can be paused.
    void ChangePauseState(bool isOn);
    void RaceIsFinished(const RaceOutcome& outcome);

    /// The countdown and the pause are part of `Racing`.
    Stage CurrentStage() const { return stage; }

private:
    void OnLateFrame() override;
    void OnDestroy() override;

    Stage stage = Stage::Loading;
};

}  // namespace kv
