/*
 * Puts together the canvas of a race. BuildRaceCanvas takes the session, creates the GameCanvas
 * and lets the builders add their screens one after another, each filling in its own references on
 * the canvas. The order of the calls is also the order of the layers, from back to front. The race
 * heading and the trophy icon are defined here because several screens share them.
 */
#include "content/screens/race/race_canvas.h"

#include "content/screens/race/race_screens.h"
#include "content/screens/shop/quick_popups.h"
#include "core/game_manager.h"
#include "garage/shop/fast_crystalls.h"
#include "ui/race/game_canvas.h"
#include "ui/race/new_finish_menu.h"
#include "world/all_levels.h"

namespace kv {

using namespace kit;

namespace {

/// The edges of the screen take on a cold glow.
Node<PanelTween> BuildSlomoTint(Object& parent) {
    constexpr float kDepth = 320.0f;
    const Color glow = kCrystals.WithAlpha(0.4f);
    const auto tint = Reveal(parent, "Slow motion");
    // The lower gradient is the upper one reversed, so both are strongest at the edge and clear
    // 320 units further in.
    Shade(tint, glow, glow.WithAlpha(0.0f)).Dock(Align::Top, kDepth);
    Shade(tint, glow.WithAlpha(0.0f), glow).Dock(Align::Bottom, kDepth);
    return tint;
}

Node<PanelTween> BuildRespawnCover(Object& parent) {
    const auto cover = Reveal(parent, "Respawn");
    Fill(cover, kNight);
    return cover;
}

std::string KindTerm(GameSessionSettings::ModeType kind) {
    switch (kind) {
        case GameSessionSettings::ModeType::Career: return "race.kind.championship";
        case GameSessionSettings::ModeType::CareerNew: return "race.kind.mission";
        case GameSessionSettings::ModeType::DailyEvent: return "race.kind.daily";
        default: return "race.kind.free";
    }
}

}  // namespace

GameCanvas& BuildRaceCanvas() {
    // Without a GameManager the canvas is built from default settings, which is one way for a
    // session to come without a level.
    const GameSessionSettings session = GameManager::Access ? GameManager::Access->settings : GameSessionSettings();
    const auto root = NewCanvas(nullptr, "Race canvas");
    auto& canvas = root.Add<GameCanvas>();
    // The two full-screen effects come first, so they cover the track but stay behind the HUD and
    // the menus.
    canvas.SloMoFade = BuildSlomoTint(root);
    canvas.RespawnFade = BuildRespawnCover(root);
    BuildHud(canvas, session);
    BuildCountdown(canvas);
    BuildPrepareScreen(canvas, session);
    BuildOverviewPanels(canvas);
    BuildPauseScreen(canvas, session);
    BuildFinishScreen(canvas, session);
    // BuildFinishScreen sets newFinishMenu, so this must come after it.
    canvas.newFinishMenu->fastCrystalls = BuildFastCrystals(root);
    return canvas;
}

Node<RectTransform> BuildRaceHeading(Object& parent, const GameSessionSettings& session) {
    const auto heading = Column(parent, 0.0f, Align::Left);
    Caption(heading, KindTerm(session.modeType));
    // A session without a level gets an empty name, and the line above still tells the kind of
    // race.
    Heading(heading)->SetText(session.currentLevel ? session.currentLevel->LevelNameString : "");
    return heading;
}

std::string_view TrophyIcon(bool mission) {
    return mission ? "trophy" : "trophy-award";
}

}  // namespace kv
