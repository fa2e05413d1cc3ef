/*
 * Keeps the drawn size with each side raised to at least 1, so that `Aspect` never divides by
 * zero.
 */
#include "engine/platform/screen.h"

#include "engine/base/app_local.h"

namespace kv::Screen {
namespace {

struct State {
    glm::ivec2 size{1280, 720};
};

AppLocal<State> state;

}  // namespace

glm::ivec2 Size() {
    return state->size;
}

void SetSize(glm::ivec2 size) {
    state->size = glm::max(size, 1);
}

}  // namespace kv::Screen
