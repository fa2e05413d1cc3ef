#pragma once

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace kv {

class GameCanvas;
class PanelTween;
class RectTransform;

/// What the overview panels need of the screen that runs a replay.
class ReplayCarousel : public Component {
public:
    virtual void CloseReplay() = 0;
    /// The carousel changes the replay's camera from time to time.
    virtual void PauseReplayCarousel() = 0;
    virtual void ContinueReplayCarousel() = 0;
    virtual void NextCamReplay() = 0;
    virtual void PrevCamReplay() = 0;
};

/// The two side panels and the back button of the free camera and of the replay. They slide in real time, and their
/// object is active only while they can be seen.
class OverviewUIAnimation final : public Component {
public:
    enum class state { PauseOverview, Replay, ReplayOverview, Hidden };

    Ref<GameCanvas> gameCanvas;
    Ref<ReplayCarousel> replay;  ///< The older finish screen, in a scene that has one.
    Ref<RectTransform> left;
    Ref<RectTransform> right;
    Ref<PanelTween> BackButtonAnimation;
    Vec3 leftXPositions;  ///< The panel's anchored x when hidden, in the overview and in the replay.
    Vec3 rightXPositions;
    Curve animationCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float animationDuration = 0.3f;  ///< Seconds.
    state currentState = state::Hidden;

    void ShowOverviewFromPause();
    void ShowReplay();

    void OnBackButtonPressed();
    /// These three act only on a running replay.
    void Next();
    void Prev();
    void ChangeOverviewState();
    /// It only reports the tap.
    void Share();

private:
    void OnFrame() override;
    bool IsReplaying() const;
    void ShowOverview();
    void ShowOverviewFromReplay();
    void Hide();
    void SlideTo(float leftX, float rightX);
    void GetFromRect();

    bool sliding = false;
    float _time = 0.0f;  ///< Seconds of the slide that are left.
    Vec2 toLeft, toRight;
    Vec2 fromRight, fromLeft;
};

}  // namespace kv
