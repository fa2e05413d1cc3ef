#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kv {

class GameCanvas;
class Image;
class PanelTween;
class RectTransform;
class TargetResultInfo;
class Text;
struct GameSessionSettings;

/// Before the countdown: the mode, and the target and prizes of each place.
class RacePrepareScreen final : public Component {
public:
    /// What `panel` needs above and below `modeInfo`.
    static constexpr float kHeaderHeight = 116.0f;
    static constexpr float kFooterHeight = 24.0f;

    Ref<GameCanvas> gameCanvas;
    Ref<PanelTween> animation;
    Ref<RectTransform> modeInfo;  ///< The mode's name and description.
    Ref<RectTransform> panel;     ///< Sized to fit them.
    Ref<Text> modeName;
    Ref<Text> discriptionText;
    std::vector<Ref<TargetResultInfo>> resultInfos;  ///< One for each place.
    Ref<TargetResultInfo> championshipTaret;         ///< The only row of a championship or daily race.
    Ref<Image> modeIcon;
    const std::vector<float>* RaceResults = nullptr;  ///< The list of the hub's `RaceInfo`.

    void Init();
    /// Fills the finish screen's targets too.
    void PopulateTargetResults(const GameSessionSettings& session);
    void Play();
    /// Unlike the pause screen's, it does not save the options.
    void ChangeCam();
    void UpdateH();

private:
    void OnEnable() override { StartRoutine(LateSizeUpdate()); }
    Routine LateSizeUpdate();
};

}  // namespace kv
