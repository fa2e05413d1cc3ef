#pragma once

#include <string_view>
#include <vector>

#include "content/tracks/props/prop_kit.h"

namespace kv {

struct PropVariant {
    MeshPtr full;
    MeshPtr simple;   ///< Its stand-in from afar; may be empty.
    MeshPtr distant;  ///< Coarser still, for farther; empty where it would be the simple form.
};

/// The meshes of one kind of prop, in a scene's colours.
struct Prop {
    const PropKind* kind = nullptr;
    std::vector<PropVariant> variants;
};

/// Throws `std::invalid_argument` for a name that no prop has.
Prop MakeProp(std::string_view name, const PaletteData& palette);

}  // namespace kv
