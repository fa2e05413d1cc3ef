#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kv {

class Button;
class Image;
class Text;
struct Product;

/// The older garage's timed real-money offer of cash and booster hours, drawn when it is created. Its object carries
/// the panel tween that closes it.
class SpecialOffer final : public Component {
public:
    static constexpr float kSeconds = 30.0f;

    Ref<Image> TimeCircle;
    Ref<Text> Price;
    Ref<Text> MoneyCount;
    Ref<Text> XPBoostCount;
    Ref<Button> Close;
    std::vector<int> awaliblemoneyprizes{6000, 6500, 7000, 7500, 8000};

    float timer = kSeconds;  ///< Game seconds left.
    bool active = false;     ///< It is counting down.
    int M_count = 0;
    int XPB_count = 0;              ///< Hours.
    int SpecialOfferIteration = 1;  ///< 1..3; multiplies the cash.

    void setActive() { active = true; }
    void Get(const Product& product);
    void OpenWindow() {}

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace kv
