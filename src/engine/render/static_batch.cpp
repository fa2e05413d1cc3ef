/*
 * Sorts placed pieces by ground square and options into chunks, and turns each chunk into one
 * renderer. `Add` places a piece in the shared builder `piece`, and `Filling::Take` moves the
 * result into the chunk's near and far fillings, whose slots both follow the chunk's one list of
 * materials. `Prepare` joins the fillings and sorts their triangles into parts. `Build` prepares
 * what is not prepared yet, hands meshes and materials to the renderers and clears the chunks.
 */
#include "engine/render/static_batch.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <optional>

#include "engine/base/containers.h"
#include "engine/base/heap.h"
#include "engine/platform/window.h"
#include "engine/render/switched_on.h"

namespace kv {
namespace {

/// Parts of a chunk along each side: finer ones leave out more of what is not seen, for more runs to draw and test.
constexpr float kPartsAcross = 4.0f;
/// Vertices in each of a square's runs while it is being filled.
constexpr std::size_t kRunLength = 512;

// The last run is filled before another is opened: with 500 vertices in it, 600 more go in as 12,
// 512 and 76. Each run reserves its full length at once, so it does not move while it grows.
template <class Stored, class Convert>
void AppendInRuns(std::vector<std::vector<Stored>>& runs, const std::vector<Vertex>& vertices, Convert convert) {
    for (std::size_t done = 0; done < vertices.size();) {
        if (runs.empty() || runs.back().size() == kRunLength) runs.emplace_back().reserve(kRunLength);
        std::vector<Stored>& run = runs.back();
        const std::size_t taken = std::min(kRunLength - run.size(), vertices.size() - done);
        const auto from = vertices.begin() + static_cast<std::ptrdiff_t>(done);
        std::transform(from, from + static_cast<std::ptrdiff_t>(taken), std::back_inserter(run), convert);
        done += taken;
    }
}

}  // namespace

void StaticBatch::Add(const Mesh& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix,
                      const Options& options, Color tint, const Mesh* farForm) {
    // Leaves before the chunk is looked up, since `chunks[...]` would make one with nothing in it.
    if (mesh.vertices.empty()) return;
    const glm::ivec2 square = SquareOf(mesh, matrix);
    Chunk& chunk = chunks[{square.x, square.y, options}];
    chunk.square = square;
    assert(!chunk.prepared && "a batch takes no more pieces once prepared");
    assert((!farForm || farForm->slots.size() == mesh.slots.size()) && "a far form has the slots of its mesh");

    const bool drawsFar = options.farFrom < kInfinity;
    // One far form is enough to set this, but the far filling takes the chunk's pieces from the
    // first, as a later one may still bring a far form.
    chunk.hasFarForms = chunk.hasFarForms || (drawsFar && farForm);
    // Both forms of a piece go into the part that holds the middle of its near form.
    std::optional<glm::vec<2, std::uint8_t>> part;
    if (options.farByPart && drawsFar && side < kInfinity) {
        const Vec4 middle = matrix * Vec4(mesh.LocalBounds().Center(), 1.0f);
        // With a side of 40 m, square 2 starts at 80 m and its parts are 10 m wide: a middle at 95
        // m gives 1.5, so part 1. The clamp keeps rounding at a border from giving -1 or 4.
        const Vec2 within = (Vec2(middle.x, middle.z) - Vec2(square) * side) / (side / kPartsAcross);
        part = glm::clamp(glm::ivec2(glm::floor(within)), 0, static_cast<int>(kPartsAcross) - 1);
    }
    // The same placement and slots for the near form and then the far one.
    for (const bool far : {false, true}) {
        if (far && !drawsFar) break;
        const Mesh& form = far && farForm ? *farForm : mesh;
        piece.Push().Transform(matrix).Tint(tint);
        for (int slot = 0; slot < Count(mesh.slots); ++slot) {
            if (mesh.slots[static_cast<std::size_t>(slot)].empty()) continue;
            const MaterialPtr& material = MaterialForSlot(materials, slot);
            // Slots are numbered by the chunk's list, not the piece's: where the chunk has
            // materials A and B, a piece with B and C fills slots 1 and 2.
            if (!Contains(chunk.materials, material)) chunk.materials.push_back(material);
            const int into = IndexIf(chunk.materials, [&](const MaterialPtr& other) { return other == material; });
            piece.Slot(into).AppendSlot(form, slot);
        }
        piece.Pop();
        (far ? chunk.far : chunk.near).Take(piece.Data(), part ? &*part : nullptr, onlyDraws);
    }
}

void StaticBatch::Filling::Take(Mesh& placed, const glm::vec<2, std::uint8_t>* square, bool mayCompact) {
    // The piece's indices count from the square's vertices before it.
    const auto first = static_cast<std::uint32_t>(vertexCount);
    for (std::size_t slot = 0; slot < placed.slots.size(); ++slot) {
        std::vector<std::uint32_t>& from = placed.slots[slot];
        if (from.empty()) continue;
        if (slots.size() <= slot) slots.resize(slot + 1);
        std::vector<std::uint32_t>& into = slots[slot];
        for (const std::uint32_t index : from) into.push_back(first + index);
        if (square) {
            if (squares.size() <= slot) squares.resize(slot + 1);
            squares[slot].insert(squares[slot].end(), from.size() / 3, *square);
        }
        from.clear();
    }
    // One vertex that does not fit moves the whole filling to full vertices for good. Earlier runs
    // are expanded in their order, so the indices already taken still hold, and each is freed
    // right after, so that only one run at a time exists twice.
    if (compact && !(mayCompact && std::ranges::all_of(placed.vertices, FitsCompact))) {
        compact = false;
        for (std::vector<CompactVertex>& run : compactRuns) {
            runs.emplace_back().reserve(kRunLength);
            std::ranges::transform(run, std::back_inserter(runs.back()), Expanded);
            std::vector<CompactVertex>().swap(run);
        }
        compactRuns.clear();
    }
    compact ? AppendInRuns(compactRuns, placed.vertices, Compact)
            : AppendInRuns(runs, placed.vertices, [](const Vertex& vertex) { return vertex; });
    // Counted only after the indices were shifted by the old count: after a first piece of 24
    // vertices, index 0 of the second is stored as 24.
    vertexCount += placed.vertices.size();
    placed.vertices.clear();
}

std::shared_ptr<Mesh> StaticBatch::Filling::Join() {
    // A run is too small to go back to the system by itself when freed.
    HandingBack::Freed(runs.size() * kRunLength * sizeof(Vertex) +
                       compactRuns.size() * kRunLength * sizeof(CompactVertex));
    Mesh mesh;
    mesh.vertices.reserve(vertexCount);
    for (std::vector<CompactVertex>& run : compactRuns) {
        std::ranges::transform(run, std::back_inserter(mesh.vertices), Expanded);
        std::vector<CompactVertex>().swap(run);
    }
    for (std::vector<Vertex>& run : runs) {
        mesh.vertices.insert(mesh.vertices.end(), run.begin(), run.end());
        std::vector<Vertex>().swap(run);
    }
    for (std::vector<std::uint32_t>& indices : slots) indices.shrink_to_fit();
    mesh.slots = std::move(slots);
    *this = {};
    return std::make_shared<Mesh>(std::move(mesh));
}

glm::ivec2 StaticBatch::SquareOf(const Mesh& mesh, const Mat4& matrix) const {
    // Rounded down, not towards zero: with a side of 40 m, a middle at x = -5 gives -0.125 and so
    // square -1, where rounding towards zero would make square 0 twice as wide. Height plays no
    // part.
    const Vec4 cell = matrix * Vec4(mesh.LocalBounds().Center(), 1.0f) / side;
    return {FloorToInt(cell.x), FloorToInt(cell.z)};
}

void StaticBatch::Prepare(Chunk& chunk, const Options& options) const {
    if (chunk.prepared) return;
    // The squares are moved out first, because `Join` leaves the filling empty.
    PieceSquares nearParts{Vec2(chunk.square) * side, std::move(chunk.near.squares)};
    PieceSquares farParts{nearParts.origin, std::move(chunk.far.squares)};
    chunk.prepared = chunk.near.Join();
    // Without a single far form the far filling is empty or repeats the near one, so it is dropped
    // unjoined.
    if (chunk.hasFarForms) chunk.farPrepared = chunk.far.Join();
    chunk.far = {};
    if (side >= kInfinity) return;
    const bool byPiece = options.farByPart && chunk.farPrepared;
    const float partSide = side / kPartsAcross;
    byPiece ? SortIntoParts(*chunk.prepared, partSide, nearParts) : SortIntoParts(*chunk.prepared, partSide);
    if (chunk.farPrepared) {
        byPiece ? SortIntoParts(*chunk.farPrepared, partSide, farParts) : SortIntoParts(*chunk.farPrepared, partSide);
    }
}

void StaticBatch::Prepare() {
    const BigBlocksFromSystem joinedAndSorted;
    for (auto& [key, chunk] : chunks) Prepare(chunk, std::get<Options>(key));
}

std::vector<MeshRenderer*> StaticBatch::Build(Object& parent, bool drawOnly) {
    const BigBlocksFromSystem joinedAndSorted;
    // With a graphics card to send them to, chunks that only draw go there one by one as they are made, each letting
    // go of its copy in memory before the next is joined, rather than all being held until they are first drawn.
    const bool sendEach = drawOnly && Window::Current() != nullptr;
    std::vector<MeshRenderer*> renderers;
    for (auto& [key, chunk] : chunks) {
        const auto& options = std::get<Options>(key);
        Prepare(chunk, options);
        const std::shared_ptr<Mesh> mesh = std::move(chunk.prepared);
        const std::shared_ptr<Mesh> far = std::move(chunk.farPrepared);
        // Marked before being sent, so that the vertices can go once they are on the graphics
        // card.
        if (drawOnly) mesh->DrawOnly();
        if (drawOnly && far) far->DrawOnly();
        if (sendEach) mesh->Send();
        if (sendEach && far) far->Send();
        auto& renderer = parent.AddChild("Chunk").Add<MeshRenderer>(mesh, std::move(chunk.materials));
        renderer.castsShadows = options.castsShadows;
        renderer.receivesShadows = options.receivesShadows;
        renderer.minDrawDistance = options.minDrawDistance;
        renderer.drawDistance = options.drawDistance;
        renderer.farMesh = far;
        renderer.farFrom = far ? options.farFrom : kInfinity;
        renderer.farByPart = far && options.farByPart && side < kInfinity;
        renderers.push_back(&renderer);
    }
    chunks.clear();
    return renderers;
}

std::vector<MeshRenderer*> StaticBatch::Combine(Object& root, Object& into, float chunkSize) {
    StaticBatch batch(chunkSize);
    // The chunks become children of `into`, so each piece goes from its own space to the world's,
    // and from there into that of `into`.
    const Mat4 toLocal = glm::inverse(into.WorldMatrix());
    for (MeshRenderer* renderer : SwitchedOn<MeshRenderer>(root)) {
        if (!renderer->mesh) continue;
        batch.Add(
            *renderer->mesh, renderer->materials, toLocal * renderer->Owner().WorldMatrix(),
            {renderer->castsShadows, renderer->receivesShadows, renderer->minDrawDistance, renderer->drawDistance});
        // Disabled so that it is not drawn along with its chunk. `SwitchedOn` has already made its
        // list, so this does not disturb the loop. A renderer without a mesh stays as it was.
        renderer->SetEnabled(false);
    }
    return batch.Build(into);
}

Mat4 TransformMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    // The move is written in last, so it is neither scaled nor turned: with a scale of 2, no turn
    // and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    Mat4 matrix = glm::scale(glm::mat4_cast(rotation), scale);
    matrix[3] = Vec4(position, 1.0f);
    return matrix;
}

}  // namespace kv
