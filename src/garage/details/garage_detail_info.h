#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class ColorToggler;
class Image;
class PlayerDetail;
class Text;

/// The panel of the detail chosen in the picker: a free one can be installed or sold, the installed one upgraded.
class GarageDetailInfo final : public Component {
public:
    void ShowInfo(std::shared_ptr<PlayerDetail> shown);
    /// The tuning steps, and what the next one adds.
    void UpdateProgress();

    Ref<Text> DetName, GradeName, Description;
    Ref<Image> gradeColor;
    Ref<Object> TerminateButton, UpgradeButton, InstallButton;
    Ref<Object> FullyUpgraded;  ///< Shown in place of all three.
    Ref<Text> terminatePrize, upgradePrice, installPrice;
    /// The parent of each is hidden while the next step adds nothing to its rating.
    Ref<Text> UEMaxSpeed, UEAcceleration, UEControl, UEStability;
    std::vector<Ref<ColorToggler>> tuningProgress;  ///< Pressed are the bought steps.

    std::shared_ptr<PlayerDetail> detail;

private:
    void OnDisable() override { detail = nullptr; }
};

}  // namespace kv
