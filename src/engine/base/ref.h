#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace kv {

/// Tells whether a `Lifetime` is still going on, and stays valid after it has ended.
class Watch {
public:
    Watch() = default;
    Watch(const Watch& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Watch(Watch&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Watch() {
        if (state) Release();
    }

    bool Alive() const { return state != nullptr && state->alive; }

private:
    friend class Lifetime;

    struct State {
        int holders = 1;
        bool alive = true;
        State* nextSpare = nullptr;  ///< While it waits to be reused.
    };

    void Release();

    /// Ended lifetimes' states, kept for the next ones, so that objects switched on and off mid-race cost no
    /// allocation. Each thread keeps its own.
    static thread_local State* spares;

    State* state = nullptr;
};

/// A stretch of time that others can watch. It ends with its owner, or earlier by `End`.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { End(); }

    Watch Watched() const;

    /// Ends the stretch for those who watch it now; later watchers see a new one.
    void End();

private:
    mutable Watch own;
};

/// Base of whatever a `Ref` can point to, or that can own a subscription.
class Tracked {
public:
    Watch Watched() const { return lifetime.Watched(); }

protected:
    Tracked() = default;
    ~Tracked() = default;

private:
    Lifetime lifetime;
};

/// Throws `std::logic_error`.
[[noreturn]] void ThrowEmptyRef(const char* where);

/// A weak, checked pointer: it turns empty when its target is destroyed, and using an empty one throws.
/// Holding, copying and testing one needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : pointer(target), watch(target ? target->Watched() : Watch()) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return watch.Alive() ? pointer : nullptr; }

    T* operator->() const {
        if (!watch.Alive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return watch.Alive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    Watch watch;
};

}  // namespace kv
