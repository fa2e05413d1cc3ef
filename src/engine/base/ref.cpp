#include "engine/base/ref.h"

#include <stdexcept>
#include <string>

namespace kv {

void Watch::Release() {
    if (--state->holders == 0) delete state;
}

Watch Lifetime::Watched() const {
    if (own.state == nullptr) own.state = new Watch::State();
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
