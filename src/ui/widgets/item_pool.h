#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace kv {

/// The items of a list, reused from one filling to the next. `Item` is a component with `OnSpawn` and `OnDespawn`.
template <class Item>
class ItemPool {
public:
    /// Adds one item under the object that it is given.
    using Factory = std::function<Item&(Object&)>;

    ItemPool() = default;
    ItemPool(Object& list, Factory factory) : parent(list), make(std::move(factory)) {}

    /// A shown item, behind all that are out.
    Item& Spawn() {
        if (out == items.size()) items.emplace_back(make(*parent));
        Item& item = *items[out++];
        item.Owner().SetActive(true);
        item.OnSpawn();
        return item;
    }

    void DespawnAll() {
        for (std::size_t i = 0; i < out; ++i) {
            items[i]->OnDespawn();
            items[i]->Owner().SetActive(false);
        }
        out = 0;
    }

    int SpawnedCount() const { return static_cast<int>(out); }

private:
    Ref<Object> parent;
    Factory make;
    std::vector<Ref<Item>> items;  ///< In the list's order; the first `out` are shown.
    std::size_t out = 0;
};

}  // namespace kv
