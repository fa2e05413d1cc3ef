/*
 * Runs full-screen draws over a finished picture, each reading one texture and writing another
 * target. Streaks and blur go through smaller targets kept between calls, and programs for the
 * optional effects are made when first asked for. As a picture is not read while it is drawn into,
 * `StreakOver` gathers its streaks apart before blending them back.
 */
#include "engine/render/passes/post_pass.h"

namespace kv {
namespace {

/// The blur is made at a fixed height, so that it looks the same in any window.
constexpr int kBlurHeight = 90;

// The caller puts its program in use and sets its values first; this binds only the source, to
// unit 0, and leaves `blend` set.
void DrawCopy(const Gpu::Texture& source, const Gpu::Target& target, Gpu::Blend blend = Gpu::Blend::Off) {
    Gpu::SetBlend(blend);
    Gpu::SetDepth(Gpu::Depth::Off);
    Gpu::SetCull(Gpu::Cull::Off);
    target.Bind();
    source.Bind(0);
    Gpu::DrawFullScreen();
}

}  // namespace

void PostPass::ApplyEffects(const Gpu::Texture& source, const Gpu::Target& target, bool antialias, float radialBlur) {
    constexpr std::array kDefines = {"", "ANTIALIAS", "RADIAL_BLUR", "ANTIALIAS RADIAL_BLUR"};
    // Indexes both the programs and `kDefines`: antialiasing with blur is 1 | 2 = 3, the last of
    // each.
    const std::size_t variant = (antialias ? 1u : 0u) | (radialBlur > 0.0f ? 2u : 0u);
    std::optional<Gpu::Program>& program = effects[variant];
    if (!program) program.emplace("screen", "post", kDefines[variant]);
    if (radialBlur > 0.0f) {
        if (!streaks) streaks.emplace("screen", "post", "STREAKS");
        // The streaks come first, since drawing them switches programs. They wait on unit 1, which
        // `DrawCopy` leaves alone.
        streaked.Prepare(glm::max(source.Size() / 4, glm::ivec2(1)), Gpu::Target::Kind::Color);
        streaks->Use();
        streaks->Set("uStreak", radialBlur);
        DrawCopy(source, streaked);
        streaked.Contents().Bind(1);
    }
    program->Use();
    program->Set("uTexel", 1.0f / Vec2(source.Size()));
    program->Set("uStreaks", 1);
    DrawCopy(source, target);
}

void PostPass::StreakOver(const Gpu::Target& target, float radialBlur) {
    if (!streaks) streaks.emplace("screen", "post", "STREAKS");
    if (!streaksOver) streaksOver.emplace("screen", "post", "STREAKS_OVER");
    const Gpu::Texture* source = &target.Contents();
    if (!source->IsUploaded()) {
        halved.Prepare(glm::max(target.Size() / 2, glm::ivec2(1)), Gpu::Target::Kind::Color);
        target.CopyTo(halved);
        source = &halved.Contents();
    }
    streaked.Prepare(glm::max(target.Size() / 4, glm::ivec2(1)), Gpu::Target::Kind::Color);
    streaks->Use();
    streaks->Set("uStreak", radialBlur);
    DrawCopy(*source, streaked);

    streaksOver->Use();
    DrawCopy(streaked.Contents(), target, Gpu::Blend::Alpha);
    // `DrawCopy` has left alpha blending on, and the next draw expects it off.
    Gpu::SetBlend(Gpu::Blend::Off);
}

void PostPass::Resolve(const Gpu::Texture& source, const Gpu::Target& target) {
    resolve.Use();
    DrawCopy(source, target);
}

const Gpu::Texture& PostPass::Blur(const Gpu::Target& source) {
    // The width follows the picture's shape: 1920 × 1080 gives 160 × 90, with `reduced` at 320 ×
    // 180. A very narrow picture still gets one column.
    const glm::ivec2 size(std::max(1, source.Size().x * kBlurHeight / source.Size().y), kBlurHeight);
    reduced.Prepare(size * 2, Gpu::Target::Kind::Color);
    blurredAcross.Prepare(size, Gpu::Target::Kind::Color);
    blurred.Prepare(size, Gpu::Target::Kind::Color);

    if (source.Contents().IsUploaded()) {
        // Drawn with a shader of ours rather than copied by the driver, which compiles a shader of its own for a
        // scaled copy the first time and keeps none of it between runs.
        shrink.Use();
        DrawCopy(source.Contents(), reduced);
    } else {
        source.CopyTo(reduced);
    }
    blur.Use();
    // Blurs across, then down, each with a step of one texel of the small size. The program stays
    // in use between the two, so only the step changes.
    blur.Set("uStep", Vec2(1.0f / static_cast<float>(size.x), 0.0f));
    DrawCopy(reduced.Contents(), blurredAcross);
    blur.Set("uStep", Vec2(0.0f, 1.0f / static_cast<float>(size.y)));
    DrawCopy(blurredAcross.Contents(), blurred);
    return blurred.Contents();
}

}  // namespace kv
