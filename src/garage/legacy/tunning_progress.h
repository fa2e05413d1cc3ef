#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "vehicles/tuning.h"

namespace kv {

class Text;

/// The first garage's row for one tuning: its name, its value, and a step that the player moves up and down.
class TunningProgress final : public Component {
public:
    void Init(int ins, int lastStep);
    /// Gives the way that `installNew` has moved: 1, -1, or 0 at either end.
    int PlusOrMinusUpdate(bool plus);
    /// Shows the step, and the value that `currentTunning` has there.
    void UpdateProgressStep(int Installed, int Max);
    void SetupInfoText(const VehicleUtility::Tuning& t);
    /// Does nothing for a value that `currentTunning` does not tune.
    void SetTuningInfo(VehicleUtility::TunedValue detail);

    float DefaultValue = 0.0f;
    const VehicleUtility::Tuning* currentTunning = nullptr;
    Ref<Text> InfoTxt;
    Ref<Text> TuningName;
    Ref<Text> Progress;
    int installed = 0;
    int installNew = 0;
    int max = 0;

    // Nothing reads these.
    Ref<Object> TuningInfoPanel;
    Color Green, Dark;
};

}  // namespace kv
