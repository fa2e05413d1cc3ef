#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class GameCanvas;
class Image;
class Text;

/// The ring around the HUD's speed: the engine speed of the player's car as an arc, and its gear.
class SpeedDial final : public Component {
public:
    /// The share of the arc from which it is `redline`.
    static constexpr float kRedlineStart = 0.85f;

    Ref<GameCanvas> gameCanvas;
    Ref<Image> revs;  ///< Filled radially.
    Ref<Text> gear;
    Color normal;
    Color redline;

private:
    static constexpr int kReverse = -1;

    void OnFrame() override;

    int shownGear = 0;  ///< Counted from 1.
};

}  // namespace kv
