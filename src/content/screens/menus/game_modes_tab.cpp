/*
 * Builds the tab of game modes as two rows of three posters. Five of them select a mode by name
 * and the sixth starts a quick race. The picker component sits on the page and uses the fade
 * animation already there, so the page must come with one.
 */
#include <fmt/format.h>

#include "content/screens/menus/menu_screens.h"
#include "content/screens/menus/track_photo.h"
#include "content/tracks/track_picture.h"
#include "core/game_manager.h"
#include "data/support.h"
#include "engine/base/enum_names.h"
#include "race/all_game_modes.h"
#include "ui/menus/game_modes.h"
#include "ui/menus/garage_ui.h"
#include "ui/menus/mode_choice.h"

namespace kv {

using namespace kit;

namespace {

// Returns the button unbound, so that callers can attach different actions. The term names the
// tile first and is moved into the title later; that order matters, as a moved string can't be
// relied on. The shade runs from clear to 60% night behind the captions.
Node<Button> Poster(Object& row, std::string_view levelId, Sprite icon, std::string nameTerm, std::string aboutTerm) {
    const auto tile = Tile(row, nameTerm).Flexible();
    CaptionedPhoto(tile, TrackPicture(levelId));
    Shade(tile, kNight.WithAlpha(0.0f), kNight.WithAlpha(0.6f), kPanelRadius).Dock(Align::Bottom, 260.0f);

    const auto captions = Column(tile, 2.0f, Align::Bottom).Stretch({kPadding, kSpace});
    const auto name = Row(captions, kGap).Height(64.0f);
    Icon(name, std::move(icon), 52.0f).Tint(kAccent);
    Title(name, std::move(nameTerm)).TypeSize(48.0f).Shadowed();
    Paragraph(captions, std::move(aboutTerm))
        .TypeSize(kCaptionSize)
        .Tint(kSilver)
        .Height(70.0f)
        .Aligned(Align::TopLeft);
    return tile;
}

// The unqualified GameModes is the mode's enum, while Menus::GameModes is the picker. The mode's
// icon goes on its poster and into the picker's modeSprites. That list must already have the slot,
// because at() does not grow it.
void AddMode(Object& row, Menus::GameModes& picker, GameModes mode, std::string_view picturedLevel) {
    const GameManager& hub = *GameManager::Access;
    const auto entry = hub.Support->allGameModes.Find(mode);
    const Sprite icon = hub.allGameModes->GetGameModeIcon(mode);
    picker.modeSprites.at(ModeChoice::Of(mode).homeSprite) = icon;

    const std::string_view name = EnumName(mode);
    Poster(row, picturedLevel, icon, entry._modeTerm, entry._modeDescTerm)
        .Bind(fmt::format("GameModes.SelectGameMode({})", name), picker,
              [&picker, name] { picker.SelectGameMode(name); });
}

}  // namespace

void BuildGameModesTab(Object& page, GarageUI& router) {
    auto& picker = page.Add<Menus::GameModes>();
    picker.garageUI = router;
    picker.Animation = page.Get<ScreenFadeAnimation>();
    router.gameModes = picker;

    const auto rows = Column(page, kSpace);
    const auto upper = Row(rows, kSpace).Flexible();
    AddMode(upper, picker, GameModes::Time, kPosterTracks[0]);
    AddMode(upper, picker, GameModes::Duel, kPosterTracks[1]);
    AddMode(upper, picker, GameModes::Drift, kPosterTracks[2]);

    const auto lower = Row(rows, kSpace).Flexible();
    AddMode(lower, picker, GameModes::Drag, kPosterTracks[3]);
    AddMode(lower, picker, GameModes::Gymkhana, kPosterTracks[4]);
    // A quick race has no entry among the modes, so it skips AddMode and brings its own icon and
    // terms. It fills no slot in modeSprites.
    Poster(lower, kPosterTracks[5], Sprite::Icon("flash"), "menu.quick_race", "menu.quick_race.about")
        .Bind("GameModes.Random(valley)", picker, [&picker] { picker.Random("valley"); });
}

}  // namespace kv
