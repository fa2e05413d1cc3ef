/*
 * Keeps an unordered list of the running drawables, each storing its own index in it.
 */
#include "engine/render/drawable.h"

#include "engine/base/app_local.h"

namespace kv {
namespace {

AppLocal<std::vector<Drawable*>> drawables;

}  // namespace

const std::vector<Drawable*>& Drawable::All() {
    return *drawables;
}

void Drawable::OnEnable() {
    place = drawables->size();
    drawables->push_back(this);
}

void Drawable::OnDisable() {
    // The last one fills the gap: of three, disabling the first moves the third to index 0.
    drawables->back()->place = place;
    (*drawables)[place] = drawables->back();
    drawables->pop_back();
}

}  // namespace kv
