/*
 * Creates the canvases, boxes, layouts, screens and images on which the rest of the kit is built.
 * `Box` makes the bare frame, `Fill` puts an image on it, and the other flat pieces mostly adjust
 * what `Fill` returns. `Reveal` and `FadingScreen` add an animation and leave it closed, so a
 * screen stays out of sight until it is opened. Where the outside and the inside of a piece are
 * different objects, the returned `Node` names both.
 */
#include "content/kit/surfaces.h"

namespace kv::kit {

using namespace theme;

namespace {

// The second inset is the top one and leaves room for the top bar.
const Insets kScreenMargins{kMargin, kTopBarHeight + kSpace, kMargin, kPadding};

}  // namespace

Node<Canvas> NewCanvas(Object* parent, std::string name, int sortOrder) {
    // Without a parent the canvas becomes an object of its own.
    Object& object = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    auto& canvas = object.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

Node<RectTransform> Box(Object& parent, std::string name) {
    return RectTransform::Create(parent, std::move(name));
}

Node<RectTransform> Row(Object& parent, float gap, Align align) {
    return Box(parent, "Row").Row(gap, {}, align);
}

Node<RectTransform> Column(Object& parent, float gap, Align align) {
    return Box(parent, "Column").Column(gap, {}, align);
}

Node<RectTransform> Spacer(Object& parent) {
    return Box(parent, "Spacer").Flexible();
}

Node<ScrollView> Scroller(Object& parent, ScrollView::Direction direction) {
    auto& view = Box(parent, "Scroller").Add<ScrollView>(direction);
    // Children and layouts go to the scrolled content, while placing and sizing act on the view
    // around it.
    return {view, view.Owner(), view.Content().Owner()};
}

Node<ScreenFadeAnimation> FadingScreen(Object& parent, std::string name) {
    auto& fade = Box(parent, std::move(name)).Stretch(kScreenMargins).Add<ScreenFadeAnimation>();
    // The closed scale is set before `Snap`, so that the screen is put into that state and not
    // into the default one. `Reveal` keeps the same order with its offset.
    fade.closedScale = Vec2(0.96f);
    fade.Snap(false);
    return fade;
}

Node<PanelTween> SlidingScreen(Object& parent, std::string name) {
    const auto screen = Reveal(parent, std::move(name), {0.0f, -kMargin}).Stretch(kScreenMargins);
    screen->duration = 0.35f;
    return screen;
}

Node<PanelTween> Reveal(Object& parent, std::string name, Vec2 offset) {
    auto& tween = Box(parent, std::move(name)).Add<PanelTween>();
    tween.closedOffset = offset;
    tween.Snap(false);
    return tween;
}

Node<PanelTween> Popup(Object& parent, std::string name, Vec2 size) {
    const auto popup = Reveal(parent, std::move(name), {0.0f, -kPadding});
    // Oversized, so that it still covers the screen while the pop-up slides.
    Box(popup, "Scrim").Stretch(-kMargin).Add<Image>(kScrim);

    // Only a height of exactly 0 makes the window as high as its content; any other height is kept
    // as given.
    const auto window = Panel(popup, "Window").Sized(size).Fit(false, size.y == 0.0f).Column(kSpace, kMargin);
    window->color = kWindow;
    window->shadow = {kBlack.WithAlpha(0.5f), {0.0f, -12.0f}, 48.0f};
    // What is added to the pop-up lands in the window's column, while components and visibility
    // belong to the outer object, which also holds the scrim.
    return {*popup, popup.Root(), window};
}

Node<Image> Panel(Object& parent, std::string name) {
    auto& panel = Box(parent, std::move(name)).Add<Image>(kPanel, kPanelRadius);
    panel.borderWidth = 2.0f;
    panel.borderColor = kOutline;
    return panel;
}

Node<Image> Card(Object& parent, std::string name) {
    return Fill(parent, kCard, kControlRadius).Named(std::move(name));
}

Node<Image> Fill(Object& parent, Color color, float cornerRadius) {
    auto& image = Box(parent, "Fill").Add<Image>(color, cornerRadius);
    // Decoration must not take touches from the control it lies on. A piece that should catch them
    // has to switch this back on, as the hub's fade does.
    image.raycastTarget = false;
    return image;
}

Node<Image> Shade(Object& parent, Color top, Color bottom, float cornerRadius) {
    const auto shade = Fill(parent, top, cornerRadius);
    shade->gradientTo = bottom;
    return shade;
}

Node<Image> Outline(Object& parent, Color color, float cornerRadius) {
    // It floats so that a row or column in the parent does not count it as an item.
    const auto outline = Fill(parent, color, cornerRadius).Named("Outline").Floating();
    outline->ringWidth = 4.0f;
    return outline;
}

Node<Image> Divider(Object& parent) {
    return Fill(parent, kOutline).Height(2.0f);
}

Node<Image> Icon(Object& parent, std::string_view name, float size, Color color) {
    // The tint replaces the white that `Picture` starts with. The overload that takes a sprite
    // leaves it white, so the sprite's own colour shows.
    return Icon(parent, Sprite::Icon(name), size).Tint(color);
}

Node<Image> Icon(Object& parent, Sprite sprite, float size) {
    return Picture(parent, std::move(sprite)).Named("Icon").Sized(Vec2(size));
}

Node<Image> Picture(Object& parent, Sprite sprite) {
    const auto picture = Fill(parent, kWhite).Named("Picture");
    picture->sprite = std::move(sprite);
    picture->scaling = Image::Scaling::Contain;
    return picture;
}

Node<Image> Photo(Object& parent, Sprite sprite, float cornerRadius) {
    const auto photo = Picture(parent, std::move(sprite));
    // `Cover` fills the frame and crops what is left over, where `Contain` would leave bars. In a
    // square of 100, a picture of 200 by 100 is cut to its middle instead of shrinking to 100 by
    // 50.
    photo->scaling = Image::Scaling::Cover;
    photo->cornerRadius = cornerRadius;
    return photo;
}

}  // namespace kv::kit
