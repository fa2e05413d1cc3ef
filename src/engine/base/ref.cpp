/*
 * Hands out and recycles the counted state through which a Lifetime tells its watches that it has
 * ended.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kv {

thread_local Watch::State* Watch::spares = nullptr;

void Watch::Release() {
    if (--state->holders > 0) return;
    // The state joins the spares of the thread that let go last.
    state->nextSpare = std::exchange(spares, state);
}

Watch Lifetime::Watched() const {
    // Made on the first request, so a lifetime that nobody watches needs no state.
    if (own.state == nullptr) {
        own.state = Watch::spares ? std::exchange(Watch::spares, Watch::spares->nextSpare) : new Watch::State();
        *own.state = {};
    }
    return own;
}

void Lifetime::End() {
    if (own.state == nullptr) return;
    own.state->alive = false;
    own = Watch();
}

void ThrowEmptyRef(const char* where) {
    throw std::logic_error(std::string("empty reference used in ") + where);
}

}  // namespace kv
