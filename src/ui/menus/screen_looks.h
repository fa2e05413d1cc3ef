#pragma once

#include <optional>
#include <string_view>

#include "ui/menus/garage_ui.h"
#include "ui/widgets/background_blur.h"

namespace kv {

/// What goes with a menu screen.
struct ScreenLook {
    using Report = VORLAN::AnalyticsVocabulary::ParameterScreenTypes;

    std::string_view title;  ///< A term.
    BackgroundBlur::ColorState backdrop;
    std::optional<Report> report;
    GarageUI::ShopSource shopSource = GarageUI::ShopSource::home;  ///< Of the shop when it is opened over this screen.
};

const ScreenLook& LookOf(GarageUI::ScreenState state);

}  // namespace kv
