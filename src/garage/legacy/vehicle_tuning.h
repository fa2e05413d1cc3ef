#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "garage/legacy/tuning_kind.h"

namespace kv {

class ColorToggler;
class GarageUI;
class Image;
class PanelTween;
class Text;
class VehicleManager;

/// The older garage's tuning screen. A step is previewed on the car on show, and then bought for cash; steps that
/// were bought once are installed for nothing.
class VehicleTuning final : public Component {
public:
    static constexpr int kStepOrder = 2;  ///< After the garage has put a car on show.

    /// Drops any preview. `id` is an index of `kTuningKinds`; any other does nothing.
    void SelectTuningItem(int id);
    void PlusTuning() { Preview(currentTuningStep + 1); }
    void MinusTuning() { Preview(currentTuningStep - 1); }
    void MaxTuning() { Preview(VehicleUtility::kTuningSteps); }
    void ApplyTuning();

    /// Cash for the steps up to the previewed one that are not bought yet.
    int GetPriceForTuning() const;
    void UpdatePriceText();
    void UpdateTuningProgress(int step);
    /// Takes away the spaces around each "<br>".
    static std::string replaceAllbr(std::string text);

    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    Ref<Text> tuningItem;  ///< The title.
    Ref<Text> TuningInfo;
    Ref<Text> tuningPrice;
    Ref<Object> cashIcon;
    Ref<Image> tuningIcon;
    std::array<Sprite, kTuningKinds.size()> tuningIcons;  ///< By id.
    std::vector<Ref<ColorToggler>> progress;              ///< One for each step.

    VehicleUtility::Tuning* currentTuning = nullptr;  ///< Of the car on show.
    bool fastTuningMode = false;
    int currentTuningStep = 0;  ///< The previewed one.
    int installedStep = 0;      ///< Of the last single tuning.
    int lastTuningId = TuningKind::kEngine;

private:
    void OnStart() override;

    VehicleManager& Car() const;
    void Preview(int step);
    void ShowStep();
    float CostOf(const VehicleUtility::Tuning& tuning) const;
};

}  // namespace kv
