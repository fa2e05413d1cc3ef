#include "content/cars/car_meshes.h"

#include <array>
#include <map>
#include <memory>

#include "content/cars/coachwork/fittings.h"
#include "content/cars/coachwork/panel_mesh.h"
#include "content/cars/coachwork/wheel.h"
#include "engine/base/app_local.h"
#include "engine/storage/assets.h"

namespace kv::CarMeshes {
namespace {

using Enums::AwalibleVehicles;
using Enums::StylingPart;

constexpr std::string_view kStylingAsset = "cars/styling.json";
constexpr std::size_t kRight = 0;
constexpr std::size_t kLeft = 1;

/// What can be bought for any model.
struct Styling {
    struct Kit {
        std::string name;  ///< A term.
        CarFittings fittings;
        KV_FIELDS(name, fittings)
    };

    std::string stockName;
    std::array<std::vector<Kit>, 4> kits;  ///< By `StylingPart`.
    std::map<std::string, coachwork::RimStyle> rims;
    /// The rims on sale. The last is only for the model whose stock rims are one of the others.
    std::vector<std::string> rimsOnSale;

    void Fields(RecordIo& io) {
        io("stockName", stockName);
        for (std::size_t group = 0; group < kits.size(); ++group)
            io(EnumName(static_cast<StylingPart>(group)), kits[group]);
        io("rims", rims);
        io("rimsOnSale", rimsOnSale);
    }
};

struct Workshop {
    /// A wheel and its mirror image, made together; each lives as long as either is in use.
    using WheelPair = std::array<MeshPtr, 2>;
    /// The meshes are shared while some car or picture uses them, and then let go: a menu that pictures every model
    /// once would otherwise keep all of them, here and on the graphics card, for the rest of the run.
    struct Model {
        std::weak_ptr<const Mesh> body;
        std::map<std::pair<StylingPart, int>, std::weak_ptr<const Mesh>> variants;
        std::map<int, std::weak_ptr<WheelPair>> wheels;
    };

    const Styling styling = Assets::Load<Styling>(kStylingAsset);
    std::map<AwalibleVehicles, Model> models;
    /// Only of the model last worked on: it is as large as the meshes, and quick to make again.
    std::unique_ptr<coachwork::Bodywork> bodywork;
    AwalibleVehicles bodyworkModel{};
};

AppLocal<Workshop> workshop;

const coachwork::Bodywork& BodyworkOf(AwalibleVehicles model) {
    auto& bodywork = workshop->bodywork;
    if (!bodywork || workshop->bodyworkModel != model) {
        bodywork = std::make_unique<coachwork::Bodywork>(DesignOf(model));
        workshop->bodyworkModel = model;
    }
    return *bodywork;
}

/// From the right half, with heights above the ground.
MeshPtr Complete(coachwork::Panel half, AwalibleVehicles model) {
    half.Move({0.0f, -DesignOf(model).wheel.radius, 0.0f});
    half.AddMirrorImage();
    return coachwork::ToMesh(half);
}

bool IsBought(StylingPart group, int variant) {
    return variant > 0 && variant < VariantCount(group);
}

const Styling::Kit& KitOf(StylingPart group, int variant) {
    return workshop->styling.kits.at(static_cast<std::size_t>(group))[variant - 1];
}

const CarFittings& FittingsOf(AwalibleVehicles model, StylingPart group, int variant) {
    if (IsBought(group, variant)) return KitOf(group, variant).fittings;
    const CarDesign::Stock& stock = DesignOf(model).stock;
    return *std::array{&stock.body, &stock.roof, &stock.hood, &stock.spoiler}.at(static_cast<std::size_t>(group));
}

const coachwork::RimStyle& RimOf(AwalibleVehicles model, int variant) {
    const Styling& styling = workshop->styling;
    std::string name = DesignOf(model).wheel.style;
    if (IsBought(StylingPart::Wheels, variant)) {
        const std::string& offered = styling.rimsOnSale[variant - 1];
        name = offered == name ? styling.rimsOnSale.back() : offered;
    }
    const auto found = styling.rims.find(name);
    if (found == styling.rims.end()) throw AssetError(kStylingAsset, "there is no rim named " + name);
    return found->second;
}

}  // namespace

MeshPtr Body(AwalibleVehicles model) {
    std::weak_ptr<const Mesh>& kept = workshop->models[model].body;
    if (MeshPtr mesh = kept.lock()) return mesh;
    const coachwork::Bodywork& bodywork = BodyworkOf(model);
    coachwork::Panel half = bodywork.skin;
    half.Append(bodywork.cabinSkin);
    half.Append(bodywork.details);
    MeshPtr mesh = Complete(std::move(half), model);
    kept = mesh;
    return mesh;
}

int VariantCount(StylingPart group) {
    const Styling& styling = workshop->styling;
    if (group == StylingPart::Wheels) return static_cast<int>(styling.rimsOnSale.size());
    return 1 + static_cast<int>(styling.kits[static_cast<std::size_t>(group)].size());
}

const std::string& VariantName(AwalibleVehicles model, StylingPart group, int variant) {
    if (!IsBought(group, variant)) return workshop->styling.stockName;
    return group == StylingPart::Wheels ? RimOf(model, variant).name : KitOf(group, variant).name;
}

MeshPtr Variant(AwalibleVehicles model, StylingPart group, int variant) {
    std::weak_ptr<const Mesh>& kept = workshop->models[model].variants[{group, variant}];
    if (MeshPtr mesh = kept.lock()) return mesh;
    MeshPtr mesh = Complete(coachwork::BoltOn(FittingsOf(model, group, variant), BodyworkOf(model)), model);
    kept = mesh;
    return mesh;
}

MeshPtr Wheel(AwalibleVehicles model, int variant, Side side) {
    std::weak_ptr<Workshop::WheelPair>& kept = workshop->models[model].wheels[variant];
    std::shared_ptr<Workshop::WheelPair> pair = kept.lock();
    if (!pair) {
        coachwork::Panel wheel = coachwork::MakeWheel(DesignOf(model).wheel, RimOf(model, variant));
        pair = std::make_shared<Workshop::WheelPair>();
        (*pair)[kRight] = coachwork::ToMesh(wheel);
        wheel.Mirror();
        (*pair)[kLeft] = coachwork::ToMesh(wheel);
        kept = pair;
    }
    const MeshPtr& mesh = (*pair)[side == Side::Right ? kRight : kLeft];
    return MeshPtr(pair, mesh.get());
}

}  // namespace kv::CarMeshes
