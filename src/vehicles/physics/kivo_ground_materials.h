#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/curve.h"
#include "engine/physics/physics_material.h"

namespace kv {

class AudioClip;
class Object;
class RecordIo;

/// How tyres behave on each kind of ground.
struct Kivo_GroundMaterials {
    struct GroundMaterialFrictions {
        const PhysicsMaterial* groundMaterial = nullptr;
        float forwardStiffness = 1.0f;
        float sidewaysStiffness = 1.0f;
        float slip = 0.25f;                            ///< Above it the wheel skids.
        float damp = 1.0f;                             ///< The wheel's damping rate.
        float volume = 1.0f;                           ///< Of the skid.
        std::function<void(Object&)> groundParticles;  ///< Nothing in the game reads it.
        std::shared_ptr<const AudioClip> groundSound;  ///< Set by the content.
        kv::Color skidmark;                            ///< The colour of the marks.
        bool hasSkid = true;
        Gradient Color;  ///< Of the smoke.

        void Fields(RecordIo& io);
    };

    /// A terrain whose ground depends on the texture that is painted on it.
    struct TerrainFrictions {
        struct SplatmapIndex {
            int index = 0;  ///< Into `frictions`.
            const PhysicsMaterial* groundMaterial = nullptr;

            void Fields(RecordIo& io);
        };

        const PhysicsMaterial* groundMaterial = nullptr;
        std::vector<SplatmapIndex> splatmapIndexes;  ///< One for each texture.

        void Fields(RecordIo& io);
    };

    std::vector<GroundMaterialFrictions> frictions;  ///< Never empty. The first stands in for unknown ground.
    std::vector<TerrainFrictions> terrainFrictions;

    static Kivo_GroundMaterials& Instance();

    void Fields(RecordIo& io);
};

}  // namespace kv
