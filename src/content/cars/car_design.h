#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/storage/record.h"

// What the files in assets/cars say about a model. Lengths are in metres and heights are above the ground. A model's
// file names its kind of body and states only what differs from that body's file.

namespace kv {

enum class CarBodyKind { Hatchback, Saloon, Limousine, Muscle, Classic, Coupe, Suv, OffRoader, Supercar };

/// Names of graphics (assets/cars/graphics) and accessories (coachwork/accessories.h), fitted in this order.
using CarFittings = std::vector<std::string>;

struct CarDesign {
    struct Size {
        float wheelbase = 2.6f;
        float front = 0.85f;  ///< Overhang.
        float rear = 0.9f;    ///< Overhang.
        float width = 1.8f;   ///< Over the wheel arches.
        float height = 1.4f;
        float clearance = 0.16f;
        KV_FIELDS(wheelbase, front, rear, width, height, clearance)
    };

    struct Wheel {
        float radius = 0.33f;
        float width = 0.24f;
        float rim = 0.72f;  ///< Share of the radius.
        float gap = 0.04f;  ///< Between the tyre and its arch.
        bool knobbly = false;
        std::string style;  ///< Of the stock rims.
        KV_FIELDS(radius, width, rim, gap, knobbly, style)
    };

    /// The nose or the tail.
    struct End {
        float height = 0.75f;
        float round = 0.6f;   ///< Length over which the plan narrows.
        float square = 0.8f;  ///< Of the plan's corner: 0.55 an ellipse .. 1 a box.
        float lean = 0.05f;   ///< How far the top edge stands back; negative juts out.
        float edge = 0.08f;   ///< Radius of the top edge.
        float lift = 0.03f;   ///< Of the bottom edge above the sills.
        KV_FIELDS(height, round, square, lean, edge, lift)
    };

    struct Flank {
        float cowl = 0.95f;       ///< Height at the foot of the windscreen.
        float deck = 1.0f;        ///< Height over the rear axle.
        float shoulder = 0.04f;   ///< How far the side leans in above its crease.
        float edge = 0.06f;       ///< Radius of the top edge.
        float crown = 0.05f;      ///< How much higher the middle is than the sides.
        float flare = 0.03f;      ///< Swelling round the wheels.
        float wings = 0.0f;       ///< Extra height of the humps over the wheels.
        float waist = 0.01f;      ///< Narrowing between the axles.
        float scallop = 0.02f;    ///< Hollow low in the doors.
        float archSquare = 0.0f;  ///< 0 round .. 1 nearly square.
        bool cladding = false;    ///< Arches and sills of black plastic.
        KV_FIELDS(cowl, deck, shoulder, edge, crown, flare, wings, waist, scallop, archSquare, cladding)
    };

    enum class Roof { Painted, Black, White };

    struct Cabin {
        float front = 0.3f;        ///< From the front axle back to the foot of the windscreen.
        float rear = 0.5f;         ///< From the tail forward to the foot of the rear window.
        float screen = 0.8f;       ///< Length of the windscreen in plan.
        float backlight = 0.7f;    ///< Length of the rear window in plan.
        float tumble = 0.17f;      ///< How far the side windows lean in.
        float taper = 0.04f;       ///< Narrowing towards the rear.
        float wrap = 0.42f;        ///< Length over which the windscreen curves round.
        float dome = 0.05f;        ///< Fall of the roof to the front and the sides.
        float slope = 0.06f;       ///< Fall of the roof to the rear.
        Vec2 pillar{0.1f, 0.1f};   ///< Extra width of the rear pillar at its foot and at its top.
        float kick = 0.0f;         ///< Rise of the side windows' lower edge to the rear.
        std::vector<float> posts;  ///< Between the side windows: 0 at their front .. 1 at their rear.
        int doors = 2;             ///< On each side.
        bool chrome = false;       ///< Window frames and handles.
        Roof roof = Roof::Painted;
        KV_FIELDS(front, rear, screen, backlight, tumble, taper, wrap, dome, slope, pillar, kick, posts, doors, chrome,
                  roof)
    };

    /// What the first variant of each styling group consists of.
    struct Stock {
        CarFittings body;
        CarFittings roof;
        CarFittings hood;
        CarFittings spoiler;
        KV_FIELDS(body, roof, hood, spoiler)
    };

    CarBodyKind body = CarBodyKind::Saloon;
    Size size;
    Wheel wheel;
    End nose;
    End tail;
    Flank flank;
    Cabin cabin;
    CarFittings fittings;  ///< Lamps, grilles and all else that no styling changes.
    Stock stock;
    KV_FIELDS(body, size, wheel, nose, tail, flank, cabin, fittings, stock)

    // Along the car, from midway between the axles.
    float AxleZ() const { return size.wheelbase / 2.0f; }
    float NoseZ() const { return AxleZ() + size.front; }
    float TailZ() const { return -AxleZ() - size.rear; }
    float CowlZ() const { return AxleZ() - cabin.front; }
    float DeckZ() const { return TailZ() + cabin.rear; }

    float HalfWidth() const { return size.width / 2.0f; }
    float ArchRadius() const { return wheel.radius + wheel.gap; }
    /// From the centre line to the middle of a tyre.
    float HubX() const { return HalfWidth() - wheel.width / 2.0f; }
};

/// Read on first use. Throws `AssetError`.
const CarDesign& DesignOf(Enums::AwalibleVehicles model);

}  // namespace kv
