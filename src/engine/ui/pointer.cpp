/*
 * Turns the frame's touches into calls on `PointerHandler` components. `Dispatch` keeps one
 * `Press` for a touch that began on the UI; the press takes a target, collects that object's
 * handlers and sends them what the finger does. An enclosing scroll view may take the press over,
 * which ends it for the old handlers and begins it for the view's.
 */
#include "engine/ui/pointer.h"

#include <vector>

#include "engine/base/app_local.h"
#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"

namespace kv {
namespace {

constexpr float kScrollThreshold = 16.0f;  ///< Canvas units that a press may wander and still be a click.

/// The nearest running scroll view on the object or above it that passes the test.
template <class Test>
ScrollView* ScrollViewAround(const Object* object, Test test) {
    for (; object != nullptr; object = object->Parent()) {
        auto* view = object->Find<ScrollView>();
        if (view && view->IsRunning() && test(*view)) return view;
    }
    return nullptr;
}

/// A touch that began on the UI.
class Press {
public:
    explicit Press(const Touch& touch) : event{touch.id, touch.position, {}, touch.position} {}

    int Id() const { return event.id; }
    bool IsLifted() const { return lifted; }
    bool Holds(const Object& object) const { return !lifted && target == &object; }

    // A view that is still flung takes the press itself, so that a tap stops it instead of
    // clicking something that flies past.
    void Begin(Object& pressed) {
        ScrollView* flung = ScrollViewAround(&pressed, [](const ScrollView& view) { return view.IsFlung(); });
        GiveTo(flung ? flung->Owner() : pressed);
    }

    void Move(const Touch& touch) {
        event.position = touch.position;
        event.delta = touch.delta;
        if (!target) return;

        // Offered first, so that the movement that crosses the threshold already goes to the view.
        OfferToScrollView();
        Send(&PointerHandler::OnDrag);
        if (inside != RectTransform::Of(*target).ContainsScreenPoint(event.position)) {
            inside = !inside;
            Send(inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit);
        }
    }

    void Lift() {
        lifted = true;
        event.delta = {};
        // Decided before `Release`, because a handler's `OnPointerUp` may hide or move what lies
        // under the finger.
        const bool clicked = target && !scrolling && target == UiTree().HitTest(event.position).target;
        Release();
        if (clicked) Send(&PointerHandler::OnPointerClick);
    }

private:
    struct Listener {
        Ref<Component> component;
        PointerHandler* handler;
    };

    void GiveTo(Object& object) {
        Release();
        target = object;
        listeners.clear();
        object.Notify([this](Component& component) {
            if (auto* handler = dynamic_cast<PointerHandler*>(&component)) listeners.push_back({component, handler});
        });
        Send(&PointerHandler::OnPointerDown);
    }

    void OfferToScrollView() {
        const Vec2 travel = event.position - event.pressPosition;
        // The threshold is in canvas units and the travel in pixels: at a scale of 2, the finger
        // has to wander 32 pixels.
        if (scrolling || glm::length(travel) < kScrollThreshold * Canvas::FittingScale()) return;
        if (FindIf(listeners, [](const Listener& one) { return one.component && one.handler->KeepsDrags(); })) return;

        ScrollView* view =
            ScrollViewAround(target.Get(), [travel](const ScrollView& one) { return one.Follows(travel); });
        if (view == nullptr) return;
        scrolling = true;
        if (target != &view->Owner()) {
            GiveTo(view->Owner());
            // The view has missed the way so far and gets it all in its first drag. After two
            // moves of 10 pixels in one line, at a scale of 1, it receives 20, and the content
            // catches up with the finger.
            event.delta = travel;
        }
    }

    void Send(void (PointerHandler::*message)(const PointerEvent&)) {
        for (const Listener& listener : listeners) {
            if (listener.component && listener.component->IsRunning()) (listener.handler->*message)(event);
        }
    }

    void Release() {
        // The list is left filled, since `Lift` may still send the click to the same handlers.
        // Unlike `Send`, this does not ask whether the component is running.
        for (const Listener& listener : listeners) {
            if (listener.component) listener.handler->OnPointerUp(event);
        }
    }

    PointerEvent event;
    Ref<Object> target;
    std::vector<Listener> listeners;
    bool inside = true;
    bool scrolling = false;
    bool lifted = false;
};

AppLocal<std::vector<Press>> presses;

Press* PressOf(int touchId) {
    return FindIf(*presses, [touchId](const Press& press) { return press.Id() == touchId; });
}

void BeginPress(const Touch& touch) {
    const UiHit hit = UiTree().HitTest(touch.position);
    if (hit.object == nullptr) return;

    // Kept even if nothing handles it, so that the touch counts as held by the UI.
    Press& press = presses->emplace_back(touch);
    if (hit.target == nullptr) return;
    // A control listens to one finger at a time, so that two cannot act twice.
    const bool taken = FindIf(*presses, [&hit](const Press& other) { return other.Holds(*hit.target); });
    // The new press has no target yet and so cannot find itself above. A second finger on a taken
    // control stays without a target and reaches no handler.
    if (!taken || !hit.target->Find<Control>()) press.Begin(*hit.target);
}

void TurnWheel(Vec2 pixel, float notches) {
    const Object* target = UiTree().HitTest(pixel).target;
    // The test does the turning: a view with nothing to scroll answers false, and the search goes
    // on outwards.
    ScrollViewAround(target, [notches](ScrollView& view) { return view.TurnWheel(notches); });
}

}  // namespace

bool Pointers::IsOverUi(Vec2 pixel) {
    return UiTree().HitTest(pixel).object != nullptr;
}

bool Pointers::IsHeldByUi(int touchId) {
    return PressOf(touchId) != nullptr;
}

void Pointers::Dispatch() {
    // Lifted presses last until the next call, so that `IsHeldByUi` still knows them in the frame
    // of the lift.
    std::erase_if(*presses, [](const Press& press) { return press.IsLifted(); });
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began) {
            BeginPress(touch);
        } else if (Press* press = PressOf(touch.id)) {
            // Moved before it is lifted, so that the hit test for the click uses the final
            // position.
            if (touch.delta != Vec2()) press->Move(touch);
            if (!touch.IsDown()) press->Lift();
        }
    }
    if (Input::Wheel() != 0.0f && Input::Hover()) TurnWheel(*Input::Hover(), Input::Wheel());
}

bool IsPointerOverUi() {
    if (!Input::Touches().empty()) return !presses->empty();
    return Input::Hover() && Pointers::IsOverUi(*Input::Hover());
}

}  // namespace kv
