#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class Graphic;

/// Gives its object's graphic one of two colours: a chosen tab, or a pip of a progress row.
class ColorToggler final : public Component {
public:
    using MyBoolEvent = Event<bool>;

    Color Normal = kWhite;
    Color Pressed{0.5f, 0.5f, 0.5f};
    MyBoolEvent OnChange;

    /// True is `Pressed`. Before the object was first enabled, the state is kept until then.
    void ChangeState(bool t);
    void SwapColors() { std::swap(Normal, Pressed); }

private:
    void OnEnable() override;

    Ref<Graphic> gr;
    bool StateWasEnabledOnDeactivatedObject = false;
};

}  // namespace kv
