#pragma once

#include "engine/scene/component.h"

namespace kv {

class PanelTween;

/// Runs the boot scene: loads the two stores while the logo shows, then opens the garage.
class LOGO final : public Component {
public:
    /// The first step of the boot. False, and nothing happens, when this run has already loaded its save.
    static bool LoadSaveGame();

    // For a consent window, which the offline game does not show.

    Ref<PanelTween> gdprWindow;
    bool doHaveNetConnection = false;

    void GDPRApprove(bool ok);
    /// Opens the garage at once.
    void LoadLevel();
    void LoadAction(bool isOk);
    void OpenPersonalLink();
    void SetUpNotification() {}
    /// Loads the garage, and waits for someone else to activate it.
    Routine loader();

private:
    void OnStart() override { StartRoutine(Loading()); }

    Routine Loading();
    Routine LoadYourAsyncScene();
};

}  // namespace kv
