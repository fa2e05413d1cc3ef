#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

namespace kv::physics {

/// Makes the contacts of a convex shape with a mesh of triangles as Bullet's own convex-concave algorithm does, point
/// for point, but passes over each triangle that the shape clearly lies beyond before it is tested: the mesh's
/// triangles under a car's body are most often a hand's breadth below it, and each test walks the whole hull.
class ConvexOnMeshCreate final : public btCollisionAlgorithmCreateFunc {
public:
    /// `pooledSize` is the size of the blocks of the dispatcher's pool of algorithms.
    explicit ConvexOnMeshCreate(int pooledSize) : pooledSize(pooledSize) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* convex,
                                                   const btCollisionObjectWrapper* mesh) override;

private:
    int pooledSize;
};

}  // namespace kv::physics
