#pragma once

#include <vector>

#include "engine/physics/internal/reports.h"

namespace kv::physics {

/// Remembers what is inside which trigger, to tell entering from staying and leaving.
class Triggers {
public:
    /// The two overlap in this step.
    void Note(Collider& trigger, Collider& visitor);
    /// Unless `sleepersChecked`, sleeping bodies are taken to be where they were.
    void Finish(Reports& reports, bool sleepersChecked);

private:
    struct Visit {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        Phase phase = Phase::Enter;
    };

    std::vector<Visit> visits;
};

}  // namespace kv::physics
