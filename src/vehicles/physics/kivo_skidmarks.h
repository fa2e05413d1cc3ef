#pragma once

#include <vector>

#include "engine/render/ground_marks.h"

namespace kv {

/// Draws the marks of all tyres in a scene.
class Kivo_Skidmarks final : public GroundMarks {
public:
    Kivo_Skidmarks();

    /// `intensity` is the slip beyond the point of skidding. Gives the section to continue next time; -1 as
    /// `lastSection` starts a strip.
    int AddSkidMark(Vec3 point, Vec3 normal, float intensity, int lastSection);
};

class Kivo_SkidmarksManager final : public Component {
public:
    /// The scene's manager, made from the settings' template if there is none. Null without a template.
    static Kivo_SkidmarksManager* FindOrCreate();

    Ref<Kivo_Skidmarks> skidmark;

    // Nothing in the game reads these.
    std::vector<Ref<Kivo_Skidmarks>> skidmarks;
    int groundIndex = 0;
    int lastSkidmark = -1;

private:
    void OnCreate() override;
};

}  // namespace kv
