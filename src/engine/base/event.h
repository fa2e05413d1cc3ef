#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace kv {

/// A callback without arguments or result.
using Action = std::function<void()>;

/// Calls its subscribers in the order they subscribed. A subscription ends with its owner, and handlers may
/// subscribe and unsubscribe while the event is being raised (a new subscriber waits for the next time).
/// Components usually subscribe with `Component::Listen`.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// `handler` is a callable or a member function of `owner`.
    template <class Owner, class Callable>
    void Subscribe(Owner* owner, Callable handler) {
        SubscribeWhile(owner->Watched(), owner, std::move(handler));
    }

    /// Like `Subscribe`, but lasts only as long as `watch` is alive.
    template <class Owner, class Callable>
    void SubscribeWhile(Watch watch, Owner* owner, Callable handler) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Add(std::move(watch), owner, [owner, handler](Args... args) { (owner->*handler)(args...); });
        } else {
            Add(std::move(watch), owner, std::move(handler));
        }
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        for (const auto& subscription : subscriptions) {
            if (subscription->owner == owner) subscription->watch = Watch();
        }
    }

    void Clear() {
        for (const auto& subscription : subscriptions) subscription->watch = Watch();
    }

    void Raise(Args... args) {
        const Raising guard(raising);
        for (std::size_t i = 0, count = subscriptions.size(); i < count; ++i) {
            if (subscriptions[i]->watch.Alive()) subscriptions[i]->handler(args...);
        }
    }

private:
    struct Subscription {
        Watch watch;
        const Tracked* owner;
        Handler handler;
    };

    struct Raising {
        explicit Raising(int& counter) : depth(counter) { ++depth; }
        ~Raising() { --depth; }
        int& depth;
    };

    void Add(Watch watch, const Tracked* owner, Handler handler) {
        if (raising == 0) std::erase_if(subscriptions, [](const auto& entry) { return !entry->watch.Alive(); });
        subscriptions.emplace_back(new Subscription{std::move(watch), owner, std::move(handler)});
    }

    std::vector<std::unique_ptr<Subscription>> subscriptions;  ///< Boxed: a running handler must not move.
    int raising = 0;
};

}  // namespace kv
