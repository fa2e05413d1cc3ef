#pragma once

#include <array>
#include <string_view>

namespace kv {

class GarageUI;
class Object;

/// The places on the home screen that other builders fill.
struct HomePages {
    Object& offers;
    Object& gameModes;
    Object& dailyEvent;
    Object& career;
};

void BuildTopBar(Object& canvas, GarageUI& router);
HomePages BuildHomeScreen(Object& screens, GarageUI& router);
/// The tracks on the posters of the game modes' tab, from the top left: the pictures that a player sees first.
inline constexpr std::array<std::string_view, 6> kPosterTracks = {
    "Coast.village", "Forest.maple", "Harbour.quay", "Airfield.quarter", "Harbour.slalom", "Vuzoz_Map.valley"};

void BuildGameModesTab(Object& page, GarageUI& router);
void BuildTrackScreen(Object& screens, GarageUI& router);
void BuildCareerTab(Object& page, Object& popups, GarageUI& router);
void BuildSeasonScreen(Object& screens, GarageUI& router);

}  // namespace kv
