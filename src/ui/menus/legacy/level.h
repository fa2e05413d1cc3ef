#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "world/all_levels.h"

namespace kv {

class GameLevels;
class Image;
class PanelTween;
class Text;

/// A tile of the older level list.
class Level final : public Component {
public:
    Ref<GameLevels> ls;
    Ref<Image> levelImage;
    Ref<Text> LevelNameText;
    const LevelTargetResults* targets = nullptr;
    Ref<Object> MinimumLevel;  ///< These two badges each hold a text.
    Ref<Object> PriceToUnlock;
    Ref<Object> Offroad;
    Ref<PanelTween> tween;

    Vec2 tempPos;  ///< The tile's corner and place among its siblings when it was chosen.
    int tempSiblingIndex = 0;
    bool awailible = false;

    bool Time() const { return targets->ContainGameMode(GameModes::Time); }
    bool Duel() const { return targets->ContainGameMode(GameModes::Duel); }
    bool Drag() const { return targets->ContainGameMode(GameModes::Drag); }
    bool Drift() const { return targets->ContainGameMode(GameModes::Drift); }
    bool Gymkhana() const { return targets->ContainGameMode(GameModes::Gymkhana); }
    bool Circle() const { return targets->ContainGameMode(GameModes::Circle); }
    bool Chase() const { return targets->ContainGameMode(GameModes::Chase); }
    bool Bet() const { return targets->ContainGameMode(GameModes::Bet); }
    bool Free() const { return targets->ContainGameMode(GameModes::Free); }
    bool isAwalible() const { return awailible; }

    int GetMoneyPrize(int mode, int diff) const { return targets->GetMoneyPrize(GameModes{mode}, diff); }
    int GetXPPrize(int mode, int diff) const { return targets->GetXPPrize(GameModes{mode}, diff); }
    float GetTargetResult(int mode, int diff) const { return targets->GetTargetResult(GameModes{mode}, diff); }

    void UpdateInfo();
    void Init(int playerLevel);
    void MakeAwailible() { awailible = true; }

    void Choose();
    /// Glides to the list's place for the chosen tile.
    void MoveToPos();
    /// Goes back among the other tiles.
    void SetLastSibling();
};

}  // namespace kv
