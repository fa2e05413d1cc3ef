/*
 * Assembles the layers that lie over the screens: the hub's fade, loading screen and messages, and
 * the backdrop, toasts, prizes and tooltip of a scene. Each builder creates the objects, adds the
 * component that will drive them and fills in that component's references. The hub's parts are
 * stored in its fields, while the others are returned to the caller. Much of it starts hidden or
 * closed, to be shown later by its component.
 */
#include "content/kit/overlays.h"

#include "content/kit/kit.h"
#include "core/game_manager.h"
#include "engine/time/time.h"
#include "ui/widgets/background.h"
#include "ui/widgets/background_blur.h"
#include "ui/widgets/dialog.h"
#include "ui/widgets/fade_animation.h"
#include "ui/widgets/game_notification.h"
#include "ui/widgets/plus_resourse_effect.h"
#include "ui/widgets/prize_pool.h"
#include "ui/widgets/tooltips.h"

namespace kv {

using namespace kit;

namespace {

constexpr int kBurstsPerCurrency = 3;
// All the icons are created up front: 3 bursts of 12 make 36 for a currency and 72 for the two
// that the prize pool uses.
constexpr int kParticlesPerBurst = 12;
constexpr float kMessageWidth = 960.0f;

/// Turns its object's ring, whatever the time scale.
class Spinner final : public Component {
    // The angle is read from the clock and not summed up frame by frame, so it cannot drift. At
    // 2.25 seconds `Repeat` gives 0.25 and the ring stands at -90 degrees, which makes one turn a
    // second.
    void OnFrame() override { Owner().SetLocalRotation(Euler(0.0f, 0.0f, -360.0f * Repeat(Time::RealNow(), 1.0f))); }
};

Background& BuildFade(Object& canvas) {
    const auto wash = Fill(canvas, kNight.WithAlpha(0.0f)).Named("Fade").Hidden();
    // `Fill` switches this off, but the fade has to catch the touches meant for what it covers.
    wash->raycastTarget = true;

    auto& fade = wash.Add<Background>();
    fade.bgImage = wash;
    fade.lightGrey = kControl;
    fade.DarkGrey = kNight;
    fade.TransparentGrey = kScrim;
    fade.TransparentLight = kControl.WithAlpha(0.4f);
    // This is the night colour without its alpha, so a fade between it and `DarkGrey` changes only
    // the opacity.
    fade.Transparent = kNight.WithAlpha(0.0f);
    return fade;
}

Node<PanelTween> BuildLoadingScreen(Object& canvas) {
    const auto screen = Reveal(canvas, "Loading");
    BuildLogo(screen, 150.0f).Frame().anchoredPosition.y = kMargin;

    const auto status = Row(screen, kSpace, Align::Center).Place(Align::Center, {0.0f, -140.0f}, {600.0f, 64.0f});
    const auto ring = Fill(status, kAccent, Image::kRound).Sized(Vec2(48.0f));
    ring->ringWidth = 6.0f;
    ring->fill = Image::Fill::Radial;
    // The missing quarter of the ring is what makes its turning visible.
    ring->fillAmount = 0.75f;
    ring.Add<Spinner>();
    Caption(status, "Loading").TypeSize(kBodySize);
    return screen;
}

/// A pop-up with a header and a body, which `Message` fills. Gives the row for its buttons.
template <class Message>
Node<RectTransform> BuildMessage(Object& canvas, std::string name, Ref<Message>& message) {
    // A height of 0 lets `Popup` fit the window to its column: the header, a body of at least 110
    // units and the row of buttons.
    const auto popup = Popup(canvas, std::move(name), {kMessageWidth, 0.0f});
    // The caller's reference is set here, before the row is returned, which is why
    // `BuildHubOverlays` can dereference `hub.info` and `hub.dialog` straight afterwards.
    message = popup.Add<Message>();
    message->Animation = popup;
    message->Header = Title(popup).Centered().Height(72.0f);
    const auto body = Paragraph(popup).Centered();
    body.Frame().minSize.y = 110.0f;
    message->Body = body;
    return Row(popup, kSpace).Height(kControlHeight);
}

std::vector<Ref<Object>> BuildBursts(Object& layer, Currency currency, RectTransform& counter) {
    std::vector<Ref<Object>> bursts;
    for (int i = 0; i < kBurstsPerCurrency; ++i) {
        // The burst is little more than a point. Its particles are its children, so they stay
        // hidden along with it.
        const auto burst = Box(layer, "Burst").Sized(Vec2(1.0f)).Hidden();
        auto& effect = burst.Add<PlusResourseEffect>();
        effect.target = counter;
        effect.mainCanvas = RectTransform::Of(layer);
        effect.timeScale = 1.4f;
        for (int particle = 0; particle < kParticlesPerBurst; ++particle) {
            effect.particles.push_back(Icon(burst, SpriteOf(currency), 56.0f).Shadowed());
        }
        bursts.push_back(burst);
    }
    return bursts;
}

}  // namespace

void BuildHubOverlays(GameManager& hub) {
    // The canvas is a child of the hub's own object, so it lasts as long as the hub does.
    const auto canvas = NewCanvas(&hub.Owner(), "Overlays", kHubOrder);
    // The fade is built first so that the loading screen and both pop-ups lie over it.
    hub.fade = BuildFade(canvas);
    hub.LoadingScreen = BuildLoadingScreen(canvas);

    const auto infoButtons = BuildMessage(canvas, "Information", hub.info);
    // The lambda keeps a reference to the message itself and not to the hub's field. The button
    // sits inside the pop-up that carries the message, so the two belong to the same tree.
    PrimaryButton(infoButtons, "OK").Flexible().Bind("InfoMessage.Close", *hub.info, [&info = *hub.info] {
        info.Animation->Close();
    });

    const auto answers = BuildMessage(canvas, "Dialog", hub.dialog);
    Dialog& dialog = *hub.dialog;
    // Both answers start without a caption, yet each gets a `Text` for the dialog to fill. The
    // second button is built first and so stands first in the row.
    dialog.Button2 = SecondaryButton(answers, {}).Flexible().Bind("Dialog.Button2Click", dialog, &Dialog::Button2Click);
    dialog.Button1 = PrimaryButton(answers, {}).Flexible().Bind("Dialog.Button1Click", dialog, &Dialog::Button1Click);
    // `answers` is the row of buttons and its parent is the pop-up's window. Built in the row, the
    // cross would hang on the corner of the buttons.
    dialog.Cross = CloseButton(*answers.Root().Parent()).Bind("Dialog.Close", dialog, &Dialog::Close);
}

Node<RectTransform> BuildLogo(Object& parent, float height) {
    // All measures are shares of the height. The loading screen's 150 gives a logo 900 wide, with
    // stripes of 33 by 87 and type of 120.
    const auto logo = Row(parent, height * 0.06f, Align::Center).Named("Logo").Sized({height * 6.0f, height});
    for (const Color color : {kBad, kAccentDeep, kAccent}) {
        Fill(logo, color, height * 0.015f).Sized({height * 0.22f, height * 0.58f})->skew = 0.2f;
    }
    const auto name = Hero(logo).TypeSize(height * 0.8f);
    name->letterSpacing = 0.03f;
    name->SetText(" Kavorun");
    return logo;
}

BackgroundBlur& BuildBackdrop(Object& canvas) {
    const auto box = Box(canvas, "Backdrop").Hidden();
    auto& glass = box.Add<BlurImage>();
    // The glass starts in the colour of the last entry in `states`, so keep the two alike.
    glass.color = kNight.WithAlpha(0.0f);
    glass.raycastTarget = false;

    auto& backdrop = box.Add<BackgroundBlur>();
    backdrop.bgImage = glass;
    backdrop.unscaledTime = true;
    backdrop.states = {{{kNight, 0.4f},
                        {kNight, 0.68f},
                        {kNight.WithAlpha(0.35f), 1.0f},
                        {kScrim, 1.0f},
                        {kNight, 1.0f},
                        {kNight.WithAlpha(0.0f), 0.4f}}};
    return backdrop;
}

GameNotification& BuildToastStrip(Object& canvas) {
    auto& toasts = Box(canvas, "Toasts").Add<GameNotification>();
    const auto strip = Reveal(toasts.Owner(), "Strip", {0.0f, kMargin});
    // The strip rests one gap below the top bar, and its closed offset lies above that, so it
    // slides down into place.
    strip.Place(Align::Top, {0.0f, -kTopBarHeight - kGap}, {560.0f, kControlHeight});
    toasts.animation = strip;

    const auto face =
        Tile(strip).Bind("GameNotification.NotificationClick", toasts, &GameNotification::NotificationClick);
    face.Root().Get<Image>().color = kWindow;
    Outline(face, kXp);

    const auto booster = Row(face, kGap, Align::Center);
    auto& fade = booster.Add<FadeAnimation>();
    fade.alphaController = booster.Add<CanvasGroup>();
    fade.unscaledTime = true;
    Icon(booster, "flash", 52.0f, kXp);
    Heading(booster, "XP booster");
    // The heading before this one is a fixed label. This second one starts empty and is handed
    // over with the fade, for the notification to write in.
    toasts.AllNotifications.push_back({GameNotification::NotificationType::Booster, Heading(booster).Tint(kXp), fade});
    return toasts;
}

PrizePool& BuildPrizePool(Object& canvas, RectTransform& cashCounter, RectTransform& crystalCounter) {
    const auto layer = Box(canvas, "Prizes");
    auto& pool = layer.Add<PrizePool>();
    // The layer is both the parent of the bursts and the frame they get as `mainCanvas`. Each
    // currency has its own counter as the target.
    pool.moneyPrize = BuildBursts(layer, Currency::Cash, cashCounter);
    pool.CrystalPrize = BuildBursts(layer, Currency::Crystals, crystalCounter);
    return pool;
}

TooltipWindow& BuildTooltipWindow(Object& canvas) {
    const auto anchor = Box(canvas, "Tooltip").Sized(Vec2(1.0f));
    // The group covers the window and its text, so a tooltip never takes the touch from what lies
    // under it.
    anchor.Add<CanvasGroup>().blocksRaycasts = false;
    const auto window = Reveal(anchor, "Window").Sized(Vec2(1.0f));
    window->duration = 0.15f;
    Panel(window).Tint(kControl);

    auto& tooltip = anchor.Add<TooltipWindow>();
    tooltip.empty = anchor;
    tooltip.tween = window;
    // The text is stretched inside the window with a margin, so it follows whatever size the
    // window is given. It comes after the panel to be drawn on top.
    tooltip.tooltipText = Paragraph(window).Stretch(kSpace).Tint(kText).Centered();
    return tooltip;
}

}  // namespace kv
