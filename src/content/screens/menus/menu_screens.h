#pragma once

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
void BuildGameModesTab(Object& page, GarageUI& router);
void BuildTrackScreen(Object& screens, GarageUI& router);
void BuildCareerTab(Object& page, Object& popups, GarageUI& router);
void BuildSeasonScreen(Object& screens, GarageUI& router);

}  // namespace kv
