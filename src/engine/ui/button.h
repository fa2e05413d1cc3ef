#pragma once

#include <string>
#include <utility>

#include "engine/ui/control.h"

namespace kv {

class Button : public Control {
public:
    Event<> onClick;

    /// Names the action and subscribes a callable, or a member function of `target`, for as long as `target` lives.
    template <class Target, class Handler>
    Button& Bind(std::string actionName, Target& target, Handler handler) {
        action = std::move(actionName);
        onClick.Subscribe(&target, std::move(handler));
        return *this;
    }

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace kv
