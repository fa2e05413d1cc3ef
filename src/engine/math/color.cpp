/*
 * Converts between RGB and HSV by the six sectors of the hue circle: red sits at 0, green at 2,
 * blue at 4.
 */
#include "engine/math/color.h"

namespace kv {

Color Color::FromHsv(Vec3 hsv, float alpha) {
    const auto channel = [hsv](float phase) {
        // For hue 1/3 green lands on sector 5, where 4 - 5 clamps to 0 and leaves the full value;
        // red lands on 1 and falls to value * (1 - saturation).
        const float sector = Repeat(phase + hsv.x * 6.0f, 6.0f);
        return hsv.z * (1.0f - hsv.y * Clamp01(std::min(sector, 4.0f - sector)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), alpha};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Grey has no hue, and leaving here also keeps the divisions below from a zero chroma or
    // value.
    if (chroma <= 0.0f) return {0.0f, 0.0f, value};

    float sector = (r - g) / chroma + 4.0f;
    if (value == r) {
        sector = (g - b) / chroma;
    } else if (value == g) {
        sector = (b - r) / chroma + 2.0f;
    }
    return {Repeat(sector / 6.0f, 1.0f), chroma / value, value};
}

}  // namespace kv
