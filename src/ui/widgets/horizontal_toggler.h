#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kv {

class ScrollView;
class Text;

/// Highlights the title of the page that a sideways scroll view shows.
class HorizontalToggler final : public Component {
public:
    Ref<ScrollView> scroll;
    std::vector<Ref<Text>> tabs2;  ///< One title for each page; the first may be hidden.

    /// Pages are reached only by scrolling, so this does nothing.
    void SetScrollOnPage(int /*pageNum*/) {}
    /// Glides the content's anchored x to `to`, until the player touches the screen.
    Routine PageChanger(float to);

private:
    void OnFrame() override;

    float vel = 0.0f;
};

}  // namespace kv
