// Draws the cars into a PNG, for whoever edits assets/cars.

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "content/cars/car_measures.h"
#include "content/cars/car_meshes.h"
#include "content/cars/car_picture.h"
#include "data/car_catalogue.h"
#include "engine/application.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/object.h"

namespace kv {
namespace {

/// From the car to the camera. The view "tile" is the one of the menus.
const std::map<std::string, Vec3> kViews{
    {"front", {-0.62f, 0.22f, 0.8f}}, {"rear", {0.55f, 0.26f, -0.85f}}, {"side", {-1.0f, 0.04f, 0.0f}},
    {"face", {0.0f, 0.12f, 1.0f}},    {"chase", {0.0f, 0.3f, -1.0f}},   {"top", {-0.6f, 1.0f, 0.25f}},
};

// What the command line asks for. The values set here stand when an option is left out, and an
// empty list of models means the whole catalogue.
struct Request {
    std::string file;
    std::vector<std::string> models;
    std::vector<std::string> views{"front"};
    std::vector<int> variants{0};
    int columns = 7;
    int width = 400;
    bool studio = false;
};

// Fills the scene and aims the camera for one cell. The view "tile" leaves at once with the
// staging of the menus, so the studio flag has no effect on it.
void Stage(const CarLook& look, const std::string& viewName, bool studio, Object& root, PictureView& view) {
    if (viewName == "tile") return StageCarPicture(look, root, view);
    const Vec3 size = MeasuresOf(look.model).size;
    // AddDisplayCar does more than serve the measurement: this call is what puts the car into the
    // scene.
    view.target = {0.0f, size.y * 0.42f, BoundsOfMeshes(AddDisplayCar(root, look)).Center().z};
    // The distance grows with the car: one 4 long and 1.5 high is seen from 0.8 + 4.6 + 1.5 = 6.9.
    // Only the direction of a view counts, as it is normalised.
    view.eye = view.target + glm::normalize(kViews.at(viewName)) * (0.8f + size.z * 1.15f + size.y);
    view.fieldOfView = 23.0f;
    view.shadowDistance = 14.0f;
    // Replaces the whole environment, so it has to come before the sun is turned, or that
    // direction would be lost.
    if (studio) view.environment = Environment::Studio();
    // The light runs away from the camera along z, so that the end of the car in view is the lit
    // one.
    view.environment.sunDirection = {0.5f, -0.75f, view.eye.z < 0.0f ? 0.4f : -0.4f};
    MeshBuilder ground;
    ground.Tint(Color::Hex(0x74777C)).Plane({}, {80.0f, 80.0f});
    root.AddChild("Ground").Add<MeshRenderer>(ground.Build()).castsShadows = false;
}

// Cells come out by model, then variant, then view, so with as many columns as views each row
// shows one car in one variant. A name that matches no model is passed over; only a request that
// yields no cell at all throws.
std::vector<Bitmap> DrawCells(const Request& request) {
    std::vector<Bitmap> cells;
    for (const CarModel& entry : CarCatalogue::All()) {
        if (!request.models.empty() &&
            std::count(request.models.begin(), request.models.end(), EnumName(entry.model)) == 0)
            continue;
        CarLook look = CarLook::Stock(entry.model);
        for (const int variant : request.variants) {
            // Overwrites every styling group, so nothing of the previous variant stays in the
            // reused look.
            look.variants.fill(variant);
            for (const std::string& name : request.views) {
                cells.push_back(Picture::Render(
                    request.width, request.width * kCarPictureHeight / kCarPictureWidth,
                    [&](Object& root, PictureView& view) { Stage(look, name, request.studio, root, view); }));
            }
        }
    }
    if (cells.empty()) throw std::runtime_error("no such model");
    return cells;
}

// Needs at least one cell, cells of equal size and a positive column count. Ten cells in 7 columns
// make (10 + 6) / 7 = 2 rows, and cell 9 lands in column 2 of row 1. Three cells make a sheet only
// 3 wide.
Bitmap Sheet(const std::vector<Bitmap>& cells, int columns) {
    const int count = static_cast<int>(cells.size());
    const int width = cells[0].width;
    const int height = cells[0].height;
    Bitmap sheet(std::min(columns, count) * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y)
            std::copy_n(&cells[i].At(0, y), width, &sheet.At(i % columns * width, i / columns * height + y));
    }
    return sheet;
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    kv::Request request;
    CLI::App options("Draws a contact sheet of the cars.");
    options.add_option("file", request.file, "The PNG to write")->required();
    options.add_option("-m,--models", request.models, "Which cars; all by default");
    // Lets through only names that Stage can look up, since kViews.at throws on others.
    options.add_option("-v,--views", request.views)->check(CLI::IsMember(kv::kViews) | CLI::IsMember({"tile"}));
    options.add_option("-k,--variants", request.variants, "Each is fitted in all five styling groups");
    options.add_option("-c,--columns", request.columns)->check(CLI::PositiveNumber);
    options.add_option("-w,--width", request.width, "Of one picture, in pixels")->check(CLI::Range(64, 4096));
    options.add_flag("--studio", request.studio, "Showroom light");
    CLI11_PARSE(options, argc, argv);

    try {
        // A named object, so that the application lives until the sheet has been saved.
        const kv::Application application({});
        kv::Sheet(kv::DrawCells(request), request.columns).SavePng(request.file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gallery: {}\n", error.what());
        return 1;
    }
}
