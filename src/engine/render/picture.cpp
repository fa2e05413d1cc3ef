#include "engine/render/picture.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/base/app_local.h"
#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/passes/renderer.h"
#include "engine/render/switched_on.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"

namespace kv {
namespace {

constexpr int kSupersampling = 2;
constexpr int kSmallShadowMap = 1024;
constexpr int kLargeShadowMap = 2048;
constexpr int kLargePictureWidth = 800;

AppLocal<std::unordered_map<std::string, TexturePtr>> cache;
AppLocal<Gpu::Target> supersampled;  ///< Kept, since making one takes as long as drawing a car.

/// An inactive root that is destroyed afterwards. Whether a picture was ever made must not change the game's luck.
class StageRoot {
public:
    StageRoot() { object.SetActive(false); }
    StageRoot(const StageRoot&) = delete;
    StageRoot& operator=(const StageRoot&) = delete;
    ~StageRoot() {
        object.Destroy();
        Random::Generator() = luck;
    }

    Object& object = Object::Create("Picture");

private:
    RandomGenerator luck = Random::Generator();
};

float AspectOf(glm::ivec2 size) {
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

void Paint(Object& root, const PictureView& view, const Gpu::Target& target) {
    const std::vector<Drawable*> drawables = SwitchedOn<Drawable>(root);
    const std::vector<Light*> lights = SwitchedOn<Light>(root);
    const std::vector<Sky*> skies = SwitchedOn<Sky>(root);

    Shot shot;
    shot.view = View({view.eye, LookRotation(view.target - view.eye)}, view, AspectOf(target.Size()));
    shot.drawables = drawables;
    shot.background = view.transparent ? Camera::Background::Color : Camera::Background::Sky;
    shot.backgroundColor = kClear;
    shot.shadowMapSize = target.Size().x < kLargePictureWidth ? kSmallShadowMap : kLargeShadowMap;
    shot.softShadows = true;
    shot.Illuminate(skies.empty() ? view.environment : skies.back()->environment, lights, view.shadowDistance);

    // A small subject gets the whole shadow map, short of the rim where shadows fade.
    constexpr float kRimMargin = 1.3f;
    const Bounds bounds = BoundsOfMeshes(root);
    if (const float radius = glm::length(bounds.Size()) * 0.5f * kRimMargin; radius < shot.shadowRadius) {
        shot.shadowCenter = bounds.Center();
        shot.shadowRadius = radius;
    }

    Renderer& renderer = Renderer::Get();
    Gpu::Target& large = *supersampled;
    large.Prepare(target.Size() * kSupersampling, Gpu::Target::Kind::ColorAndDepth);
    renderer.Draw(shot, large);
    renderer.Post().Resolve(large.Contents(), target);
    // So that the time that pictures may take in a frame includes their drawing.
    Gpu::Finish();
}

void PaintStage(const Picture::Stage& stage, const Gpu::Target& target) {
    const StageRoot root;
    PictureView view;
    view.aspect = AspectOf(target.Size());
    stage(root.object, view);
    Paint(root.object, view, target);
}

/// The file is a line that stands for the recipe, and then the pixels. Any other file is made anew.
void PaintStored(const std::string& key, const std::string& recipe, const Picture::Stage& stage, Gpu::Target& target) {
    if (Files::DataFolder().empty()) return PaintStage(stage, target);

    const glm::ivec2 size = target.Size();
    const std::filesystem::path file = Files::DataFolder() / "pictures" / (key + ".rgba");
    const std::string heading = fmt::format("{}x{} {:x}\n", size.x, size.y, std::hash<std::string>()(recipe));
    const std::size_t length = heading.size() + sizeof(PackedColor) * static_cast<std::size_t>(size.x * size.y);
    std::string bytes = Files::Read(file).value_or("");
    if (bytes.size() == length && bytes.starts_with(heading)) {
        return target.Contents().UploadPart({0, 0}, size, &bytes[heading.size()]);
    }

    PaintStage(stage, target);
    bytes = heading;
    bytes.resize(length);
    target.ReadPixels(&bytes[heading.size()]);
    // A failure only means that the next run paints it again.
    static_cast<void>(Files::Replace(file, bytes));
}

Gpu::Target NewTarget(int width, int height) {
    Renderer::Get();
    Gpu::Target target;
    target.Prepare({width, height}, Gpu::Target::Kind::Color);
    return target;
}

}  // namespace

void PictureView::Frame(const Bounds& bounds, Vec3 direction, float margin) {
    if (bounds.IsEmpty()) return;
    target = bounds.Center();
    const Quat toView = glm::conjugate(LookRotation(-direction));
    const Vec2 slope = Vec2(aspect, 1.0f) * std::tan(fieldOfView * 0.5f * kDegToRad);

    float distance = 0.0f;
    orthographicSize = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        const Vec3 seen = toView * ((side - 0.5f) * bounds.Size());
        const Vec2 reach = glm::abs(Vec2(seen)) * margin;
        distance = std::max({distance, reach.x / slope.x - seen.z, reach.y / slope.y - seen.z, nearClip - seen.z});
        orthographicSize = std::max({orthographicSize, reach.x / aspect, reach.y});
    }
    eye = target + Normalized(direction) * distance;
    farClip = std::max(farClip, distance + glm::length(bounds.Size()));
}

TexturePtr Picture::Cached(const std::string& key, int width, int height, Stage stage) {
    TexturePtr& texture = (*cache)[key];
    if (!texture) texture = Deferred(width, height, std::move(stage));
    return texture;
}

TexturePtr Picture::Deferred(int width, int height, Stage stage) {
    return Texture::Deferred(width, height,
                             [stage = std::move(stage)](Gpu::Target& target) { PaintStage(stage, target); });
}

TexturePtr Picture::Stored(const std::string& key, int width, int height, std::function<std::string()> recipe,
                           Stage stage) {
    TexturePtr& texture = (*cache)[key];
    if (!texture) {
        texture = Texture::Deferred(width, height,
                                    [key, recipe = std::move(recipe), stage = std::move(stage)](Gpu::Target& target) {
                                        PaintStored(key, recipe(), stage, target);
                                    });
    }
    return texture;
}

void Picture::Complete(Texture& picture) {
    Renderer::Get();
    if (!picture.Bind(0)) Texture::PaintWanted(kInfinity);
}

Bitmap Picture::Render(int width, int height, const Stage& stage) {
    const Gpu::Target target = NewTarget(width, height);
    PaintStage(stage, target);
    return Renderer::Read(target);
}

Bitmap Picture::Render(int width, int height, Object& root, const PictureView& view) {
    const Gpu::Target target = NewTarget(width, height);
    Paint(root, view, target);
    return Renderer::Read(target);
}

}  // namespace kv
