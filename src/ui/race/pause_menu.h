#pragma once

#include "engine/scene/component.h"

namespace kv {

class GameCanvas;
class PanelTween;
class SettingsNew;

/// The pause screen. Game time stands still under it. Its object stays active while `animation` is closed.
class PauseMenu final : public Component {
public:
    Ref<GameCanvas> gameCanvas;
    Ref<PanelTween> animation;
    Ref<SettingsNew> settings;

    /// Opens the screen.
    void Init();
    void ClosePause();
    void ChangeCam();
    void OpenSettings();
    void CloseSettings();
    /// Gives way to the free camera, until `CLoseOverview`.
    void Overview();
    void CLoseOverview();
    /// A daily-event race costs a ticket.
    void RestartRace();
    void BackToGarage();

    /// The back key: closes whatever is in front, be it the settings, the overview or this screen.
    void Back();
    /// Closes all of those, and resumes.
    void Dismiss();
};

}  // namespace kv
