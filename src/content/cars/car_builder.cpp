/*
 * Assembles a complete car under an empty object: body, styling parts, wheels, physics, cameras,
 * autopilot input and lights. BuildCar makes a CarBuilder for one call of Build, whose steps share
 * the measures and materials worked out in the constructor. The hubs come before the wheels and
 * the chassis that use them, and the controller from RigChassis before the input and lights that
 * need it. Meshes are passed on as functions that make them, so those functions must not depend on
 * the builder.
 */
#include "content/cars/car_builder.h"

#include "content/cars/car_materials.h"
#include "content/cars/car_measures.h"
#include "content/cars/chassis.h"
#include "content/cars/contact_shadow.h"
#include "content/cars/deferred_mesh.h"
#include "core/game_manager.h"
#include "data/car_catalogue.h"
#include "engine/base/containers.h"
#include "engine/render/flare.h"
#include "vehicles/ai/tavri_car_controll_input_kivo.h"
#include "vehicles/car_markers.h"
#include "vehicles/lights/light_system.h"
#include "vehicles/physics/kivo_camera_mounts.h"
#include "vehicles/physics/kivo_car_controller_v3.h"
#include "vehicles/styling/painter.h"
#include "vehicles/styling/styling_parts.h"
#include "vehicles/vehicle_manager.h"
#include "vehicles/vehicle_settings.h"
#include "world/cameras/hood_cam.h"

namespace kv {
namespace {

using Enums::StylingPart;

constexpr Color kHeadFlare = Color::Hex(0xDCE9FF);
constexpr Color kTailFlare = Color::Hex(0xFF2414);
constexpr float kHeadFlareBrightness = 0.1f;
constexpr float kFlareSize = 1.5f;  ///< m.
constexpr float kUnlitLens = 0.4f;  ///< Dimmer than on a car in a picture, so that braking shows by day.
constexpr int kPriceStep = 100;

/// Each kind of body has the engine of the same name.
EngineVoice VoiceOf(CarBodyKind body) {
    // The two enums have to keep the same names, since value() has nothing to give for a body
    // without a matching voice.
    return ParseEnum<EngineVoice>(EnumName(body)).value();
}

/// The painter's two where there is a hub, and the model's stock paint elsewhere.
std::vector<MaterialPtr> MaterialsFor(const VehicleSettings& settings) {
    const Painter* painter = GameManager::Access ? GameManager::Access->painter.Get() : nullptr;
    return painter ? CarMaterials(painter->BasicMaterial, painter->WheelsMaterial)
                   : CarMaterials(PaintMaterial(settings.stockCarColor), PaintMaterial(settings.stockWheelsColor));
}

/// The first variant is free, and the others climb through the part's range.
void PriceVariants(VehicleUtility::Details& part) {
    // Spreads the prices evenly over variants 1 to last and rounds them to hundreds. Five variants
    // in a range of 1000 to 2000 cost nothing, 1000, 1300, 1700 and 2000. An empty list gives -1
    // here, and the loop does not run.
    const int last = Count(part.AwalibleDetails) - 1;
    for (int i = 1; i <= last; ++i) {
        const float share = InverseLerp(1.0f, static_cast<float>(last), static_cast<float>(i));
        const float price = Lerp(part.priceRange.x, part.priceRange.y, share);
        part.AwalibleDetails[i].price = RoundToInt(price / kPriceStep) * kPriceStep;
    }
}

class CarBuilder {
public:
    CarBuilder(Object& object, VehicleSettings& modelSettings)
        : car(object),
          settings(modelSettings),
          model(settings.CarName),
          measures(MeasuresOf(model)),
          materials(MaterialsFor(settings)) {}

    void Build() {
        Object& body = AddBody();
        const std::array<Object*, 4> hubs = AddHubs();
        AddWheels(hubs);
        Kivo_CarControllerV3& controller = RigChassis(car, PlanOf(body, hubs));
        // Searches under the body only. The wheels hang from the hubs, which are children of the
        // car, so they are not among the deformable panels.
        const std::vector<MeshRenderer*> panels = body.FindAllInChildren<MeshRenderer>();
        controller.deformableMeshFilters.assign(panels.begin(), panels.end());
        AddCameraMounts();
        TavriCarControllInputKivo::AddTo(controller);

        auto& manager = car.Add<VehicleManager>();
        // The manager keeps a pointer to the settings, so they have to outlive the car.
        manager.vehicleSettings = &settings;
        manager.CarName = model;
        manager.lightSystem = AddLights(controller);
        manager.BodyColor.currentColor = settings.stockCarColor;
        manager.WheelsColor.currentColor = settings.stockWheelsColor;
        manager.SetupTrackCar();
        // Goes last, when each part has gathered its variants.
        for (const StylingPart part : EnumValues<StylingPart>()) PriceVariants(manager.Styling(part));
    }

private:
    // Gives the object a mesh to be made by the function, and marks which material slot its paint
    // goes into. Callers capture the model by value, because the builder is a temporary that is
    // gone once BuildCar returns.
    void AddMesh(Object& object, CarSlot painted, std::function<MeshPtr()> make) const {
        auto& renderer = object.Add<DeferredMesh>(std::move(make), materials);
        renderer.coarseShadow = true;
        // Seen from that far in a race, a cell is about a pixel across.
        constexpr float kFarFrom = 30.0f;  // m
        constexpr float kFarCell = 0.06f;  // m
        renderer.farFrom = kFarFrom;
        renderer.farCell = kFarCell;
        auto& marker = object.Add<DetailToPaint>();
        marker.id = IndexOf(painted);
        marker.originalMaterials = materials;
    }

    /// The part's object stands where the garage camera should look, and its variants at the car's origin.
    template <class Part, class Filler>
    void AddPart(Object& parent, StylingPart part, Filler fillVariant) const {
        const Vec3 centre = measures.stylingCentres[static_cast<std::size_t>(part)];
        Object& holder = parent.AddChild(std::string(EnumName(part)), centre);
        Part& group = holder.Add<Part>();
        for (int id = 0; id < CarMeshes::VariantCount(part); ++id) {
            // Cancels the holder's offset: with a centre 1 m up, the variant sits 1 m down from
            // the holder and so at the parent's origin, where the meshes are modelled.
            Object& variant = holder.AddChild("Variant", -centre);
            // Only the first variant shows at the start.
            variant.SetActive(id == 0);
            fillVariant(variant, id);
            // Added in the order of the ids, so an id is also the index into the list, and
            // PriceVariants finds the free variant at 0.
            group.AwalibleDetails.emplace_back(variant, id, part);
        }
    }

    template <class Part>
    void AddBodyPart(Object& body, StylingPart part) const {
        AddPart<Part>(body, part, [this, part](Object& variant, int id) {
            AddMesh(variant, CarSlot::Paint, [name = model, part, id] { return CarMeshes::Variant(name, part, id); });
        });
    }

    Object& AddBody() const {
        Object& body = car.AddChild("Chassis");
        body.Add<Kivo_Chassis>();
        AddMesh(body, CarSlot::Paint, [name = model] { return CarMeshes::Body(name); });
        AddBodyPart<Bodies>(body, StylingPart::Body);
        AddBodyPart<Roofs>(body, StylingPart::Roof);
        AddBodyPart<Hoods>(body, StylingPart::Hood);
        AddBodyPart<Spoilers>(body, StylingPart::Spoiler);
        return body;
    }

    std::array<Object*, 4> AddHubs() const {
        const auto hub = [this](CarMeasures::Corner corner) -> Object& {
            return car.AddChild("Hub", measures.hubs[corner]);
        };
        // The order is front left, front right, rear left, rear right. Each hub also carries a
        // component of its own type that tells it apart.
        return {&hub(CarMeasures::FrontLeft).Add<FL>().Owner(), &hub(CarMeasures::FrontRight).Add<FR>().Owner(),
                &hub(CarMeasures::RearLeft).Add<RL>().Owner(), &hub(CarMeasures::RearRight).Add<RR>().Owner()};
    }

    void AddWheels(const std::array<Object*, 4>& hubs) const {
        // The variant object holds no mesh itself. It lists four wheels, one hanging from each hub
        // so that it moves with it, and each hub ends up with one wheel per variant.
        AddPart<Wheels>(car, StylingPart::Wheels, [&](Object& variant, int id) {
            auto& type = variant.Add<WheelType>();
            for (Object* hub : hubs) {
                // The car's left is negative x, and the mesh is made for the side it is on.
                const auto side = hub->LocalPosition().x < 0.0f ? CarMeshes::Side::Left : CarMeshes::Side::Right;
                Object& wheel = hub->AddChild("Wheel");
                // The wheels are not children of the variant, so its own active state does not
                // hide them. All start hidden, those of the first variant too.
                wheel.SetActive(false);
                AddMesh(wheel, CarSlot::Rim, [name = model, id, side] { return CarMeshes::Wheel(name, id, side); });
                type.wheelsModels.emplace_back(wheel);
            }
        });
    }

    ChassisPlan PlanOf(Object& body, const std::array<Object*, 4>& hubs) const {
        const CarDesign::Size& size = DesignOf(model).size;
        return {.klass = CarCatalogue::Find(model).klass,
                .voice = VoiceOf(measures.body),
                .wheelbase = measures.wheelbase,
                .track = measures.track,
                .wheelRadius = measures.wheelRadius,
                .frontOverhang = size.front,
                .rearOverhang = size.rear,
                .width = size.width,
                .height = size.height,
                .body = &body,
                .wheelModels = hubs};
    }

    void AddCameraMounts() const {
        Object& hood = car.AddChild("Hood camera", measures.hoodCamera);
        hood.Add<Kivo_HoodCamera>();
        hood.Add<HoodCam>();
        // Stands 0.35 m out from the left side: a car 1.8 m wide gives x = -0.9 - 0.35 = -1.25.
        const Vec3 besideTheDoor(-measures.size.x / 2.0f - 0.35f, 0.25f, -0.6f);
        car.AddChild("Wheel camera", besideTheDoor).Add<Kivo_WheelCamera>();
    }

    LightSystem& AddLights(Kivo_CarControllerV3& controller) const {
        Object& lamps = car.AddChild("Lights");
        const auto flareAt = [&lamps](Vec3 position, Color color, float brightness) -> Flare& {
            auto& flare = lamps.AddChild("Flare", position).Add<Flare>();
            flare.color = color;
            flare.brightness = brightness;
            flare.size = kFlareSize;
            // Lamps ahead of the car's origin shine forward and those behind it backward, so one
            // function serves both ends.
            flare.facing = kForward * Sign(position.z);
            return flare;
        };
        const auto lensOf = [this](CarSlot slot, Color glow) {
            // The same material that the meshes were given, not a copy, so a change to the lens
            // shows on the car.
            const MaterialPtr& lens = materials[IndexOf(slot)];
            return LightSystem::Lens{lens, lens->emission.Scaled(kUnlitLens), glow};
        };

        auto& lights = lamps.Add<LightSystem>();
        for (const Vec3& at : measures.headLamps)
            lights.Front.emplace_back(flareAt(at, kHeadFlare, kHeadFlareBrightness));
        // Dark to begin with, unlike the head lamps.
        for (const Vec3& at : measures.tailLamps) lights.Back.emplace_back(flareAt(at, kTailFlare, 0.0f));
        lights.brakeLens = lensOf(CarSlot::BrakeLamp, kBrakeLampGlow);
        lights.reverseLens = lensOf(CarSlot::ReverseLamp, kReverseLampGlow);

        const CarDesign& design = DesignOf(model);
        // Lies a centimetre less than a wheel radius below the car's origin, at -0.32 m for a
        // wheel of 0.33 m, so that it is not in one plane with ground a full radius down. The two
        // corners span the car from tail to nose.
        lights.projector = lamps.AddChild("Shade", kUp * (0.01f - measures.wheelRadius))
                               .Add<ContactShadow>(controller, Vec2(-design.HalfWidth(), design.TailZ()),
                                                   Vec2(design.HalfWidth(), design.NoseZ()));
        return lights;
    }

    // Members are initialised in this order, and it matters: the model is read from the settings,
    // the measures from the model, and the materials from the settings.
    Object& car;
    VehicleSettings& settings;
    const Enums::AwalibleVehicles model;
    const CarMeasures measures;
    const std::vector<MaterialPtr> materials;
};

}  // namespace

void BuildCar(Object& car, VehicleSettings& settings) {
    CarBuilder(car, settings).Build();
}

}  // namespace kv
