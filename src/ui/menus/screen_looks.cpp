/*
 * Finds a garage screen's title, backdrop, analytics screen and shop source in a constant table,
 * by the numeric value of its state. The rows carry no key, so a screen added, removed or moved in
 * the enumeration needs the same change here, or the screens after it take their neighbours'
 * looks. A row without a fourth value keeps the default shop source, home.
 */
#include "ui/menus/screen_looks.h"

namespace kv {
namespace {

using enum BackgroundBlur::ColorState;
using Report = ScreenLook::Report;
using Source = GarageUI::ShopSource;

/// In the order of `GarageUI::ScreenState`.
constexpr std::array<ScreenLook, GarageUI::kScreenCount> kLooks{{
    {"", Transparent, Report::home},
    {"Settings", DarkBlur, Report::settings_home},
    {"My Vehicles", Transparent, Report::my_vehicles, Source::vehicle_select},
    {"Vehicle Store", Transparent, Report::shop_vehicles, Source::vehicle_buy},
    {"Objectives", LightBlur, Report::tasks_home, Source::tasks},
    {"Objectives", LightBlur, Report::tasks_home_daily, Source::tasks_daily},
    {"Prize", LightBlur, Report::everydays, Source::everyday},
    {"Career", LightBlur, Report::career, Source::career},
    {"gamemodes", LightBlur, Report::game_modes, Source::game_modes},
    {"Styling", Transparent, Report::styling, Source::styling},
    {"Tuning", LightBlur, Report::tuning, Source::tuning},
    {"Player Profile", LightBlur, std::nullopt},
    {"Maps", LightBlur, Report::tracks, Source::map_select},
    {"Level options", LightBlur, Report::race_options, Source::level_options},
    {"Level options", LightBlur, Report::race_options, Source::level_options},
    {"View", Transparent, std::nullopt},
    {"Championship", LightBlur, Report::championship_stages, Source::championship_stages},
    {"Trials", LightBlur, Report::trials, Source::trials},
    {"Friends", LightBlur, std::nullopt},
    {"Daily Event", LightBlur, Report::daily_event},
    {"Inventory", DarkBlur, std::nullopt},
    {"My Vehicles", Transparent, Report::my_vehicles},
    {"Store", DarkBlur, Report::shop},
    {"Season", LightBlur, Report::career},
}};

}  // namespace

// The state must count from zero without gaps. A value outside the table makes at() throw
// std::out_of_range, and the reference returned stays valid for the whole run.
const ScreenLook& LookOf(GarageUI::ScreenState state) {
    return kLooks.at(static_cast<std::size_t>(state));
}

}  // namespace kv
