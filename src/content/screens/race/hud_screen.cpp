/*
 * Builds what is on the display while a race runs: a HUD with touch controls, a score plate,
 * toasts and a speed readout, and apart from it a countdown with three lights. BuildHud creates
 * the GameProcessUI first and hands it to its helpers, which store the widgets they make in its
 * fields, so that the running race can reach them. Canvas and HUD hold references to each other.
 * The session is only read during building, so its mode settles which caption, starting value and
 * optional parts the HUD gets.
 */
#include <fmt/format.h>

#include "content/screens/controls/touch_controls.h"
#include "content/screens/race/race_screens.h"
#include "core/game_session_settings.h"
#include "core/my_math.h"
#include "engine/audio/audio_source.h"
#include "engine/base/containers.h"
#include "race/modes/solo_modes.h"
#include "race/start_counter.h"
#include "services/audio/sound_names.h"
#include "services/audio/sound_palette.h"
#include "ui/race/game_canvas.h"
#include "ui/race/game_process_status.h"
#include "ui/race/game_process_ui.h"
#include "ui/race/rpm.h"
#include "ui/widgets/fade_animation.h"
#include "vehicles/input/player_controls.h"
#include "world/all_levels.h"

namespace kv {

using namespace kit;

namespace {

constexpr Color kGlass = kNight.WithAlpha(0.74f);
constexpr float kLean = 0.2f;
constexpr float kScoreWidth = 320.0f;
constexpr float kScoreHeight = 124.0f;

struct Score {
    std::string term;
    std::string atStart;
};

// Pairs the caption of the main readout with the text it holds before the race gives it a value.
// Drift counts down, so it starts from the full duration, while the default starts from a time of
// zero. Gymkhana reads its points from the level, so a session in that mode must have a
// currentLevel.
Score ScoreOf(const GameSessionSettings& session) {
    switch (session.GameMode) {
        case GameModes::Drag: return {"hud.place", "-"};
        case GameModes::Drift: return {"hud.time_left", MyMath::FormatTime(DriftGameMode::kDuration)};
        case GameModes::Gymkhana: return {"hud.points", fmt::to_string(session.currentLevel->GymkhanaStartPoints)};
        default: return {"hud.time", MyMath::FormatTime(0.0f)};
    }
}

Node<Image> Plate(Object& parent, Color color = kGlass) {
    const auto plate = Fill(parent, color, kTight);
    plate->skew = kLean;
    return plate;
}

// Sits one gap to the right of the score: its left offset is the score's own width of 320 plus
// kGap, so it follows a change of kScoreWidth. It floats because the score plate lays out its
// other children in a column. The plate starts hidden and with an empty icon.
GameProcessStatus& BuildPlaceWidget(Object& score, bool mission) {
    const auto plate = Plate(score).Floating().Hidden().Row(kGap, {kPadding, 0.0f});
    plate.Place(Align::TopLeft, {kScoreWidth + kGap, 0.0f}, {0.0f, 96.0f}).Fit(true, false);
    auto& status = plate.Add<GameProcessStatus>();
    // The sprites are told apart by position alone: indexes 0 to 2 are the gold, silver and bronze
    // trophies and index 3 is the flag. The flag must therefore be added after the loop.
    for (const Color color : kPlaceColors) status.ResultSprites.push_back(Sprite::Icon(TrophyIcon(mission), color));
    status.ResultSprites.push_back(Sprite::Icon("flag-checkered"));
    status.IconImage = Icon(plate, Sprite(), 60.0f);
    const auto target = Column(plate, -4.0f, Align::Left);
    Caption(target, "hud.target").TypeSize(22.0f);
    status.ResultText = Heading(target);
    return status;
}

Node<Text> BuildLivePlace(Object& score) {
    const auto plate = Plate(score).Floating().Column(-4.0f, {}, Align::Center);
    // Counted from the right edge of the score, minus 320 reaches its left edge and kTight leaves
    // a slit between the two plates.
    plate.Place(Align::TopRight, {-kScoreWidth - kTight, 0.0f}, {170.0f, 96.0f});
    Caption(plate, "hud.place").TypeSize(22.0f).Centered();
    const auto place = Title(plate).Tint(kAccent).Centered();
    place->SetText("-");
    return place;
}

void BuildScore(Object& parent, GameProcessUI& hud, const GameSessionSettings& session) {
    const Score score = ScoreOf(session);
    const auto plate = Plate(parent).Place(Align::Top, {0.0f, -kPadding}, {kScoreWidth, kScoreHeight});
    plate.Column(-kTight, {kSpace, 0.0f}, Align::Center);
    Caption(plate, score.term).TypeSize(22.0f).Centered();
    hud.currentResult = Title(plate).TypeSize(78.0f).Centered();
    hud.currentResult->SetText(score.atStart);
    // The score plate is the parent of both place plates, so they move along with it.
    hud.ProcessStatus = BuildPlaceWidget(plate, session.modeType == GameSessionSettings::ModeType::CareerNew);
    // Outside a duel the reference stays unset, which code that uses livePlace has to allow for.
    if (session.GameMode == GameModes::Duel) hud.livePlace = BuildLivePlace(plate);
}

// Makes a whole panel fade as one, through a CanvasGroup on the same object. Unscaled time keeps
// the fade at its normal pace while the game's time is slowed. SetMin comes last, when the group
// is already attached, so that the toast starts at the low end of its fade.
FadeAnimation& MakeToast(Object& toast) {
    auto& fade = toast.Add<FadeAnimation>();
    fade.alphaController = toast.Add<CanvasGroup>();
    fade.unscaledTime = true;
    fade.SetMin();
    return fade;
}

void BuildToasts(Object& parent, GameProcessUI& hud) {
    const auto area = Reveal(parent, "Toasts", {0.0f, kGap});
    // The score ends kPadding + 124 below the top edge, and the toasts start one kGap under that.
    area.Place(Align::Top, {0.0f, -kPadding - kScoreHeight - kGap}, {440.0f, 220.0f}).Column(kGap);
    hud.notificationsAnimation = area;

    const auto drift = Plate(area).Height(108.0f).Column(0.0f, {kPadding, 0.0f, kPadding, kTight}, Align::Center);
    const auto points = Row(drift);
    Caption(points, "hud.drift").Tint(kText);
    // The pair joins the text to change with the fade to run. The fade belongs to the plate and
    // not to the text, so the caption, the multiplier and the bar appear and vanish with the
    // points.
    hud.driftNotification = {Title(points).TypeSize(62.0f).Tint(kAccent).Centered().Flexible(), MakeToast(drift)};
    hud.driftMultiplyerText = Heading(points).TypeSize(kButtonSize).Aligned(Align::Right).Width(80.0f);
    hud.DriftMultiplyerSlider = ProgressBar(drift, kAccentDeep, 10.0f);
    // Sharing the constant with GameProcessUI makes the bar full exactly at the full multiplier.
    hud.DriftMultiplyerSlider->SetRange(0.0f, GameProcessUI::kFullMultiplier);

    const auto foul = Plate(area, kBad.WithAlpha(0.9f)).Sized({240.0f, 84.0f}).Row(kGap, {}, Align::Center);
    Icon(foul, "alert", 48.0f);
    hud.foulNotification = {Title(foul), MakeToast(foul)};
}

// Gives null when there is no palette or when no sound in it has this name, so a countdown can be
// built without its clips.
AudioClipPtr PaletteClip(std::string_view name) {
    if (!SoundPalette::instance) return nullptr;
    const AudioClipPtr* clip =
        FindIf(SoundPalette::instance->sounds, [name](const auto& each) { return each->Name() == name; });
    return clip ? *clip : nullptr;
}

}  // namespace

void BuildHud(GameCanvas& canvas, const GameSessionSettings& session) {
    // Closed, it is unseen but still active: the controls must hear of options that change during a pause.
    const auto screen = Box(canvas.Owner(), "HUD");
    auto& fade = screen.Add<ScreenFadeAnimation>();
    fade.ControlGameObjectState = false;
    // A closed scale of 1 leaves the size alone, so that opening and closing only fade.
    // Snap(false) then puts the HUD into its closed state at once, without playing the animation.
    fade.closedScale = Vec2(1.0f);
    fade.animationSpeed = 0.25f;
    fade.Snap(false);

    auto& hud = screen.Add<GameProcessUI>();
    hud.gameCanvas = canvas;
    hud.animation = fade;
    canvas.gameProcessUI = hud;

    // Made before the buttons and plates, which therefore lie in front of the touch areas.
    PlayerControls& controls = BuildTouchControls(screen);
    controls.gameCanvas = canvas;
    controls.rpmUI = BuildDragGauge(screen);
    canvas.playerControls = controls;

    const auto buttons = Row(screen).Place(Align::TopLeft, {kMargin, -kPadding}, {300.0f, kControlHeight});
    IconButton(buttons, "pause").Bind("GameProcessUI.OpenPause", hud, &GameProcessUI::OpenPause);
    hud.slomoButton = IconButton(buttons, "timer-sand").Bind("GameProcessUI.GoSlomo", hud, &GameProcessUI::GoSlomo);

    BuildScore(screen, hud, session);
    BuildToasts(screen, hud);
    // The dial is always reachable through speed, but only becomes the speedometer outside Drag,
    // where BuildDragGauge supplies the instrument instead. It stays hidden until something shows
    // it.
    const auto dial = BuildSpeedDial(screen, canvas).Hidden();
    hud.speed = dial;
    if (session.GameMode != GameModes::Drag) hud.speedometer = dial;
}

void BuildCountdown(GameCanvas& canvas) {
    // The counter and its audio source sit on the holder, and only the child "Lights" is tweened.
    const auto holder = Box(canvas.Owner(), "Countdown");
    auto& counter = holder.Add<StartCounter>();
    counter.AudioSource = holder.Add<AudioSource>();
    // A blend of 0 plays the ticks as flat sound, equally loud wherever the camera is.
    counter.AudioSource->spatialBlend = 0.0f;
    counter.CountClip = PaletteClip(Sounds::kCountdownTick);
    counter.FinalCountClip = PaletteClip(Sounds::kCountdownGo);
    counter.from = kFaint;
    counter.to = kGood;
    canvas.startCounter = counter;

    const auto lights = Reveal(holder, "Lights").Place(Align::Center, {0.0f, 190.0f}, {400.0f, 330.0f});
    // Closed, the lights are half as large again, so they shrink into place as they open.
    lights->closedScale = Vec2(1.5f);
    lights->duration = 0.4f;
    counter.animation = lights;
    const auto housing = Fill(lights, kGlass, Image::kRound).Dock(Align::Top, 116.0f, {kSpace, 0.0f});
    housing.Row(kSpace, {}, Align::Center);
    // The lamps start in the same colour as counter.from, so nothing jumps when the counter takes
    // over their colours.
    for (int i = 0; i < 3; ++i) counter.lines.push_back(Fill(housing, kFaint, Image::kRound).Sized(Vec2(84.0f)));
    counter.counterText = Hero(lights).TypeSize(180.0f).Centered().Shadowed().Dock(Align::Bottom, 220.0f);
}

}  // namespace kv
