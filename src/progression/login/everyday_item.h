#pragma once

#include <string>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace kv {

class Button;
class CanvasGroup;
class Image;
class Text;

/// One day's tile of the login reward.
class EverydayItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> day;
    Ref<Text> prizeCount;
    Ref<Object> border;  ///< Of today's tile.
    Ref<Object> takenMark;
    Ref<CanvasGroup> opacity;
    Ref<Button> button;

    void Show(int dayNumber, Enums::ResourceType resource, const std::string& value, bool taken, bool today);
};

}  // namespace kv
