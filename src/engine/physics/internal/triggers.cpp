/*
 * Turns the overlaps noted during a step into phases: a visit noted again stays, and one not noted
 * again is reported as an exit and then dropped.
 */
#include "engine/physics/internal/triggers.h"

#include "engine/base/containers.h"
#include "engine/physics/internal/body.h"

namespace kv::physics {

void Triggers::Note(Collider& trigger, Collider& visitor) {
    Visit* known =
        FindIf(visits, [&](const Visit& visit) { return visit.trigger == &trigger && visit.visitor == &visitor; });
    if (known) {
        known->phase = Phase::Stay;
    } else {
        visits.push_back({trigger, visitor});
    }
}

void Triggers::Finish(Reports& reports, bool sleepersChecked) {
    std::erase_if(visits, [](const Visit& visit) { return !visit.trigger || !visit.visitor; });
    for (Visit& visit : visits) {
        const Body* body = Shape::Of(*visit.visitor).body;
        // Sleeping bodies weren't looked at in such a step, so a missing note doesn't mean that
        // the visitor left.
        if (visit.phase == Phase::Exit && !sleepersChecked && body && body->asleep) visit.phase = Phase::Stay;
        reports.Add({visit.trigger.Get(), visit.visitor.Get(), visit.phase, /*trigger=*/true});
    }
    std::erase_if(visits, [](const Visit& visit) { return visit.phase == Phase::Exit; });
    for (Visit& visit : visits) visit.phase = Phase::Exit;  // Unless the next step notes it again.
}

}  // namespace kv::physics
