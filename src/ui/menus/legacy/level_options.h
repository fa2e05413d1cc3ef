#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kv {

class GarageUI;
class Image;
class PanelTween;
class Text;
class TooltipAnimation;
struct GameSessionSettings;

/// A panel before the race: the session's track and mode, and what each place pays.
class LevelOptions : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    Ref<Text> trackName;
    Ref<Text> gameMode;
    Ref<Image> trackPreview;
    Ref<Image> modeIcon;
    Ref<Object> rallyIcon;
    Ref<TooltipAnimation> tooltipAnimation;

    // One of each for a place.
    std::vector<Ref<Object>> InfoTargets;
    std::vector<Ref<Text>> MoneyPrizes;
    std::vector<Ref<Text>> XpPrizes;

    void Init();
    void PopulateTargetResults(const GameSessionSettings& sessionSettings);
    /// Loads the track that was chosen on the track screen.
    void Play();

private:
    virtual void ShowTarget(int /*place*/) {}
};

class OfflineLevelOptions final : public LevelOptions {
public:
    std::vector<Ref<Text>> TargetResults;

private:
    void ShowTarget(int place) override;
};

class OnlineLevelOptions final : public LevelOptions {
public:
    Ref<Object> CloseRoomOption;  ///< Nothing reads this.

    void ShowFriendsList(int /*gameMode*/) {}
};

}  // namespace kv
