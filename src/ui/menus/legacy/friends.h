#pragma once

#include "engine/scene/component.h"

namespace kv {

class GarageUI;
class PanelTween;

/// The shell of a friends screen. The game has no social network, so its operations do nothing.
class Friends final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<PanelTween> Animation;

    void Open() {}
    void Close() {}
    void SearchFriend() {}
    void AddFriend() {}
    void RemoveFriend() {}
    void GetReward() {}
    void RefreshFriendList() {}
};

}  // namespace kv
