#pragma once

#include "engine/scene/component.h"

namespace kv {

class Image;
class MapSelect;
class Text;
struct LevelTargetResults;

/// A tile of the track screen. Its track opens with the player's level, or earlier for crystals.
class Map final : public Component {
public:
    Ref<MapSelect> mapSelect;
    Ref<Image> mapImage;
    Ref<Text> mapName;
    Ref<Text> mapPlayerLevel;
    Ref<Text> mapUnockPrice;
    Ref<Object> RallyIcon;
    Ref<Object> priceGO;  ///< These two are shown while the track is locked.
    Ref<Object> plevelGO;
    const LevelTargetResults* mapInfo = nullptr;
    bool isAvailable = false;  ///< By the player's level.
    bool isUnlocked = false;   ///< For crystals.

    void Configure();
    void Check(int playerLevel);
    void Load();
    /// Into the save record, in memory.
    void Save();
    /// False when the player has too few crystals.
    bool Unlock();
    void OnClick();
};

}  // namespace kv
