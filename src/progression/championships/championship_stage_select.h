#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace kv {

class Championship;
class GarageUI;
class Image;
class PanelTween;
class Text;
class TooltipAnimation;
struct ChampionshipStage;

/// One row of a list of stages.
class ChampionshipLevel final : public Component {
public:
    Ref<Text> TrackName;
    Ref<Text> modeName;
    Ref<Text> targetResult;
    Ref<Text> targetUnit;  ///< Only the stage list's rows have one.
    Ref<Image> TrackMode;
    Ref<Image> TrackImage;
    Ref<Object> isDoneStatus;
    Ref<TooltipAnimation> Tooltip;

    /// Shows the row. Its mode and target hold placeholders until the caller writes them.
    void Setup(std::string trackName, Sprite modeSprite, Sprite trackImage, bool done);
};

/// The stages of one championship, which may be driven in any order.
class ChampionshipStageSelect final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;
    Ref<Text> ChampionshipName;
    std::vector<Ref<ChampionshipLevel>> championshipLevels;
    std::vector<Sprite> GameModesSprites;  ///< By `StageMode::listSprite`.

    void OpenChampionship(Championship& championship);
    /// Starts that stage's race.
    void LoadChampionshipLevel(int index);

private:
    void ShowStage(ChampionshipLevel& row, const ChampionshipStage& stage) const;

    Ref<Championship> currentChampionship;
};

}  // namespace kv
