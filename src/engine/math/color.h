/*
 * A plain value of four floats with small operations that return a new colour and leave their
 * operands alone. The arithmetic does not clamp channels.
 */
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace kv {

/// An sRGB colour as a designer picks it, each channel 0..1; alpha is not premultiplied.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // The mask keeps one byte, so bits above the lower 24 are ignored: 0xFF8000 gives 1, 128 /
        // 255 = 0.502 and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    /// Hue, saturation and value, each 0..1.
    static Color FromHsv(Vec3 hsv, float alpha = 1.0f);
    Vec3 ToHsv() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha stays as it is; a brightness above 1 can push the channels past 1.
    constexpr Color Scaled(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Black underneath: a Lerp from here to white passes through half-transparent grey. To fade
// without darkening, start from the colour's own `WithAlpha(0)`.
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace kv
