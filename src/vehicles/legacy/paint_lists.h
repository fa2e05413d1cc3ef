/*
 * Plain data for paint choices: a named entry, a form of it that starts enabled, and components
 * that store such entries or a body's materials. `Component` and `Ref` reach these types through
 * `painter.h`.
 */
#pragma once

#include <string>
#include <vector>

#include "vehicles/styling/painter.h"

// The older garage's lists of paints. They hold what was authored, and do nothing.

namespace kv {

class MeshRenderer;

struct AwalibleColors {
    std::string name;
    bool isenabled = false;
    int id = 0;
    Painter::AwalibleColors type = Painter::AwalibleColors::Black1;

    // `id` isn't a parameter and stays 0, so whoever needs distinct ids sets them afterwards.
    AwalibleColors(std::string title, bool enabled, Painter::AwalibleColors color)
        : name(std::move(title)), isenabled(enabled), type(color) {}
};

// Adds no fields, so copying one into a list of `AwalibleColors` loses nothing.
struct Colors : AwalibleColors {
    Colors(std::string title, Painter::AwalibleColors color) : AwalibleColors(std::move(title), true, color) {}
};

class PaintAllCars final : public Component {
public:
    std::vector<Colors> allColors;
};

class CarGaragePainter final : public Component {
public:
    std::vector<AwalibleColors> allColors;
};

class BodyColor final : public Component {
public:
    int BodyId = 0;
    Painter::AwalibleColors SelectedColor = Painter::AwalibleColors::Black1;
    Ref<MeshRenderer> body;
    std::vector<std::shared_ptr<Material>> t;
    std::shared_ptr<Material> CustomM;
};

}  // namespace kv
