#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace kv {

class GarageUI;
class PanelTween;
class Text;

/// The dialog in which the player chooses between this device's save and the cloud's.
class DataConflict final : public Component {
public:
    /// What is shown of a save.
    struct DataConflict_Data {
        int playerLevel = 1;
        int playerCash = 0;
        int playerCrystals = 0;
        DateTime date;
    };

    struct DataConflict_DataUI {
        Ref<Text> date;
        Ref<Text> playerLevel;
        Ref<Text> cashCount;
        Ref<Text> crystlasCount;

        void Init(const DataConflict_Data& data) const;
        void Init(std::string dateText, std::string level, std::string cash, std::string crystals) const;
    };

    void Show(const DataConflict_Data& cloudData, const DataConflict_Data& localData);
    void SelectLocalData();
    void SelectCloudData();

    Ref<PanelTween> animation;
    DataConflict_DataUI local;
    DataConflict_DataUI cloud;
    Event<> OnLocalChoose;
    Event<> OnCloudChoose;

    Ref<GarageUI> garageUI;  ///< Nothing reads it.
};

}  // namespace kv
