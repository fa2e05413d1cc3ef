/*
 * Sets up the surroundings that the older race screens look for. One helper rewrites the session
 * as a championship under way, while others add a replay zone to the race or build a stage row
 * under a given parent. AddZone and IsWatching go through Race(), so a track must be loaded before
 * they are called.
 */
#pragma once

#include "content/kit/kit.h"
#include "engine/render/camera.h"
#include "progression/championship_catalogue.h"
#include "progression/championships/championship_stage_select.h"
#include "race/level_manager.h"
#include "race/replay/gif_zone.h"
#include "race/scene_objects.h"
#include "support/race_test.h"
#include "ui/widgets/tooltips.h"
#include "world/all_levels.h"

namespace kv {

/// A track to which a test adds one of the older race screens.
class OlderRaceTest : public RaceTest {
protected:
    static constexpr std::string_view kTrack = "Coast.village";
    static constexpr std::string_view kDriftTrack = "Harbour.quay";

    /// Makes the session the first stage, just won, of a championship with two drift stages to go.
    static ChampionshipStages& EnterChampionship() {
        // Both drift stages share this one track and differ just in their index.
        const auto* drift = Hub().AllLevels->Find(kDriftTrack);
        Session().modeType = GameSessionSettings::ModeType::Career;
        Session().championship = std::make_shared<ChampionshipStages>();
        ChampionshipStages& stages = *Session().championship;
        stages.moneyPrize = 8000;
        stages.xpPrize = 100;
        // Stage 0 carries the final true, which marks it as won; the drift stages leave that field
        // at its default.
        stages.ChampionshipRaces = {{Hub().AllLevels->Find(kTrack), 0, GameModes::Time, true},
                                    {drift, 1, GameModes::Drift},
                                    {drift, 2, GameModes::Drift}};
        return stages;
    }

    static GifZone& AddZone(int cameras) {
        auto& zone = Object::Create("Zone").Add<GifZone>();
        for (int i = 0; i < cameras; ++i) zone.cams.push_back({.cam = zone.Owner().AddChild("Eye").Add<Camera>()});
        // Comes after the loop so that the cameras just added are covered too.
        zone.disableAll();
        Race().sceneObjects->gifZones.emplace_back(zone);
        return zone;
    }

    // The replay flag, the main camera and the race's own camera transform must agree. `camera` is
    // an unchecked index into cams.
    static bool IsWatching(const GifZone& zone, int camera) {
        const Camera& eye = *zone.cams[camera].cam;
        return zone.Replaying && Camera::Main() == &eye && Race().currentCameraTransform == &eye.Owner();
    }

    static ChampionshipLevel& BuildStageRow(Object& parent) {
        Object& root = kit::Box(parent);
        auto& row = root.Add<ChampionshipLevel>();
        for (auto* text : {&row.TrackName, &row.modeName, &row.targetResult}) *text = kit::Label(root);
        row.TrackMode = kit::Picture(root);
        row.TrackImage = kit::Picture(root);
        row.isDoneStatus = kit::Box(root);
        row.Tooltip = root.Add<TooltipAnimation>();
        return row;
    }

    /// Until the advert card has come and gone.
    void SitThroughVideo() { Run(45.0); }
};

}  // namespace kv
