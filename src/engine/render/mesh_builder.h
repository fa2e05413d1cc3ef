#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace kv {

enum class Normals { Flat, Smooth };

/// Makes a mesh from shapes. Each takes the current transform, colour and slot. A mirroring transform keeps faces
/// pointing outwards. Round shapes stand on the y axis.
///
///     MeshBuilder kit;
///     kit.Tint(kBark).Cylinder({0, 0, 0}, 0.2f, 2.0f, 6, Normals::Flat);
///     kit.Push().Translate({0, 1.5f, 0}).Tint(kNeedles).Cone({}, 1.6f, 5.0f, 7).Pop();
///     MeshPtr pine = kit.Build();
class MeshBuilder {
public:
    /// Points across a lofted surface.
    using Section = std::vector<Vec3>;

    struct LoftOptions {
        bool closed = true;         ///< Each section is a ring.
        bool caps = true;           ///< Of closed lofts: fills the first and last ring, fanning from its middle.
        float creaseAngle = 40.0f;  ///< Degrees; sharper edges stay sharp. 0 is flat, 180 all smooth.
        /// The slot of the face after a section and a point; negative leaves a hole. Empty: the current slot.
        std::function<int(int section, int point)> slotOf;
    };

    // State

    /// The vertex colour of what follows.
    MeshBuilder& Tint(Color color);
    MeshBuilder& Slot(int slot);
    /// Saves transform, colour and slot until the matching `Pop`.
    MeshBuilder& Push();
    MeshBuilder& Pop();
    MeshBuilder& Translate(Vec3 offset);
    MeshBuilder& Rotate(Quat rotation);
    MeshBuilder& Scale(Vec3 scale);
    MeshBuilder& Transform(const Mat4& matrix);
    /// Runs `shapes` twice: as it is, and mirrored in x.
    MeshBuilder& MirroredX(const std::function<void()>& shapes);

    // Faces. Corners go clockwise as seen from the front.

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Texture coordinates run (0, 0), (0, 1), (1, 1), (1, 0): bottom left, top left, top right, bottom right.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// Flat, convex or not.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners);
    /// Facing up; `size` is x by z.
    MeshBuilder& Plane(Vec3 center, Vec2 size);
    /// Facing up.
    MeshBuilder& Disc(Vec3 center, float radius, int sides = 16);

    /// For hand-made surfaces. The vertex is transformed, and its colour multiplied by the current one.
    std::uint32_t AddVertex(const Vertex& vertex);
    MeshBuilder& AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // Solids

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// `steps` faces go round each half of an edge: 1 costs 108 triangles, 2 costs 300.
    MeshBuilder& RoundedBox(Vec3 center, Vec3 size, float radius, int steps = 1);
    /// A box from one point to another; `size` is its width and height.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 size);
    MeshBuilder& Cylinder(Vec3 base, float radius, float height, int sides = 12, Normals normals = Normals::Smooth);
    MeshBuilder& Cone(Vec3 base, float radius, float height, int sides = 12, Normals normals = Normals::Flat);
    /// A capped cylinder from one point to another, which may taper.
    MeshBuilder& Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8,
                      Normals normals = Normals::Smooth);
    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12, Normals normals = Normals::Smooth);
    /// A faceted, lumpy ball for rocks and tree crowns: 20 triangles, times 4 for each subdivision.
    MeshBuilder& Blob(Vec3 center, Vec3 radii, float roughness, std::uint64_t seed, int subdivisions = 0);

    /// Turns (radius, y) points about the y axis. A profile that rises faces outwards. Smooth keeps sharp corners.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 16, Normals normals = Normals::Smooth);
    /// Stretches an (x, y) outline, convex or not and in either direction, from one z to another, with caps.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, Normals normals = Normals::Flat);
    /// Skins sections of equal point count. When the sections advance along +z, the surface faces up where
    /// their points run towards +x: rings go clockwise as seen from behind.
    MeshBuilder& Loft(const std::vector<Section>& sections, const LoftOptions& options);
    MeshBuilder& Loft(const std::vector<Section>& sections);

    /// Adds a finished mesh; its slot 0 goes to the current slot, its slot 1 to the next, and so on.
    MeshBuilder& Append(const Mesh& other);

    /// Adds one slot of a finished mesh to the current slot, with only the vertices that it uses.
    MeshBuilder& AppendSlot(const Mesh& other, int slot);

    // The result

    /// What has been made so far, for bending or recolouring its vertices.
    Mesh& Data() { return mesh; }
    /// Hands the mesh over and starts an empty one.
    std::shared_ptr<Mesh> Build();

private:
    struct State {
        Mat4 matrix{1.0f};
        glm::mat3 normalMatrix{1.0f};
        bool mirrored = false;
        Color tint;
        int slot = 0;
    };

    std::vector<std::uint32_t>& Indices();
    void Cap(const Section& ring, bool reversed);

    Mesh mesh;
    State state;
    std::vector<State> saved;
};

}  // namespace kv
