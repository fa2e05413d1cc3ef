/*
 * Loads a scene's file and rejts it unless it has layouts and each has two knots, which lets a
 * plan read first and last knots unchecked.
 */
#include "content/tracks/track_data.h"

#include <fmt/format.h>

#include "engine/storage/assets.h"

namespace kv {

SceneData LoadSceneData(std::string_view scene) {
    const std::string file = fmt::format("tracks/{}.json", scene);
    SceneData data = Assets::Load<SceneData>(file);
    if (data.layouts.empty()) throw AssetError(file, "no layouts");
    // One bad layout refuses the whole scene.
    for (const LayoutData& layout : data.layouts) {
        if (layout.knots.size() < 2) throw AssetError(file, fmt::format("{} needs two knots or more", layout.id));
    }
    return data;
}

}  // namespace kv
