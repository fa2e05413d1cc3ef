/*
 * Fills in how the game's catalogue entries look and which text terms they use. One entry point
 * sets the common icons and then passes each group to a helper of its own. Descriptions are not
 * written here: an entry gets a term for its name and, in most groups, a second one made by adding
 * a fixed ending. Some helpers replace whole entries, while others only complete them and rely on
 * the identifying value that is already there.
 */
#include "content/support_catalogue.h"

#include <fmt/format.h>

#include "content/kit/theme.h"
#include "content/mode_icons.h"
#include "content/screens/shop/goods_pictures.h"
#include "data/support.h"
#include "engine/base/enum_names.h"

namespace kv {
namespace {

/// An entry's description is under its name's term plus this.
constexpr const char* kAbout = ".about";

// Grades and klasses climb through these colours in the same order, so a rank looks alike in both;
// red is left for the sixth klass.
constexpr Color kGrey = Color::Hex(0x9AA6B8);
constexpr Color kGreen = Color::Hex(0x4FC978);
constexpr Color kBlue = Color::Hex(0x409CFF);
constexpr Color kPurple = Color::Hex(0xB36BFF);
constexpr Color kOrange = Color::Hex(0xFF9A2E);
constexpr Color kRed = Color::Hex(0xFF5468);

void FillGrades(Support::AllGrades& grades) {
    const auto fill = [](Support::AllGrades::Grade& entry, Color color) {
        entry.color = color;
        // The term is built from the entry's own `grade`, which must therefore be set before this
        // runs.
        entry._term = fmt::format("grade.{}", EnumName(entry.grade));
    };
    fill(grades.G1, kGrey);
    fill(grades.G2, kGreen);
    fill(grades.G3, kBlue);
    fill(grades.G4, kPurple);
    fill(grades.G5, kOrange);
}

void FillDetailTypes(Support::AllDetailTypes& types) {
    using enum Enums::DetailType;
    // Builds a complete entry, so whatever the field held before is replaced. For "detail.wheel"
    // the description's term becomes "detail.wheel.about".
    const auto entry = [](Enums::DetailType type, const std::string& term, std::string_view icon) {
        return Support::AllDetailTypes::Detail{type, term, term + kAbout, Sprite::Icon(icon)};
    };
    types.Engine = entry(Engine, "detail.engine", "engine");
    types.Compressor = entry(Compressor, "detail.compressor", "fan");
    types.Transmission = entry(Transmission, "detail.transmission", "settings");
    types.Wheel = entry(Wheel, "detail.wheel", "album");
    types.Suspension = entry(Suspension, "detail.suspension", "tune-vertical");
    types.Chassis = entry(Chassis, "detail.chassis", "car");
}

// Only the sprite is assigned; everything else in a klass is left as it was.
void FillKlasses(Support::AllKlasses& klasses) {
    klasses.K1.KlassSprite = Sprite::Icon("numeric-1-box", kGrey);
    klasses.K2.KlassSprite = Sprite::Icon("numeric-2-box", kGreen);
    klasses.K3.KlassSprite = Sprite::Icon("numeric-3-box", kBlue);
    klasses.K4.KlassSprite = Sprite::Icon("numeric-4-box", kPurple);
    klasses.K5.KlassSprite = Sprite::Icon("numeric-5-box", kOrange);
    klasses.K6.KlassSprite = Sprite::Icon("numeric-6-box", kRed);
}

void FillSetups(Support::AllSetups& setups) {
    const auto fill = [](Support::AllSetups::Setup& entry, const std::string& term) {
        entry._term = term;
        entry._descTerm = term + kAbout;
    };
    fill(setups.Race, "setup.race");
    fill(setups.Rally, "setup.rally");
    fill(setups.Drift, "setup.drift");
    // The undefined setup gets terms as well, so a screen can name the absence of a choice like
    // any other setup.
    fill(setups.Undefined, "setup.none");
}

void FillBoxes(Support::AllBoxes& boxes) {
    const auto fill = [](Support::AllBoxes::Box& entry, Sprite picture) {
        entry._term = fmt::format("box.{}", EnumName(entry.boxType));
        // Uses the term from the line above, so the two must stay in this order. `boxType` has to
        // be set beforehand, as it supplies the name.
        entry._description = entry._term + kAbout;
        entry.icon = std::move(picture);
    };
    // Daily boxes are drawn as gifts, while event and shop boxes are crates; the colour tells the
    // three steps of each kind apart.
    fill(boxes.daily_1, GiftPicture(kGreen));
    fill(boxes.daily_2, GiftPicture(kBlue));
    fill(boxes.daily_3, GiftPicture(kPurple));
    fill(boxes.daily_event_1, CratePicture(theme::kBronze));
    fill(boxes.daily_event_2, CratePicture(theme::kSilver));
    fill(boxes.daily_event_3, CratePicture(theme::kGold));
    fill(boxes.shop_1, CratePicture(kBlue));
    fill(boxes.shop_2, CratePicture(kPurple));
    fill(boxes.shop_3, CratePicture(kOrange));
}

void FillGameModes(Support::AllGameModes& modes) {
    const auto entry = [](GameModes mode, const std::string& term) {
        // The picture is looked up by the mode itself, so the icon is chosen in `ModeIcons` and
        // not here.
        return Support::AllGameModes::GameMode{mode, ModeIcons().GetGameModeIcon(mode), term, term + kAbout};
    };
    modes.Time = entry(GameModes::Time, "mode.time");
    modes.Duel = entry(GameModes::Duel, "mode.duel");
    modes.Drag = entry(GameModes::Drag, "mode.drag");
    modes.Drift = entry(GameModes::Drift, "mode.drift");
    modes.Gymkhana = entry(GameModes::Gymkhana, "mode.gymkhana");
}

}  // namespace

// The helpers write to separate groups and none reads another's result, so their order is free.
void FillSupport(Support& support) {
    support.CrystalsSprite = Sprite::Icon(theme::kCrystalIcon, theme::kCrystals);
    support.CashSprite = Sprite::Icon(theme::kCashIcon, theme::kCash);
    support.InstrumentsSprite = Sprite::Icon("wrench");
    support.VehicleSprite = Sprite::Icon("car", theme::kAccent);
    support.TuningSprite = Sprite::Icon("engine");
    FillGrades(support.allGrades);
    FillDetailTypes(support.allDetailTypes);
    FillKlasses(support.allKlasses);
    FillSetups(support.allSetups);
    FillBoxes(support.allBoxes);
    FillGameModes(support.allGameModes);
}

}  // namespace kv
