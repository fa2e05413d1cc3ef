#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"

namespace kv {

/// The camera and light of a picture. A `Sky` or `Light` among the pictured objects takes precedence.
struct PictureView : Lens {
    Vec3 eye{4.0f, 2.0f, 6.0f};
    Vec3 target;
    Environment environment;
    bool transparent = false;      ///< No sky behind the objects.
    float shadowDistance = 60.0f;  ///< m from the eye; 0 for no shadows.
    float aspect = 1.0f;           ///< Of the picture being made; set beforehand.

    /// Looks at the box from `direction` (target to eye), from just far enough to see all of it.
    void Frame(const Bounds& bounds, Vec3 direction, float margin = 1.05f);
};

/// Antialiased pictures of object trees, made without disturbing the scene.
///
///     Picture::Render(1280, 720, [](Object& root, PictureView& view) {
///         BuildCar(root);
///         view.fieldOfView = 30;
///         view.Frame(BoundsOfMeshes(root), {1, 0.4f, 1.3f});
///     }).SavePng("car.png");
namespace Picture {

/// Builds what is to be seen under `root`, and sets the view. The tree is never active, so none of its components
/// wake; whatever in it is switched on is drawn, and then it is destroyed.
using Stage = std::function<void(Object& root, PictureView& view)>;
/// For a stage that is slow to work out: works out beforehand whatever touches no object, no graphics and not the
/// game's luck, and gives the stage that builds from it. A picture made in steps has it done on a thread of its own
/// while the frames go on.
using Preparation = std::function<Stage()>;

/// A texture for a tile, made once for each key. Nothing is built until it is first drawn, and then only a few
/// pictures a frame; until then it shows nothing.
std::shared_ptr<Texture> Cached(const std::string& key, int width, int height, Stage stage);
/// The same, for as long as the caller keeps it.
std::shared_ptr<Texture> Deferred(int width, int height, Stage stage);
/// Like `Cached`, for a picture that is slow to make: later runs find it in the data folder, in a file named after
/// the key. `recipe` gives a text that changes whenever the picture should. A frame that wants it makes it in steps,
/// one a frame, so that none is long; it shows nothing until it is done.
std::shared_ptr<Texture> Stored(const std::string& key, int width, int height, std::function<std::string()> recipe,
                                Preparation prepare);
std::shared_ptr<Texture> Stored(const std::string& key, int width, int height, std::function<std::string()> recipe,
                                Stage stage);
/// Which pictures `LetUnusedGo` frees.
enum class Unused {
    heldByCacheAlone,
    orNotDrawn,  ///< Also those that were not drawn since the last call of this kind.
};
/// Frees each picture made for a key that only the cache holds, or that was not drawn since the last call, until it is
/// next drawn: a screen that is closed or scrolled past keeps its pictures only in name. Then it is made again at
/// once: a stored one from its file, any other from its pixels, which are kept packed meanwhile. A stored one whose
/// file is still being written waits for it. Stops once `budget` seconds are spent, for the next call to go on.
void LetUnusedGo(double budget = kInfinity, Unused unused = Unused::orNotDrawn);
/// Frees the targets kept for drawing pictures, until the next picture is drawn.
void LetTargetsGo();
/// The same, unless a picture was drawn since the last call. Tells whether they went.
bool LetIdleTargetsGo();
/// Makes one of the above now, unless it is made already.
void Complete(Texture& picture);
/// Makes one of the above a short step further, unless it is made already: with one step a frame, no frame is long.
/// Tells whether it is made.
bool Step(Texture& picture);

/// At once. Like the one below it needs an `Application`, and makes a context when there is none.
Bitmap Render(int width, int height, const Stage& stage);
/// Of a tree that exists already.
Bitmap Render(int width, int height, Object& root, const PictureView& view);

}  // namespace Picture
}  // namespace kv
