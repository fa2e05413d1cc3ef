#include "engine/render/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/app_local.h"
#include "engine/base/ref.h"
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

constexpr int kShaderTrialSize = 8;  ///< px of the target in which a shader is first drawn.

/// A picture made for a key, and for a stored one what it is made from.
struct Kept {
    TexturePtr texture;
    std::function<std::string()> recipe;
};

AppLocal<std::unordered_map<std::string, Kept>> cache;
AppLocal<Gpu::Target> supersampled;  ///< Kept, since making one takes as long as drawing a car.
AppLocal<Gpu::Target> shaderTrial;
AppLocal<bool> drawnSinceIdle;  ///< Whether a picture was drawn since `LetIdleTargetsGo` last looked.
AppLocal<std::unordered_set<std::string>> written;  ///< The headings of the waiting files of this run.
AppLocal<bool> cleared;                             ///< Whether the waiting files of earlier runs are gone.

/// Stores pictures on a thread of its own, since waiting for the disk would hold a frame up. The application waits for
/// the last to be written as it ends.
class PictureWriter {
public:
    PictureWriter() : thread([this] { Run(); }) {}
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;
    ~PictureWriter() {
        {
            const std::scoped_lock lock(mutex);
            ending = true;
        }
        woken.notify_one();
        thread.join();
    }

    void Write(std::filesystem::path file, std::string bytes) {
        {
            const std::scoped_lock lock(mutex);
            files.emplace_back(std::move(file), std::move(bytes));
        }
        woken.notify_one();
    }

    /// Whether a file is still to be written, or being written.
    bool Busy() {
        const std::scoped_lock lock(mutex);
        return !files.empty() || writing;
    }

    /// Until every file handed over so far is written.
    void Wait() {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return files.empty() && !writing; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            woken.wait(lock, [this] { return ending || !files.empty(); });
            if (files.empty()) return;
            const auto [file, bytes] = std::move(files.front());
            files.pop_front();
            writing = true;
            lock.unlock();
            // A failure only means that the next run paints it again.
            static_cast<void>(Files::Replace(file, bytes));
            lock.lock();
            writing = false;
            done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable woken;
    std::condition_variable done;
    std::deque<std::pair<std::filesystem::path, std::string>> files;
    bool ending = false;
    bool writing = false;
    std::thread thread;  ///< Last, so that it starts when the rest is ready.
};

AppLocal<PictureWriter> writer;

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

/// What a picture shows of a tree, and the lists that its shot points into.
struct Framed {
    std::vector<Drawable*> drawables;
    std::vector<Light*> lights;
    Shot shot;

    Framed(Object& root, const PictureView& view, glm::ivec2 size)
        : drawables(SwitchedOn<Drawable>(root)), lights(SwitchedOn<Light>(root)) {
        const std::vector<Sky*> skies = SwitchedOn<Sky>(root);
        shot.view = View({view.eye, LookRotation(view.target - view.eye)}, view, AspectOf(size));
        shot.drawables = drawables;
        shot.background = view.transparent ? Camera::Background::Color : Camera::Background::Sky;
        shot.backgroundColor = kClear;
        shot.shadowMapSize = size.x < kLargePictureWidth ? kSmallShadowMap : kLargeShadowMap;
        shot.softShadows = true;
        shot.Illuminate(skies.empty() ? view.environment : skies.back()->environment, lights, view.shadowDistance);

        // A small subject gets the whole shadow map, short of the rim where shadows fade.
        constexpr float kRimMargin = 1.3f;
        const Bounds bounds = BoundsOfMeshes(root);
        if (const float radius = glm::length(bounds.Size()) * 0.5f * kRimMargin; radius < shot.shadowRadius) {
            shot.shadowCenter = bounds.Center();
            shot.shadowRadius = radius;
        }
    }
    Framed(const Framed&) = delete;
    Framed& operator=(const Framed&) = delete;
};

void Paint(Object& root, const PictureView& view, const Gpu::Target& target) {
    const Framed framed(root, view, target.Size());
    *drawnSinceIdle = true;
    Renderer& renderer = Renderer::Get();
    Gpu::Target& large = *supersampled;
    large.Prepare(target.Size() * kSupersampling, Gpu::Target::Kind::ColorAndDepth);
    renderer.Draw(framed.shot, large);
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

/// Where a picture is stored: the file is a line that stands for the recipe, and then the pixels.
struct StoredFile {
    std::filesystem::path file;
    std::string heading;
    std::size_t length = 0;

    StoredFile(const std::string& key, const std::string& recipe, glm::ivec2 size)
        : file(Files::DataFolder() / "pictures" / (key + ".rgba")),
          heading(fmt::format("{}x{} {:x}\n", size.x, size.y, std::hash<std::string>()(recipe))),
          length(heading.size() + sizeof(PackedColor) * static_cast<std::size_t>(size.x * size.y)) {}

    /// Into the target, unless the file holds another picture or none.
    bool Load(Texture& texture) const {
        const std::string bytes = Files::Read(file).value_or("");
        if (bytes.size() != length || !bytes.starts_with(heading)) return false;
        Gpu::Target& target = texture.Target();
        target.Contents().UploadPart({0, 0}, target.Size(), &bytes[heading.size()]);
        return true;
    }

    /// Whether the file holds a picture of this size, as far as can be told without reading it.
    bool IsWritten() const {
        std::error_code error;
        return std::filesystem::file_size(file, error) == length && !error;
    }

    void Save(const Gpu::Target& target) const {
        std::string bytes = heading;
        bytes.resize(length);
        target.ReadPixels(&bytes[heading.size()]);
        writer->Write(file, std::move(bytes));
    }
};

/// The pixels of a picture that was let go, each run of one colour held once: most of a picture of a car or of goods
/// is the clear space around it. Unpacked, they are the same to the bit.
class PackedPixels {
public:
    explicit PackedPixels(const Gpu::Target& target) : size(target.Size()) {
        std::vector<std::uint32_t> pixels(Area());
        target.ReadPixels(pixels.data());
        for (std::size_t i = 0; i < pixels.size();) {
            std::size_t end = i + 1;
            while (end < pixels.size() && pixels[end] == pixels[i]) ++end;
            if (end - i >= kShortestRun) {
                words.push_back(kRun | static_cast<std::uint32_t>(end - i));
                words.push_back(pixels[i]);
                i = end;
                continue;
            }
            // Different pixels go as they are, up to the next run.
            end = i;
            while (end < pixels.size() && !StartsRun(pixels, end)) ++end;
            words.push_back(static_cast<std::uint32_t>(end - i));
            words.insert(words.end(), pixels.begin() + static_cast<std::ptrdiff_t>(i),
                         pixels.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
        }
        words.shrink_to_fit();
    }

    bool Unpack(Texture& texture) const {
        std::vector<std::uint32_t> pixels;
        pixels.reserve(Area());
        // Words read back from a file may be cut short or damaged: a run that would reach past the words or the
        // picture's area stops the unpacking.
        for (std::size_t i = 0; i < words.size();) {
            const std::uint32_t count = words[i] & ~kRun;
            const bool repeats = (words[i] & kRun) != 0;
            const std::size_t taken = repeats ? 1 : count;
            if (taken > words.size() - i - 1 || count > Area() - pixels.size()) return false;
            if (repeats) {
                pixels.insert(pixels.end(), count, words[i + 1]);
            } else {
                pixels.insert(pixels.end(), words.begin() + static_cast<std::ptrdiff_t>(i + 1),
                              words.begin() + static_cast<std::ptrdiff_t>(i + 1 + count));
            }
            i += 1 + taken;
        }
        Gpu::Target& target = texture.Target();
        if (pixels.size() != Area() || target.Size() != size) return false;
        target.Contents().UploadPart({0, 0}, size, pixels.data());
        return true;
    }

    std::size_t Bytes() const { return words.size() * sizeof(std::uint32_t); }

    /// Its words, after `heading`, as a file holds them.
    std::string ToFile(const std::string& heading) const {
        std::string bytes = heading;
        bytes.resize(heading.size() + Bytes());
        std::memcpy(&bytes[heading.size()], words.data(), Bytes());
        return bytes;
    }

    /// From such a file, when it starts with `heading`.
    static std::optional<PackedPixels> FromFile(std::string_view bytes, std::string_view heading, glm::ivec2 size) {
        if (!bytes.starts_with(heading) || (bytes.size() - heading.size()) % sizeof(std::uint32_t) != 0) return {};
        PackedPixels packed(size);
        packed.words.resize((bytes.size() - heading.size()) / sizeof(std::uint32_t));
        std::memcpy(packed.words.data(), &bytes[heading.size()], packed.Bytes());
        return packed;
    }

private:
    explicit PackedPixels(glm::ivec2 pictureSize) : size(pictureSize) {}

    static constexpr std::uint32_t kRun = 1u << 31;
    static constexpr std::size_t kShortestRun = 3;

    std::size_t Area() const { return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y); }

    static bool StartsRun(const std::vector<std::uint32_t>& pixels, std::size_t at) {
        return at + kShortestRun <= pixels.size() &&
               std::all_of(pixels.begin() + static_cast<std::ptrdiff_t>(at + 1),
                           pixels.begin() + static_cast<std::ptrdiff_t>(at + kShortestRun),
                           [&](std::uint32_t pixel) { return pixel == pixels[at]; });
    }

    glm::ivec2 size;
    std::vector<std::uint32_t> words;  ///< A count, with the top bit set for a run, then the run's pixel or the pixels.
};

/// Where a picture that has no file of its own waits, packed, while it is let go, when there is a data folder: in
/// memory, the pictures of the menus would be held through every race. Each run clears the folder before it first
/// puts one there, and then writes each picture once: a key always gives the same picture.
class WaitingFile {
public:
    WaitingFile(const std::string& key, glm::ivec2 pictureSize)
        : file(Folder() / fmt::format("{:016x}.packed", std::hash<std::string>()(key))),
          heading(key + "\n"),
          size(pictureSize) {}

    /// Hands the picture's pixels to the writer, unless this run wrote them already.
    void Save(const Gpu::Target& target) const {
        if (!written->insert(heading).second) return;
        if (!std::exchange(*cleared, true)) {
            std::error_code error;
            std::filesystem::remove_all(Folder(), error);
        }
        writer->Write(file, PackedPixels(target).ToFile(heading));
    }

    /// Into the target, unless the file holds another picture or none. One wanted again at once may not be written
    /// yet: the writer is waited for, which takes a few milliseconds a picture.
    bool Load(Texture& texture) const {
        std::optional<std::string> bytes = Files::Read(file);
        if (!bytes && writer->Busy()) {
            writer->Wait();
            bytes = Files::Read(file);
        }
        if (!bytes) return false;
        const std::optional<PackedPixels> packed = PackedPixels::FromFile(*bytes, heading, size);
        return packed && packed->Unpack(texture);
    }

private:
    static std::filesystem::path Folder() { return Files::DataFolder() / "pictures" / "waiting"; }

    std::filesystem::path file;
    std::string heading;
    glm::ivec2 size;
};

/// Any file that holds another picture is made anew.
void PaintStored(const std::string& key, const std::string& recipe, const Picture::Preparation& prepare,
                 Texture& texture) {
    if (Files::DataFolder().empty()) return PaintStage(prepare(), texture.Target());

    const StoredFile stored(key, recipe, {texture.Width(), texture.Height()});
    if (stored.Load(texture)) return;
    PaintStage(prepare(), texture.Target());
    stored.Save(texture.Target());
}

Picture::Preparation Prepared(Picture::Stage stage) {
    return [stage = std::move(stage)] { return stage; };
}

/// A picture made in short steps, each of which may have a frame to itself: the stage is worked out on a thread of its
/// own and then built, then each shader that has never been drawn is drawn small, then the picture is drawn in
/// parts, and then resolved. It looks the same as one made at once.
class Painting {
public:
    Painting(Picture::Preparation prepare, std::string key = {}, std::function<std::string()> recipe = {})
        : prepare(std::move(prepare)), key(std::move(key)), recipe(std::move(recipe)) {}
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    ~Painting() { Abandon(); }

    bool Step(Texture& texture) {
        switch (next) {
            case Next::prepare: return Prepare(texture);
            case Next::build: return Build();
            case Next::shaders: return Shaders();
            case Next::draw: return Draw();
            case Next::resolve: return Resolve(texture);
        }
        return true;
    }

private:
    enum class Next { prepare, build, shaders, draw, resolve };

    bool Prepare(Texture& texture) {
        size = {texture.Width(), texture.Height()};
        if (!key.empty() && !Files::DataFolder().empty()) {
            stored.emplace(key, recipe(), size);
            if (stored->Load(texture)) return true;
        }
        preparing = std::async(std::launch::async, prepare);
        next = Next::build;
        return false;
    }

    bool Build() {
        if (preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        const Picture::Stage stage = preparing.get();
        // Only the building draws on the game's luck; the tree waits inactive, and wakes nothing, until it is drawn.
        const RandomGenerator luck = Random::Generator();
        Object& object = Object::Create("Picture");
        object.SetActive(false);
        root = &object;
        PictureView view;
        view.aspect = AspectOf(size);
        stage(object, view);
        Random::Generator() = luck;
        framed.emplace(object, view, size);
        next = Next::shaders;
        return false;
    }

    bool Shaders() {
        // The tree may have gone with the scene that it was built in; it is then built again.
        if (!root) return Restart();
        shaderTrial->Prepare(glm::ivec2(kShaderTrialSize), Gpu::Target::Kind::ColorAndDepth);
        if (Renderer::Get().DrawNewShader(framed->shot, *shaderTrial)) {
            Gpu::Finish();
            return false;
        }
        return Draw();
    }

    bool Draw() {
        if (!root) return Restart();
        *drawnSinceIdle = true;
        // Its own, since other pictures may be made between the steps.
        large.Prepare(size * kSupersampling, Gpu::Target::Kind::ColorAndDepth);
        // In steps, as the drawing alone is as long as a frame may be, and resolving it, with its reading back to be
        // stored, takes a step of its own.
        next = Renderer::Get().DrawPart(framed->shot, large, drawn) ? Next::resolve : Next::draw;
        Gpu::Finish();
        return false;
    }

    bool Resolve(Texture& texture) {
        Gpu::Target& target = texture.Target();
        Renderer::Get().Post().Resolve(large.Contents(), target);
        if (stored) stored->Save(target);
        Gpu::Finish();
        Abandon();
        return true;
    }

public:
    /// Frees what the steps so far have made.
    void Abandon() {
        // A preparation that is under way is waited for.
        preparing = {};
        if (root) root->Destroy();
        root = nullptr;
        framed.reset();
        large = {};
        drawn = {};
        stored.reset();
        next = Next::prepare;
    }

private:
    bool Restart() {
        Abandon();
        return false;
    }

    Picture::Preparation prepare;
    std::string key;
    std::function<std::string()> recipe;
    std::future<Picture::Stage> preparing;
    std::optional<StoredFile> stored;
    Ref<Object> root;
    glm::ivec2 size{0};
    std::optional<Framed> framed;
    Gpu::Target large;
    Renderer::PartDraw drawn;
    Next next = Next::prepare;
};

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
    TexturePtr& texture = (*cache)[key].texture;
    if (!texture) texture = Deferred(width, height, std::move(stage));
    return texture;
}

TexturePtr Picture::Deferred(int width, int height, Stage stage) {
    auto painting = std::make_shared<Painting>(Prepared(stage));
    return Texture::InSteps(
        width, height,
        [painting, stage](Texture& texture) {
            painting->Abandon();
            PaintStage(stage, texture.Target());
        },
        [painting](Texture& texture) { return painting->Step(texture); });
}

TexturePtr Picture::Stored(const std::string& key, int width, int height, std::function<std::string()> recipe,
                           Preparation prepare) {
    Kept& kept = (*cache)[key];
    TexturePtr& texture = kept.texture;
    if (!texture) {
        kept.recipe = recipe;
        auto painting = std::make_shared<Painting>(prepare, key, recipe);
        texture = Texture::InSteps(
            width, height,
            [painting, key, recipe = std::move(recipe), prepare = std::move(prepare)](Texture& picture) {
                painting->Abandon();
                PaintStored(key, recipe(), prepare, picture);
            },
            [painting](Texture& picture) { return painting->Step(picture); }, /*slow=*/true);
    }
    return texture;
}

TexturePtr Picture::Stored(const std::string& key, int width, int height, std::function<std::string()> recipe,
                           Stage stage) {
    return Stored(key, width, height, std::move(recipe), Prepared(std::move(stage)));
}

void Picture::LetUnusedGo(double budget, Unused unused) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Reading a picture back binds it; this may run between the draws of a frame.
    std::optional<Gpu::KeepTarget> drawing;
    for (const auto& [key, kept] : *cache) {
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budget) return;
        Texture& texture = *kept.texture;
        const bool held = kept.texture.use_count() > 1;
        if (held && (unused == Unused::heldByCacheAlone || texture.TakeDrawn())) continue;
        if (!texture.IsPainted()) continue;
        if (kept.recipe && !Files::DataFolder().empty()) {
            auto stored =
                std::make_shared<const StoredFile>(key, kept.recipe(), glm::ivec2(texture.Width(), texture.Height()));
            if (stored->IsWritten()) {
                texture.LetGo([stored](Texture& picture) { return stored->Load(picture); });
                continue;
            }
            if (writer->Busy()) continue;
        }
        if (!drawing) drawing.emplace();
        if (!kept.recipe && !Files::DataFolder().empty()) {
            auto waiting = std::make_shared<const WaitingFile>(key, glm::ivec2(texture.Width(), texture.Height()));
            waiting->Save(texture.Target());
            texture.LetGo([waiting](Texture& picture) { return waiting->Load(picture); });
            continue;
        }
        auto packed = std::make_shared<const PackedPixels>(texture.Target());
        texture.LetGo([packed](Texture& picture) { return packed->Unpack(picture); });
    }
}

void Picture::LetTargetsGo() {
    *supersampled = {};
    *shaderTrial = {};
}

bool Picture::LetIdleTargetsGo() {
    if (std::exchange(*drawnSinceIdle, false)) return false;
    LetTargetsGo();
    return true;
}

void Picture::Complete(Texture& picture) {
    Renderer::Get();
    if (!picture.Bind(0)) Texture::PaintWanted(kInfinity);
}

bool Picture::Step(Texture& picture) {
    Renderer::Get();
    return picture.PaintStep();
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
