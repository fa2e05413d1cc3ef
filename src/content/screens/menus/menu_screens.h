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

}  // namespace kv
