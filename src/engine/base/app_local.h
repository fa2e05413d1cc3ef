#pragma once

namespace kv {

/// Destroys every `AppLocal` value, the newest first. The application does this when it dies.
void ResetAppLocals();

/// Has `ResetAppLocals` call `reset(slot)`.
void RegisterAppLocal(void* slot, void (*reset)(void*));

/// Static state that lasts for one run of the application: made on first use, gone when the application dies.
/// Every static that changes is one of these (or a `Ref` or an `Event`, which empty themselves), so that one
/// process can boot the game many times.
template <class T>
class AppLocal {
public:
    T& operator*() { return value ? *value : Create(); }
    T* operator->() { return &**this; }

    /// Null before the first use. For destructors, which must not bring the value back to life.
    T* Peek() { return value; }

private:
    T& Create() {
        value = new T();
        RegisterAppLocal(&value, [](void* slot) {
            T*& held = *static_cast<T**>(slot);
            delete held;
            held = nullptr;
        });
        return *value;
    }

    T* value = nullptr;
};

}  // namespace kv
