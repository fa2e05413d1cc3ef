#pragma once

#include <memory>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace kv {

class GarageUI;
class PlayerVehicle;
class ScreenFadeAnimation;
class Text;
class Toggle;
class ToggleGroup;

/// Gives a car a setup, and with it six fresh details. Only a change from one setup to another costs anything.
class ChooseSetupScreen final : public Component {
public:
    void Open(std::shared_ptr<PlayerVehicle> vehicle);
    /// Leaves the car as it is.
    void Close();

    void SelectRaceSetup(bool active) { OnToggled(0, active); }
    void SelectDriftSetup(bool active) { OnToggled(1, active); }
    void SelectRallySetup(bool active) { OnToggled(2, active); }
    void SelectSetup(int n);
    /// The value of the details that a change would take off the car.
    int CalculatePrice() const;
    void InstallFreeSetup() { ApplySetup(_selectedSetup); }
    void InstallPaidSetup();
    void ApplySetup(Enums::Setup setup);

    /// The toggle of the car's setup; -1 without one.
    int GetNFromSetup() const;
    static Enums::Setup GetSetupFromN(int n);

    Ref<GarageUI> garageUI;
    Ref<ScreenFadeAnimation> anim;
    Ref<Text> selectedSetupHeader;
    Ref<Text> selectedSetupDesc;
    Ref<Object> installFreeButton;
    Ref<Object> installPriceButton;  ///< The price is the first text under its child 1.
    Ref<ToggleGroup> setupToggle;    ///< Its children are the toggles of Race, Drift and Rally.

    std::shared_ptr<PlayerVehicle> playerVehicle;
    Enums::Setup _selectedSetup = Enums::Setup::Undefined;
    int selectedSetup = -1;  ///< Nothing reads it.

private:
    void OnDisable() override;
    void OnToggled(int n, bool active);
    Toggle& ToggleAt(int n) const;
};

}  // namespace kv
