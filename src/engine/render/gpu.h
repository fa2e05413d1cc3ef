#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"

/// Thin wrappers of OpenGL ES 3.0. Making one costs nothing and needs no context, except for `Program`; everything
/// else may be called only while a frame is being drawn. They may outlive the context.
namespace kv::Gpu {

/// Owns one GL object, and forgets it when its context is gone.
class Handle {
public:
    using Deleter = void (*)(unsigned);

    Handle() = default;
    Handle(unsigned name, Deleter release);
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    explicit operator bool() const;
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
    int context = 0;
    Deleter deleter = nullptr;
};

/// A linked pair of shaders.
class Program {
public:
    /// Compiles assets/shaders/NAME.vert and NAME.frag. The version line, high precision and a `#define` for each
    /// of the space-separated `defines` are put first, and `#include "file"` works. Throws `AssetError`.
    explicit Program(std::string_view name, std::string_view defines = {});
    Program(std::string_view vertexName, std::string_view fragmentName, std::string_view defines);

    /// False once its context is gone.
    explicit operator bool() const { return static_cast<bool>(handle); }

    void Use() const;

    // Of the program in use. `uniform` must be a string literal; one that the shaders lack is ignored.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, const Mat4& value);

private:
    int Location(const char* uniform);

    Handle handle;
    std::vector<std::pair<const char*, int>> locations;
};

/// One input of a vertex shader; its place in the list is its `layout(location)`.
struct Attribute {
    /// `UnitByte` and `UnitShort` read as 0 to 1; `SignedTenBits` is one 32-bit word of four signed values from -1
    /// to 1, three of 10 bits from the lowest up and one of 2, and takes four components.
    enum class Type { Float, UnitByte, UnitShort, SignedTenBits };

    int components;
    Type type;
    std::size_t offset;  ///< Bytes from the start of the vertex.
};

/// A run of indices to draw.
struct IndexRange {
    std::size_t first = 0;
    std::size_t count = 0;
};

/// Indexed triangles on the graphics card.
class Geometry {
public:
    /// Replaces the contents.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices,
                std::initializer_list<Attribute> layout) {
        Upload(std::as_bytes(std::span(vertices)), sizeof(Vertex), indices, layout);
    }
    void Upload(std::span<const std::byte> vertices, std::size_t stride, std::span<const std::uint32_t> indices,
                std::initializer_list<Attribute> layout);

    bool IsUploaded() const { return static_cast<bool>(array); }

    /// One draw call with the program in use; it counts in the frame's statistics.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    /// Several runs, in one call where the driver can take them so, which counts as one.
    void Draw(std::span<const IndexRange> ranges) const;

private:
    Handle array;
    Handle vertexBuffer;
    Handle indexBuffer;
    bool shortIndices = false;  ///< Sent as 16 bits each, since there are few enough vertices.
};

enum class Format { Rgba, Red, ShadowDepth };

struct Sampling {
    bool mipmaps = false;
    bool repeat = false;
};

/// A linearly filtered texture. The first row of its bytes is at v = 0.
class Texture {
public:
    /// Replaces the contents; `bytes` are tightly packed rows, or null to leave them undefined.
    void Upload(glm::ivec2 size, Format format, const void* bytes, Sampling sampling = {});
    /// Replaces a rectangle of a texture without mipmaps.
    void UploadPart(glm::ivec2 corner, glm::ivec2 size, const void* bytes);
    void GenerateMipmaps();

    bool IsUploaded() const { return static_cast<bool>(handle); }
    glm::ivec2 Size() const { return extent; }
    unsigned Id() const { return handle.Id(); }

    void Bind(int unit) const;

private:
    /// Of a bound texture whose levels are all there.
    void FilterMipmaps();

    Handle handle;
    glm::ivec2 extent{0};
    Format layout = Format::Rgba;
};

/// Somewhere to draw: a texture, or the window.
class Target {
public:
    enum class Kind { Color, ColorAndDepth, ShadowDepth, Window };

    /// Does nothing when it is already so; otherwise the contents are lost.
    void Prepare(glm::ivec2 size, Kind kind);
    bool IsPrepared() const { return static_cast<bool>(framebuffer); }
    glm::ivec2 Size() const { return extent; }
    Texture& Contents() { return texture; }
    const Texture& Contents() const { return texture; }

    /// Draws go to the whole of this target from now on.
    void Bind() const;
    /// Stretches the colours over all of `other`, which is left bound.
    void CopyTo(const Target& other) const;
    /// Four bytes a pixel, bottom row first. Reading shows no held frame, as it draws nothing.
    void ReadPixels(void* bytes) const;

private:
    Handle framebuffer;
    Handle depth;
    Texture texture;
    glm::ivec2 extent{0};
    Kind prepared = Kind::Color;
};

/// Puts back, when it ends, the target that draws go to and its viewport: for work between the draws of a pass.
class KeepTarget {
public:
    KeepTarget();
    KeepTarget(const KeepTarget&) = delete;
    KeepTarget& operator=(const KeepTarget&) = delete;
    ~KeepTarget();

private:
    int framebuffer = 0;
    std::array<int, 4> viewport{};
};

enum class Blend { Off, Alpha, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
/// Front faces wind clockwise on the screen.
enum class Cull { Off, Back, Front };

void SetBlend(Blend blend);
void SetDepth(Depth depth);
void SetCull(Cull cull);
/// Pushes surfaces away from the viewer in the depth test, or with negative values towards them.
void SetDepthBias(float slope, float units);
/// In pixels from the bottom left.
void SetScissor(glm::ivec2 corner, glm::ivec2 size);
void ClearScissor();

void Clear(Color color);
void ClearDepth();

/// One triangle, for a vertex shader that makes its corners from `gl_VertexID`: most often over the whole target.
void DrawFullScreen();

/// Waits until everything asked for has been drawn.
void Finish();
/// Hands everything asked for to the driver, and holds back showing it until draws next go to `screen` (when a
/// `Target::Bind` or a `CopyTo` binds it): `show` is called then, or at `ShowHeld`. What the next frame draws before
/// it, such as its shadow maps, is so prepared while the threads still draw this one. A frame held before is shown
/// first.
void HoldUntilBound(const Target& screen, void (*show)());
/// Calls a held `show` now; with a finite wait of at most `seconds`, only once all that was handed over before the
/// hold has been drawn by then, so that showing it waits no longer. True when nothing is held any more.
bool ShowHeld(double seconds = std::numeric_limits<double>::infinity());
/// Hands everything asked for to the driver, without waiting for it to be drawn (but for older parts, when handing
/// over in parts).
void Flush();
/// Hands what was asked for to the driver after each so many triangles (none when 0). A software rasteriser only
/// starts on what it was handed, so that its threads can then draw one part of a frame while the next is prepared,
/// rather than all of it after the last. A part is handed over sooner, before a draw, when the threads have drawn all
/// before it and would wait for it: after a part that the driver waited for, such as a shadow map that the draw reads.
void HandOverEvery(int triangles);
/// Has the driver let go of what it keeps from the frames drawn last: a software rasteriser holds each part that it
/// drew, with its commands and the textures that it read, until it takes that part up again for a later draw. Call
/// it while a frame is being drawn, or with the context current; it draws nothing that shows.
void LetDrawnPartsGo();

/// Whether draws go to the window now, rather than to a picture.
bool DrawsToWindow();
/// The context is drawn by the processor, where filtering and extra samples are dear.
bool IsSoftware();
/// What draws the context, as its driver names it.
std::string_view RendererName();

struct Stats {
    int drawCalls = 0;
    int triangles = 0;
};

/// What has been drawn since the last call.
Stats TakeStats();
/// The same, without starting again.
Stats PeekStats();
/// Makes it as it was, for draws that show nothing and are not to count.
void PutBackStats(const Stats& kept);

/// What the driver was handed and how long it was waited for, since the context was made: for finding out what made
/// a frame long. Only `drawMs` and `slowestDrawMs` cost anything to keep, and only while `TimeDraws` is on.
struct Totals {
    std::int64_t uploadedBytes = 0;  ///< Of vertices, indices and texels.
    int programsLinked = 0;
    double waitedMs = 0.0;  ///< Wall time of the calling thread, in hand-overs and `Finish`.
    double drawMs = 0.0;    ///< Wall time spent in draw calls, where a driver compiles for a state it has not drawn in.
    double slowestDrawMs = 0.0;
    std::string slowestDraw;  ///< What it drew, as named by `NameDraws`.
};

const Totals& RunningTotals();
/// Times each draw call into the totals; the slowest is kept since the last call that switched it on.
void TimeDraws(bool on);
bool TimingDraws();
/// Names the draw calls that follow, for `Totals::slowestDraw`.
void NameDraws(std::string name);
/// For `Program`, once it is linked.
void CountLinked();

}  // namespace kv::Gpu
