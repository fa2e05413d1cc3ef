#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kv {

class DrawQueue;

/// A component that cameras can see while it is running and its object's layer is in their mask.
class Drawable : public Component {
public:
    /// Those that are running.
    static const std::vector<Drawable*>& All();

    /// Hands over what is to be drawn. It must change nothing that the game can read.
    virtual void Submit(DrawQueue& queue) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t place = 0;  ///< In `All`.
};

}  // namespace kv
