#pragma once

#include "engine/scene/component.h"

namespace kv {

class DailyEvent;
class Image;
class Text;
class Toggle;
struct DailyEventRace;

/// The tile of one race of the daily event.
class DailyEventStageRace final : public Component {
public:
    Ref<DailyEvent> dailyEvent;
    Ref<Image> mapImage;
    Ref<Image> modeIcon;
    Ref<Text> modeName;
    Ref<Text> mapName;
    Ref<Text> targetResult;
    Ref<Object> doneStatus;
    Ref<Object> targetIcon;
    Ref<Toggle> LevelButton;
    int ID = 0;  ///< Its race's index in the stage.

    void Show(const DailyEventRace& race);
    void Play();
};

}  // namespace kv
