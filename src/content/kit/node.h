#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "content/kit/theme.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace kv::kit {

/// A piece that the kit has built, with calls that chain so that a builder reads as its picture:
///
///     auto card = Panel(screen).Place(Align::Right, {-48, 0}, {600, 400}).Column(kGap, kPadding);
///     info.name = Heading(card);
///     PrimaryButton(card, "Buy").Bind("Info.Buy", info, &Info::Buy);
///
/// `->` reaches its main component. As an `Object&` it is the parent for what goes inside it. Assigned to a `Ref`,
/// it gives its main component, its outermost object, or else its first component of that type: a button's `Text`.
template <class T>
class Node {
public:
    Node(T& component) : Node(component, component.Owner(), component.Owner()) {}
    Node(T& component, Object& outermost, Object& inside) : main(&component), root(&outermost), body(&inside) {}

    T* operator->() const { return main; }
    T& operator*() const { return *main; }
    operator Object&() const { return *body; }

    template <class Part>
    operator Ref<Part>() const {
        if constexpr (std::is_same_v<Part, Object>) {
            return root;
        } else if constexpr (std::is_convertible_v<T*, Part*>) {
            return main;
        } else {
            return root->FindInChildren<Part>();
        }
    }

    Object& Root() const { return *root; }
    Object& Body() const { return *body; }
    RectTransform& Frame() const { return RectTransform::Of(*root); }

    /// Adds a component to the outermost object.
    template <class Part, class... Args>
    Part& Add(Args&&... args) const {
        return root->Add<Part>(std::forward<Args>(args)...);
    }

    // Where it goes. Inside a row or column only the sizes count; see `RectTransform`.

    Node Place(Align anchor, Vec2 position, Vec2 size) const { return Done(Frame().Place(anchor, position, size)); }
    Node Stretch(Insets margins = {}) const { return Done(Frame().Stretch(margins)); }
    Node Dock(Align side, float thickness, Insets margins = {}) const {
        return Done(Frame().Dock(side, thickness, margins));
    }
    Node Sized(Vec2 size) const { return Done(Frame().Sized(size)); }
    Node Width(float width) const { return Done(Frame().sizeDelta.x = width); }
    Node Height(float height) const { return Done(Frame().sizeDelta.y = height); }
    Node Flexible(float weight = 1.0f) const { return Done(Frame().Flexible(weight)); }
    Node Fit(bool width, bool height) const { return Done(Frame().Fit(width, height)); }
    /// Keeps to its anchors although its parent is a row or column.
    Node Floating() const { return Done(Frame().ignoreLayout = true); }

    // How it arranges what is inside it

    Node Row(float gap = theme::kGap, Insets padding = {}, Align align = Align::Left) const {
        return Done(body->Add<RowLayout>(gap, padding, align));
    }
    Node Column(float gap = theme::kGap, Insets padding = {}, Align align = Align::Top) const {
        return Done(body->Add<ColumnLayout>(gap, padding, align));
    }
    /// With `columns`, a cell width of 0 shares out the whole width.
    Node Grid(Vec2 cellSize, int columns = 0, float gap = theme::kGap, Insets padding = {}) const {
        auto& grid = body->Add<GridLayout>();
        grid.cellSize = cellSize;
        grid.columns = columns;
        grid.spacing = Vec2(gap);
        grid.padding = padding;
        return *this;
    }

    Node Named(std::string name) const { return Done(root->name = std::move(name)); }
    Node Hidden() const {
        root->SetActive(false);
        return *this;
    }

    // For images and texts

    Node Tint(Color color) const { return Done(main->color = color); }
    Node Aligned(Align place) const { return Done(main->alignment = place); }
    Node Centered() const { return Aligned(Align::Center); }
    Node TypeSize(float size) const { return Done(main->size = size); }
    /// Lets a text be read straight over the scene.
    Node Shadowed() const { return Done(main->shadow = {kBlack.WithAlpha(0.55f), {0.0f, -3.0f}}); }

    /// For controls: names the action, and calls a callable or a member function of `target`.
    template <class Target, class Handler>
    Node Bind(std::string action, Target& target, Handler handler) const {
        return Done(main->Bind(std::move(action), target, std::move(handler)));
    }

private:
    template <class Result>
    Node Done(const Result& /*ignored*/) const {
        return *this;
    }

    T* main;
    Object* root;
    Object* body;
};

}  // namespace kv::kit
