/*
 * Draws surfaces with variants of one shader, chosen by feature bits worked out from each item's
 * material, the shot and the lamps in reach. `Draw` and `DrawNewVariant` each begin a new run, in
 * which `Use` gives a variant the shot's uniforms once, and `DrawItem` sets what differs between
 * items. `drawn` remembers the states met so far, so that `DrawNewVariant` can pick a new one;
 * detail patterns that it begins on other threads are taken up by `SetMaterial`.
 */
#include "engine/render/passes/surface_pass.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include <fmt/format.h>

#include "engine/render/light.h"
#include "engine/render/passes/patterns.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace kv {
namespace {

// `FeaturesOf` sets exactly one of kUnlit, kMatte and kGlossy, and the other bits add to it.
// Together they are the key of a variant, so a new bit needs its name at the same place in
// `kFeatureDefines`.
enum Feature : unsigned {
    kUnlit = 1u << 0,
    kMatte = 1u << 1,
    kGlossy = 1u << 2,
    kBlended = 1u << 3,
    kTexture = 1u << 4,
    kDetail = 1u << 5,
    kWater = 1u << 6,
    kShadows = 1u << 7,
    kSoftShadows = 1u << 8,
    kLamp = 1u << 9,
    kTwoSided = 1u << 10,
    kStudio = 1u << 11,
};

/// In the order of the bits.
constexpr std::array kFeatureDefines = {"UNLIT", "MATTE",   "GLOSSY",       "BLENDED", "TEXTURE",   "DETAIL",
                                        "WATER", "SHADOWS", "SOFT_SHADOWS", "LAMP",    "TWO_SIDED", "STUDIO"};

/// Not a define: a decal is drawn with a depth bias, which the driver compiles into a shader of its own.
constexpr unsigned kDecalState = 1u << kFeatureDefines.size();

constexpr int kTextureUnit = 0;
constexpr int kDetailUnit = 1;
// Kept apart from the other two units, because the shadow map is bound once per variant and run
// and must outlast the textures that items bind after it.
constexpr int kShadowUnit = 2;
constexpr float kDecalSlopeBias = -1.0f;
constexpr float kDecalConstantBias = -4.0f;
constexpr double kRipplePeriod = 90.0;  ///< s in which the water's pattern drifts its own width.

std::string DefinesOf(unsigned features) {
    std::string defines;
    for (std::size_t bit = 0; bit < kFeatureDefines.size(); ++bit) {
        if (features & (1u << bit)) defines.append(kFeatureDefines[bit]).push_back(' ');
    }
    return defines;
}

// An unlit material gets no shadow bits, and a matte one neither kWater nor kStudio, which keeps
// down the number of variants. A matte, textured, opaque item under hard shadows gives 16 | 128 |
// 2 = 146.
unsigned FeaturesOf(const DrawQueue::Item& item, const Shot& shot) {
    const Material& material = *item.material;
    unsigned features = 0;
    if (material.blend != Material::Blend::Opaque) features |= kBlended;
    if (material.texture) features |= kTexture;
    if (material.detail != Material::Detail::None) features |= kDetail;
    if (!material.lit) return features | kUnlit;

    if (material.twoSided) features |= kTwoSided;
    if (item.receivesShadows) features |= shot.softShadows ? kShadows | kSoftShadows : kShadows;
    if (material.gloss <= 0.0f && material.metallic <= 0.0f) return features | kMatte;

    if (material.detail == Material::Detail::Water) features |= kWater;
    if (shot.environment.studio) features |= kStudio;
    return features | kGlossy;
}

// Strength falls linearly with the distance to the box, down to 0 at the lamp's range: intensity
// 2, range 10 and distance 4 give 2 * 0.6 = 1.2. A tie keeps the earlier lamp, and null means that
// none reaches the box.
const Light* StrongestLamp(const Shot& shot, const Bounds& bounds) {
    const Light* strongest = nullptr;
    float most = 0.0f;
    for (const Light* light : shot.lights) {
        if (light->type != Light::Type::Point) continue;
        const float strength =
            light->intensity * InverseLerp(light->range, 0.0f, bounds.DistanceTo(light->Owner().Position()));
        if (strength <= most) continue;
        most = strength;
        strongest = light;
    }
    return strongest;
}

void SetShot(Gpu::Program& program, const Shot& shot) {
    program.Set("uToClip", shot.view.toClip);
    program.Set("uToSun", shot.ToSun());
    program.Set("uSunLight", shot.SunLight());
    program.Set("uSkyAmbient", shot.SkyAmbient());
    program.Set("uGroundAmbient", shot.GroundAmbient());
    program.Set("uZenith", Rgb(shot.environment.zenith));
    program.Set("uHorizon", Rgb(shot.environment.horizon));
    program.Set("uGround", Rgb(shot.environment.ground));
    program.Set("uHaze", Rgb(shot.environment.horizon));
    program.Set("uEye", shot.view.pose.position);
    // The remainder is taken in double before narrowing, so that the drift stays smooth after a
    // long run: 225 s gives 0.5.
    program.Set("uRipple", static_cast<float>(std::fmod(Time::PreciseNow() / kRipplePeriod, 1.0)));
    program.Set("uTexture", kTextureUnit);
    program.Set("uDetail", kDetailUnit);
}

void SetTransform(Gpu::Program& program, const Mat4& matrix) {
    Vec3 squares;
    for (int axis = 0; axis < 3; ++axis) squares[axis] = glm::dot(matrix[axis], matrix[axis]);
    program.Set("uToWorld", matrix);
    // For perpendicular axes, scaling a normal by these before the matrix equals the inverse
    // transpose: an axis stretched by 2 has square 4, and 2 / 4 = 1/2. The floor avoids a division
    // by zero for an axis squashed flat.
    program.Set("uNormalScale", 1.0f / glm::max(squares, 1e-12f));
}

/// What sets a draw apart for the driver, for finding out which draws were slow.
std::string DrawName(const DrawQueue::Item& item, unsigned features) {
    const Material& material = *item.material;
    std::string name = "surface " + DefinesOf(features);
    if (material.texture) {
        const Gpu::Sampling sampling = material.texture->Filtering();
        name += sampling.mipmaps ? "mipmapped " : "unmipmapped ";
        name += sampling.repeat ? "repeating " : "clamped ";
    }
    if (material.decal) name += "decal ";
    if (material.blend == Material::Blend::Additive) name += "additive ";
    name += fmt::format("cull {}", static_cast<int>(item.Culling()));
    return name;
}

void SetLamp(Gpu::Program& program, const Light& lamp) {
    program.Set("uLampPlace", Vec4(lamp.Owner().Position(), 1.0f / lamp.range));
    program.Set("uLampLight", LightOf(lamp.color) * lamp.intensity);
}

}  // namespace

void SurfacePass::Draw(std::span<const DrawQueue::Item> items, const Shot& shot, const ShadowPass& shadows) {
    ++run;
    for (const DrawQueue::Item& item : items) DrawItem(item, shot, shadows);
    Gpu::SetDepthBias(0.0f, 0.0f);
}

bool SurfacePass::DrawNewVariant(const std::vector<DrawQueue::Item>& items, const Shot& shot, const ShadowPass& shadows,
                                 bool standInsOnly) {
    ++run;
    // A frame that meets a variant of its own pays for it already.
    if (standInsOnly && std::any_of(items.begin(), items.end(), [&](const DrawQueue::Item& item) {
            return !drawn.contains(StateOf(item, shot));
        })) {
        return false;
    }
    for (const DrawQueue::Item& item : items) {
        const Material& material = *item.material;
        // `DrawItem` would skip such an item without recording its state, and it would be reported
        // as new at every call.
        if (material.texture && !material.texture->Bind(kTextureUnit)) continue;
        const bool patterned = material.detail == Material::Detail::None || details.contains(material.detail);
        if (!patterned) {
            // A pattern is made on a thread of its own, and its item waits for it.
            auto [coming, added] = comingDetails.try_emplace(material.detail);
            if (added) coming->second = std::async(std::launch::async, Patterns::DetailTexels, material.detail);
            if (coming->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
        }
        // What lies under the shadow map now may lie beyond its reach later in the same scene, without shadows.
        DrawQueue::Item trial = item;
        trial.receivesShadows = item.receivesShadows && !standInsOnly;
        if (standInsOnly && !item.receivesShadows) continue;
        // An item whose pattern has just been finished is drawn even if its state is known, since
        // that uploads the texels.
        if (patterned && drawn.contains(StateOf(trial, shot))) continue;
        DrawItem(trial, shot, shadows);
        Gpu::SetDepthBias(0.0f, 0.0f);
        return true;
    }
    return false;
}

// Must agree with what `DrawItem` inserts into `drawn`, or a state already drawn would be taken
// for new again.
unsigned SurfacePass::StateOf(const DrawQueue::Item& item, const Shot& shot) const {
    const Material& material = *item.material;
    const Light* lamp = material.lit ? StrongestLamp(shot, item.bounds) : nullptr;
    return FeaturesOf(item, shot) | (lamp ? kLamp : 0u) | (material.decal ? kDecalState : 0u);
}

void SurfacePass::DrawItem(const DrawQueue::Item& item, const Shot& shot, const ShadowPass& shadows) {
    const Material& material = *item.material;
    if (material.texture && !material.texture->Bind(kTextureUnit)) return;

    const Light* lamp = material.lit ? StrongestLamp(shot, item.bounds) : nullptr;
    const unsigned features = FeaturesOf(item, shot) | (lamp ? kLamp : 0u);
    // The decal bit is added here and not to `features`, so that decals share a program with other
    // surfaces and yet count as a state of their own.
    drawn.insert(features | (material.decal ? kDecalState : 0u));
    if (Gpu::TimingDraws()) Gpu::NameDraws(DrawName(item, features));
    Gpu::Program& program = Use(features, shot, shadows);
    if (lamp) SetLamp(program, *lamp);
    SetMaterial(program, material, shot);
    SetTransform(program, item.matrix);
    Gpu::SetCull(item.Culling());
    item.Draw();
}

Gpu::Program& SurfacePass::Use(unsigned features, const Shot& shot, const ShadowPass& shadows) {
    auto found = variants.find(features);
    if (found == variants.end()) {
        found = variants.emplace(features, Variant{Gpu::Program("surface", DefinesOf(features))}).first;
    }
    Variant& variant = found->second;
    variant.program.Use();
    // In run 5, a variant last prepared in run 4 is set up and marked 5; its later items in that
    // run find 5 and skip this.
    if (std::exchange(variant.preparedIn, run) != run) {
        SetShot(variant.program, shot);
        if (features & kShadows) shadows.Apply(variant.program, kShadowUnit);
    }
    return variant.program;
}

void SurfacePass::SetMaterial(Gpu::Program& program, const Material& material, const Shot& shot) {
    const Vec3 ahead = material.hazy ? shot.view.Forward() / shot.environment.hazeDistance : Vec3(0.0f);
    // The plane's product with a point is its depth ahead of the eye over the haze distance: 50 m
    // ahead with 200 m gives 0.25. A material without haze gets 0 everywhere.
    program.Set("uHazePlane", Vec4(ahead, -glm::dot(ahead, shot.view.pose.position)));
    program.Set("uColor", Vec4(Rgb(material.color), material.color.a));
    program.Set("uEmission", LightOf(material.emission));
    program.Set("uFinish", Vec3(Clamp01(material.metallic), Clamp01(material.gloss), shot.reflections ? 1.0f : 0.0f));
    program.Set("uCovers", material.blend == Material::Blend::Additive ? 0.0f : 1.0f);
    // Set in both cases, so that a decal's bias does not carry over to the next item.
    material.decal ? Gpu::SetDepthBias(kDecalSlopeBias, kDecalConstantBias) : Gpu::SetDepthBias(0.0f, 0.0f);
    if (material.detail == Material::Detail::None) return;

    Gpu::Texture& detail = details[material.detail];
    if (!detail.IsUploaded()) {
        const auto coming = comingDetails.find(material.detail);
        // Takes the texels that `DrawNewVariant` began, waiting if they are unfinished, or makes
        // them here. `get` leaves the future invalid, so its entry must go before anything polls
        // it again.
        detail = Patterns::Detail(coming != comingDetails.end() ? coming->second.get()
                                                                : Patterns::DetailTexels(material.detail));
        if (coming != comingDetails.end()) comingDetails.erase(coming);
    }
    detail.Bind(kDetailUnit);
    program.Set("uDetailScale", 1.0f / Patterns::DetailWidth(material.detail));
}

}  // namespace kv
