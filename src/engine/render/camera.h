#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kv {

class Texture;

/// How a view is projected.
struct Lens {
    float fieldOfView = 60.0f;  ///< Degrees, from the bottom to the top.
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< m from the middle to the top.
    float nearClip = 0.3f;          ///< m.
    float farClip = 1000.0f;        ///< m.
    Vec2 lensShift;  ///< Slides the picture right and up by these fractions of the screen, without turning the view.

    /// Half the width and height of what is seen at that distance (m); never zero.
    Vec2 HalfExtent(float distance, float aspect) const;
    /// From the viewer's space (+z ahead) to clip space.
    Mat4 Projection(float aspect) const;
};

/// Draws the scene from its object, looking along its forward axis.
class Camera : public Component, public Lens {
public:
    enum class Background {
        Sky,
        Color,
        Keep,  ///< Draws over what the cameras before it drew.
    };

    /// Cameras draw from low to high. One that is hidden entirely by a later one is skipped.
    int depth = 0;
    std::uint32_t layerMask = ~0u;  ///< Bit n shows layer n.
    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    std::shared_ptr<Texture> targetTexture;  ///< A `Texture::RenderTarget`; null for the screen.

    bool antialiasing = false;  ///< Also on while `Graphics::Options` asks for it.
    float radialBlur = 0.0f;    ///< Length of the streaks as a fraction of the distance from the middle; 0.05 is fast.
    bool depthTexture = false;  ///< With soft particles on, smoke melts more gently into the ground.

    /// The running camera tagged "MainCamera", or else the last one to draw on the screen; null without any.
    static Camera* Main();
    /// Those that are running.
    static const std::vector<Camera*>& All();

    /// Of its target: width over height.
    float Aspect() const;
    /// x and y in pixels from the bottom left; z in metres ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// The same with x and y in 0..1.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 TargetSize() const;
};

}  // namespace kv
