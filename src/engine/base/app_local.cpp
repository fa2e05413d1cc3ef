/*
 * Keeps a process-wide stack of reset callbacks and runs them last in, first out.
 */
#include "engine/base/app_local.h"

#include <vector>

namespace kv {
namespace {

struct Entry {
    void* slot;
    void (*reset)(void*);
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void RegisterAppLocal(void* slot, void (*reset)(void*)) {
    Entries().push_back({slot, reset});
}

void ResetAppLocals() {
    while (!Entries().empty()) {
        // Copied and popped before the call, since a reset may register further slots, which this
        // loop then runs too.
        const Entry entry = Entries().back();
        Entries().pop_back();
        entry.reset(entry.slot);
    }
}

}  // namespace kv
