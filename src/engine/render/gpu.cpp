#include "engine/render/gpu.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/app_local.h"
#include "engine/base/scratch_vector.h"
#include "engine/platform/window.h"

namespace kv::Gpu {
namespace {

/// Textures are filled on a unit that no shader reads, so that doing it in mid-draw unbinds nothing.
constexpr int kEditingUnit = 7;

AppLocal<Stats> stats;

struct Keeping {
    Totals totals;
    bool timeDraws = false;
    std::string drawing;  ///< The name of the draws being made.
    int context = 0;      ///< That the totals were counted in.
};

AppLocal<Keeping> keeping;

Totals& Counted() {
    if (keeping->context != Window::ContextId()) {
        keeping->totals = {};
        keeping->context = Window::ContextId();
    }
    return keeping->totals;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs a call to the driver, adding its wall time to `into`.
template <class Call>
void Timed(double& into, Call call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    into += MillisecondsSince(start);
}

/// A software rasteriser keeps the memory of as many parts as were ever waiting to be drawn at once, so only a few
/// may wait: the processor then waits for the oldest rather than running further ahead.
constexpr std::size_t kPartsWaiting = 2;
/// A part is handed over early, once the threads have drawn all before it, if it has at least this share of the
/// triangles of a whole part: each hand-over costs both sides a little.
constexpr int kLeastShareOfPart = 8;
/// Empty parts handed to the software rasteriser in turn so that it takes up again, and empties, each part that it
/// keeps from earlier frames: more than it keeps, since each target that a frame switches to hands a part over too.
/// No more than `kPartsWaiting` wait at once, or it would keep memory for more parts from then on.
constexpr int kPartsLetGo = 16;

struct HandOver {
    int every = 0;                              ///< Triangles; none when 0.
    int pending = 0;                            ///< Asked for since the last hand-over.
    int context = 0;                            ///< That the fences were made in.
    std::array<GLsync, kPartsWaiting> drawn{};  ///< Each signalled once its part has been drawn.
    std::size_t next = 0;

    /// Whether everything handed over has been drawn, so that the rasteriser's threads wait for more.
    bool AllDrawn() const {
        const GLsync newest = drawn[(next + kPartsWaiting - 1) % kPartsWaiting];
        return newest == nullptr || glClientWaitSync(newest, 0, 0) != GL_TIMEOUT_EXPIRED;
    }
};

AppLocal<HandOver> handOver;

void HandOverPart() {
    HandOver& parts = *handOver;
    if (parts.context != Window::ContextId()) {
        // The fences went with the context they were made in.
        parts.drawn = {};
        parts.context = Window::ContextId();
    }
    GLsync& oldest = parts.drawn[parts.next];
    parts.next = (parts.next + 1) % kPartsWaiting;
    if (oldest != nullptr) {
        Timed(Counted().waitedMs, [oldest] { glClientWaitSync(oldest, 0, GL_TIMEOUT_IGNORED); });
        glDeleteSync(oldest);
    }
    oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    parts.pending = 0;
}

/// A frame that has been drawn, or is being drawn, and is not yet shown.
struct Held {
    const Target* screen = nullptr;
    void (*show)() = nullptr;
    GLsync drawn = nullptr;  ///< Signalled once all before the hold has been drawn.
    int context = 0;         ///< That the fence was made in.
};

AppLocal<Held> held;

/// Vertices that 16-bit indices reach.
constexpr std::size_t kShortIndexLimit = 1u << 16;

/// Makes an object with one of the `glGen...` functions, to be freed by the matching `glDelete...`.
template <auto Generate, auto Delete>
Handle Make() {
    GLuint id = 0;
    Generate(1, &id);
    return {id, [](unsigned name) { Delete(1, &name); }};
}

struct PixelLayout {
    GLint stored;
    GLenum channels;
    GLenum type;
};

PixelLayout LayoutOf(Format format) {
    constexpr std::array<PixelLayout, 3> kLayouts = {{{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                                      {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                                      {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT}}};
    return kLayouts[static_cast<std::size_t>(format)];
}

/// The levels of a mipmap below the first, each texel the mean of the two by two above it (one, at an odd edge).
/// Made here rather than by the driver, which compiles a shader of its own for each format when it first makes
/// some, and that stalls a frame by a tenth of a second on a software rasteriser.
void UploadLowerLevels(glm::ivec2 size, int channels, const std::uint8_t* texels, const PixelLayout& pixel) {
    std::vector<std::uint8_t> above(texels, texels + static_cast<std::size_t>(size.x * size.y * channels));
    std::vector<std::uint8_t> level;
    for (int depth = 1; size.x > 1 || size.y > 1; ++depth) {
        const glm::ivec2 next = glm::max(size / 2, 1);
        level.resize(static_cast<std::size_t>(next.x * next.y * channels));
        const auto at = [&](int x, int y, int channel) {
            return static_cast<int>(above[static_cast<std::size_t>(
                (std::min(y, size.y - 1) * size.x + std::min(x, size.x - 1)) * channels + channel)]);
        };
        for (int y = 0; y < next.y; ++y) {
            for (int x = 0; x < next.x; ++x) {
                for (int channel = 0; channel < channels; ++channel) {
                    const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                    at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                    level[static_cast<std::size_t>((y * next.x + x) * channels + channel)] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, depth, pixel.stored, next.x, next.y, 0, pixel.channels, pixel.type, level.data());
        Counted().uploadedBytes += static_cast<std::int64_t>(level.size());
        above.swap(level);
        size = next;
    }
}

int BytesPerTexel(Format format) {
    constexpr std::array<int, 3> kBytes = {4, 1, 2};
    return kBytes[static_cast<std::size_t>(format)];
}

std::string_view Describe(GLenum what) {
    const GLubyte* text = glGetString(what);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// Keeps ground sharp at a grazing angle, where the card can.
void FilterAnisotropically() {
    constexpr GLenum kMaxAnisotropy = 0x84FE;
    if (Describe(GL_EXTENSIONS).find("GL_EXT_texture_filter_anisotropic") == std::string_view::npos) return;
    glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, 8.0f);
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

template <class Call>
void TimedDraw(Call call) {
    if (!keeping->timeDraws) return call();
    Totals& totals = Counted();
    double took = 0.0;
    Timed(took, call);
    totals.drawMs += took;
    if (took <= totals.slowestDrawMs) return;
    totals.slowestDrawMs = took;
    totals.slowestDraw = keeping->drawing;
}

/// Draws several runs of indices in one call, where the context has the extension for it.
using MultiDrawElements = void (*)(GLenum mode, const GLsizei* counts, GLenum type, const void* const* offsets,
                                   GLsizei drawCount);

struct MultiDraw {
    int context = 0;  ///< That it was looked up in.
    MultiDrawElements call = nullptr;
};

AppLocal<MultiDraw> multiDraw;

MultiDrawElements MultiDrawOfContext() {
    MultiDraw& found = *multiDraw;
    if (found.context != Window::ContextId()) {
        found.context = Window::ContextId();
        const bool offered = Describe(GL_EXTENSIONS).find("GL_EXT_multi_draw_arrays") != std::string_view::npos;
        found.call =
            offered ? reinterpret_cast<MultiDrawElements>(SDL_GL_GetProcAddress("glMultiDrawElementsEXT")) : nullptr;
    }
    return found.call;
}

/// Before a draw: when the threads have drawn all that was handed over, they wait for the next part, so what has
/// been asked for is handed over now rather than after the draw, if it is worth a hand-over.
void HandOverIfIdle() {
    HandOver& parts = *handOver;
    if (parts.every > 0 && parts.pending >= std::max(parts.every / kLeastShareOfPart, 1) &&
        parts.context == Window::ContextId() && parts.AllDrawn()) {
        HandOverPart();
    }
}

void CountDraw(std::size_t corners) {
    const int triangles = static_cast<int>(corners / 3);
    ++stats->drawCalls;
    stats->triangles += triangles;
    if (handOver->every > 0 && (handOver->pending += triangles) >= handOver->every) HandOverPart();
}

}  // namespace

Handle::Handle(unsigned name, Deleter release) : id(name), context(Window::ContextId()), deleter(release) {}

Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(id, other.id);
    std::swap(context, other.context);
    std::swap(deleter, other.deleter);
    return *this;
}

Handle::~Handle() {
    if (*this) deleter(id);
}

Handle::operator bool() const {
    return id != 0 && context == Window::ContextId();
}

void Geometry::Upload(std::span<const std::byte> vertices, std::size_t stride, std::span<const std::uint32_t> indices,
                      std::initializer_list<Attribute> layout) {
    const GLenum usage = array ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!array) {
        array = Make<glGenVertexArrays, glDeleteVertexArrays>();
        vertexBuffer = Make<glGenBuffers, glDeleteBuffers>();
        indexBuffer = Make<glGenBuffers, glDeleteBuffers>();
    }
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    Counted().uploadedBytes += static_cast<std::int64_t>(vertices.size());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    // Half the memory for the indices of all but the largest meshes; the driver keeps them as long as the mesh.
    shortIndices = vertices.size() / stride <= kShortIndexLimit;
    if (shortIndices) {
        ScratchVector<std::uint16_t> shorter(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shorter.size() * sizeof(std::uint16_t)),
                     shorter.data(), usage);
        Counted().uploadedBytes += static_cast<std::int64_t>(shorter.size() * sizeof(std::uint16_t));
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
        Counted().uploadedBytes += static_cast<std::int64_t>(indices.size_bytes());
    }

    GLuint location = 0;
    for (const Attribute& attribute : layout) {
        const GLenum type = std::array<GLenum, 4>{GL_FLOAT, GL_UNSIGNED_BYTE, GL_UNSIGNED_SHORT,
                                                  GL_INT_2_10_10_10_REV}[static_cast<std::size_t>(attribute.type)];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    HandOverIfIdle();
    glBindVertexArray(array.Id());
    const std::size_t indexSize = shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    TimedDraw([&] {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount),
                       shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * indexSize));
    });
    CountDraw(indexCount);
}

void Geometry::Draw(std::span<const IndexRange> ranges) const {
    if (ranges.empty()) return;
    if (ranges.size() == 1) return Draw(ranges.front().first, ranges.front().count);
    const GLenum type = shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    const std::size_t indexSize = shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    const MultiDrawElements multi = MultiDrawOfContext();
    if (!multi) {
        for (const IndexRange& range : ranges) Draw(range.first, range.count);
        return;
    }
    HandOverIfIdle();
    glBindVertexArray(array.Id());
    ScratchVector<GLsizei> counts;
    ScratchVector<const void*> offsets;
    std::size_t corners = 0;
    for (const IndexRange& range : ranges) {
        counts.push_back(static_cast<GLsizei>(range.count));
        offsets.push_back(reinterpret_cast<const void*>(range.first * indexSize));
        corners += range.count;
    }
    TimedDraw([&] { multi(GL_TRIANGLES, counts.data(), type, offsets.data(), static_cast<GLsizei>(counts.size())); });
    CountDraw(corners);
}

void Texture::Upload(glm::ivec2 size, Format format, const void* bytes, Sampling sampling) {
    handle = Make<glGenTextures, glDeleteTextures>();
    extent = size;
    layout = format;
    Bind(kEditingUnit);

    const PixelLayout pixel = LayoutOf(format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, pixel.stored, size.x, size.y, 0, pixel.channels, pixel.type, bytes);
    if (bytes != nullptr) Counted().uploadedBytes += static_cast<std::int64_t>(size.x) * size.y * BytesPerTexel(format);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (format == Format::ShadowDepth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (!sampling.mipmaps) return;
    const int channels = format == Format::Rgba ? 4 : format == Format::Red ? 1 : 0;
    if (bytes == nullptr || channels == 0) return GenerateMipmaps();
    UploadLowerLevels(size, channels, static_cast<const std::uint8_t*>(bytes), pixel);
    FilterMipmaps();
}

void Texture::UploadPart(glm::ivec2 corner, glm::ivec2 size, const void* bytes) {
    const PixelLayout pixel = LayoutOf(layout);
    Bind(kEditingUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, pixel.channels, pixel.type, bytes);
    Counted().uploadedBytes += static_cast<std::int64_t>(size.x) * size.y * BytesPerTexel(layout);
}

void Texture::GenerateMipmaps() {
    Bind(kEditingUnit);
    glGenerateMipmap(GL_TEXTURE_2D);
    FilterMipmaps();
}

void Texture::FilterMipmaps() {
    const bool software = IsSoftware();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    if (!software) FilterAnisotropically();
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, handle.Id());
}

void Target::Prepare(glm::ivec2 size, Kind kind) {
    if (framebuffer && size == extent && kind == prepared) return;
    *this = Target();
    extent = size;
    prepared = kind;
    if (kind == Kind::Window) return;

    const bool shadow = kind == Kind::ShadowDepth;
    texture.Upload(size, shadow ? Format::ShadowDepth : Format::Rgba, nullptr);
    framebuffer = Make<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture.Id(), 0);
    if (kind == Kind::ColorAndDepth) {
        depth = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    }
}

void Target::Bind() const {
    if (held->screen == this) ShowHeld();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, extent.x, extent.y);
}

void Target::CopyTo(const Target& other) const {
    other.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBlitFramebuffer(0, 0, extent.x, extent.y, 0, 0, other.extent.x, other.extent.y, GL_COLOR_BUFFER_BIT,
                      extent == other.extent ? GL_NEAREST : GL_LINEAR);
}

void Target::ReadPixels(void* bytes) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, extent.x, extent.y);
    glReadPixels(0, 0, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
}

KeepTarget::KeepTarget() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
}

KeepTarget::~KeepTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Off);
    glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void SetDepth(Depth depth) {
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void SetCull(Cull cull) {
    Switch(GL_CULL_FACE, cull != Cull::Off);
    glFrontFace(GL_CW);
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void SetDepthBias(float slope, float units) {
    Switch(GL_POLYGON_OFFSET_FILL, slope != 0.0f || units != 0.0f);
    glPolygonOffset(slope, units);
}

void SetScissor(glm::ivec2 corner, glm::ivec2 size) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, std::max(size.x, 0), std::max(size.y, 0));
}

void ClearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
    SetDepth(Depth::TestAndWrite);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawFullScreen() {
    HandOverIfIdle();
    glBindVertexArray(0);
    TimedDraw([] { glDrawArrays(GL_TRIANGLES, 0, 3); });
    CountDraw(3);
}

void Finish() {
    Timed(Counted().waitedMs, [] { glFinish(); });
}

void Flush() {
    handOver->every > 0 ? HandOverPart() : glFlush();
}

void HoldUntilBound(const Target& screen, void (*show)()) {
    ShowHeld();
    *held = {&screen, show, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), Window::ContextId()};
    Flush();
}

bool ShowHeld(double seconds) {
    Held& frame = *held;
    if (frame.show == nullptr) return true;
    // A frame of a context that has gone is shown nowhere.
    if (frame.context != Window::ContextId()) {
        frame = {};
        return true;
    }
    if (std::isfinite(seconds)) {
        const auto nanoseconds = static_cast<GLuint64>(std::max(seconds, 0.0) * 1e9);
        GLenum waited = GL_TIMEOUT_EXPIRED;
        Timed(Counted().waitedMs, [&] { waited = glClientWaitSync(frame.drawn, 0, nanoseconds); });
        if (waited == GL_TIMEOUT_EXPIRED) return false;
    }
    glDeleteSync(frame.drawn);
    std::exchange(frame, {}).show();
    return true;
}

void LetDrawnPartsGo() {
    if (!IsSoftware()) return;
    const KeepTarget restored;
    Target empty;
    empty.Prepare({1, 1}, Target::Kind::Color);
    std::deque<GLsync> waiting;
    for (int part = 0; part < kPartsLetGo; ++part) {
        empty.Bind();
        Clear(Color{});
        waiting.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
        glFlush();
        if (waiting.size() < kPartsWaiting) continue;
        glClientWaitSync(waiting.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(waiting.front());
        waiting.pop_front();
    }
    for (const GLsync fence : waiting) glDeleteSync(fence);
    Finish();
}

void HandOverEvery(int triangles) {
    handOver->every = triangles;
    handOver->pending = 0;
}

std::string_view RendererName() {
    return Describe(GL_RENDERER);
}

bool DrawsToWindow() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    return framebuffer == 0;
}

bool IsSoftware() {
    const std::string_view renderer = Describe(GL_RENDERER);
    return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

Stats TakeStats() {
    return std::exchange(*stats, {});
}

Stats PeekStats() {
    return *stats;
}

void PutBackStats(const Stats& kept) {
    *stats = kept;
}

const Totals& RunningTotals() {
    return Counted();
}

void TimeDraws(bool on) {
    keeping->timeDraws = on;
    if (!on) return;
    Counted().slowestDrawMs = 0.0;
    Counted().slowestDraw.clear();
}

bool TimingDraws() {
    return keeping->timeDraws;
}

void NameDraws(std::string name) {
    keeping->drawing = std::move(name);
}

void CountLinked() {
    ++Counted().programsLinked;
}

}  // namespace kv::Gpu
