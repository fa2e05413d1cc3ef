#pragma once

#include "engine/scene/component.h"

namespace kv {

class Text;

/// The number of unopened loot boxes. The canvas group of the text's parent hides it while there are none.
class BoxCounterUI final : public Component {
public:
    Ref<Text> text;

private:
    void OnEnable() override;
    void Refresh();
};

}  // namespace kv
