/*
 * Tells the components on both sides of a meeting what they met, once the step is over. The
 * handler comes from one of two tables, by whether the meeting is a trigger, and its place there
 * from the phase. After the first side is told, the meeting is turned round in place, so that the
 * same code can tell the second.
 */
#include "engine/physics/internal/reports.h"

#include "engine/physics/internal/body.h"
#include "engine/scene/object.h"

namespace kv::physics {
namespace {

// Indexed by the value of `Phase`: this table and the next must keep the order Enter, Stay, Exit.
constexpr std::array kTriggerHandlers = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                         &Component::OnTriggerExit};
constexpr std::array kCollisionHandlers = {&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                           &Component::OnCollisionExit};

void TellFirst(const Reports::Meeting& meeting) {
    const auto phase = static_cast<std::size_t>(meeting.phase);
    const Collision collision{*meeting.first, *meeting.second, meeting.relativeVelocity,
                              std::span(meeting.points).first(meeting.pointCount)};
    const auto tell = [&](Component& component) {
        if (meeting.trigger) return (component.*kTriggerHandlers[phase])(*meeting.second);
        (component.*kCollisionHandlers[phase])(collision);
    };

    const Body* body = Shape::Of(*meeting.first).body;
    Object& object = meeting.first->Owner();
    object.Notify(tell);
    // The collider may sit on another object than its body: then both objects are told, but one
    // that holds both is told once.
    if (body && &body->owner.Owner() != &object) body->owner.Owner().Notify(tell);
}

void SwapSides(Reports::Meeting& meeting) {
    std::swap(meeting.first, meeting.second);
    meeting.relativeVelocity = -meeting.relativeVelocity;
    for (ContactPoint& point : meeting.points) point.normal = -point.normal;
}

}  // namespace

void Reports::Deliver() {
    for (Meeting& meeting : meetings) {
        // An earlier handler may have switched one of the two off.
        if (meeting.phase != Phase::Exit && !(meeting.first->IsRunning() && meeting.second->IsRunning())) continue;
        TellFirst(meeting);
        SwapSides(meeting);
        TellFirst(meeting);
    }
    meetings.clear();
}

}  // namespace kv::physics
