/*
 * Turns one line of a script into a call on the game and a JSON reply. `RunCommand` takes the
 * first word, looks it up in `kCommands` and hands the remaining words to the function found,
 * which reads them in order. That function returns null when it has nothing to tell, or an object
 * whose members join the reply. It refuses by throwing `PlayError`, which becomes an error reply,
 * so the script can go on.
 */
#include "playtest/commands.h"

#include <fmt/format.h>
#include <map>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "playtest/arguments.h"
#include "playtest/autopilot.h"
#include "playtest/race_start.h"
#include "playtest/reports.h"

namespace kv {

namespace {

constexpr double kDefaultLimit = 300.0;  ///< s
constexpr double kLongestRun = 1e6;      ///< s

// `Touch` matches a word of the script to these names through `ParseEnum`, so renaming one changes
// the command.
enum class TouchStep { down, move, up };

// `Seconds` has already refused NaN and infinity, so two comparisons settle the range: 0 and 1e6
// pass, -1 throws.
double Duration(Arguments& arguments) {
    const double seconds = arguments.Seconds();
    if (seconds < 0.0 || seconds > kLongestRun) throw PlayError("the time is out of range");
    return seconds;
}

Reply Wait(Playthrough& game, Arguments& arguments) {
    game.Run(Duration(arguments));
    return {};
}

Reply Until(Playthrough& game, Arguments& arguments) {
    const auto phase = arguments.Name<Phase>();
    // "until racing 20" gives up to 20 s, and "until racing" the default of 300.
    game.Until(phase, arguments.Any() ? Duration(arguments) : kDefaultLimit);
    return {};
}

Reply Tap(Playthrough& game, Arguments& arguments) {
    // A bound argument may hold spaces, so the number is told apart by being the last word.
    const std::string_view line = arguments.Rest();
    Arguments words(line);
    // "Name" and "Name(a b)" both give 0, the first for want of a space and the second for its
    // closing bracket. "Name(a b) 2" ends in neither way, so 2 is taken off the end and "Name(a
    // b)" is left.
    const bool numbered = !line.ends_with(')') && line.find(' ') != std::string_view::npos;
    const int nth = numbered ? words.LastWord().Integer() : 0;
    game.Tap(words.Rest(), nth);
    return {};
}

Reply Slide(Playthrough& game, Arguments& arguments) {
    // The value must come off the end first, in a statement of its own; what is left is then the
    // name, spaces included.
    const float value = arguments.LastWord().Number();
    game.Slide(arguments.Rest(), value);
    return {};
}

Reply Touch(Playthrough& /*game*/, Arguments& arguments) {
    const int id = arguments.Integer();
    const auto step = arguments.Name<TouchStep>();
    // Values in braces are evaluated from left to right, so x is read before y. The height is
    // flipped: on a screen 720 pixels high, 100 becomes 620.
    const Vec2 pixel{arguments.Number(), static_cast<float>(Screen::Height()) - arguments.Number()};
    // A finger, unlike the mouse, tells the game that it runs on a touch screen.
    Input::FeedTouchScreen();
    if (step == TouchStep::down) Input::FeedTouchDown(id, pixel);
    if (step == TouchStep::move) Input::FeedTouchMove(id, pixel);
    if (step == TouchStep::up) Input::FeedTouchUp(id, pixel);
    return {};
}

Reply Key(Playthrough& /*game*/, Arguments& arguments) {
    const bool down = arguments.LastWord().Either("down", "up");
    Input::FeedKey(arguments.Rest(), down);
    return {};
}

Reply Tilt(Playthrough& /*game*/, Arguments& arguments) {
    Input::FeedAcceleration({arguments.Number(), arguments.Number(), arguments.Number()});
    return {};
}

Reply Wheel(Playthrough& /*game*/, Arguments& arguments) {
    Input::FeedWheel(arguments.Number());
    return {};
}

Reply Race(Playthrough& /*game*/, Arguments& arguments) {
    if (!InGarage()) throw PlayError("a race starts from the garage");
    const std::string_view level = arguments.Word();
    const auto mode = arguments.Name<GameModes>();
    if (arguments.Any()) {
        // Read before the call below, because the order in which a call's arguments are evaluated
        // is not fixed and the setup could otherwise take the model's word. Once a model is named
        // the setup is required, since reading a missing word throws.
        const auto model = arguments.Name<Enums::AwalibleVehicles>();
        StartSandboxRace(level, mode, StockCar(model, arguments.Name<Enums::Setup>()));
    } else {
        StartSandboxRace(level, mode, CurrentCar());
    }
    return {};
}

Reply Clock(Playthrough& game, Arguments& arguments) {
    // Reads `Seconds` directly and not through `Duration`, so the limits on a wait do not apply to
    // a jump of the clock.
    game.MoveClock(arguments.Seconds());
    return {};
}

Reply Size(Playthrough& /*game*/, Arguments& arguments) {
    Screen::SetSize({arguments.Integer(), arguments.Integer()});
    return {};
}

Reply Shot(Playthrough& /*game*/, Arguments& arguments) {
    const std::string_view file = arguments.Rest();
    const Bitmap picture = Graphics::Screenshot();
    try {
        picture.SavePng(file);
    } catch (const std::runtime_error& error) {
        // `RunCommand` catches `PlayError` alone. Without this change of type, a file that cannot
        // be written would end the whole script instead of failing one command.
        throw PlayError(error.what());
    }
    return {};
}

Reply Draw(Playthrough& game, Arguments& arguments) {
    game.App().SetDrawing(arguments.Either("on", "off"));
    return {};
}

Reply SwitchAutopilot(Playthrough& /*game*/, Arguments& arguments) {
    if (arguments.Either("on", "off")) {
        Autopilot::SwitchOn();
    } else {
        Autopilot::SwitchOff();
    }
    return {};
}

Reply Stats(Playthrough& /*game*/, Arguments& /*arguments*/) {
    const Gpu::Stats stats = Graphics::LastFrameStats();
    return {{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}};
}

Reply Background(Playthrough& game, Arguments& /*arguments*/) {
    game.App().SetPaused(true);
    game.App().SetPaused(false);
    return {};
}

/// What a careful player would find wrong on the screen, and the errors logged so far.
Reply Audit(Playthrough& /*game*/, Arguments& /*arguments*/) {
    return {{"flaws", UiInspection::Audit()}, {"errors", Log::RecentErrors()}};
}

/// The road of the present race, a point every few metres (2 unless told).
Reply Road(Playthrough& /*game*/, Arguments& arguments) {
    // A step under 0.5 is raised to it: "road 0.1" reports as "road 0.5" does.
    return ReportRoad(arguments.Any() ? std::max(arguments.Number(), 0.5f) : 2.0f);
}

// Gives a report that takes no arguments the signature that the table needs, with one instance for
// each report.
template <Reply (*Report)()>
Reply Describe(Playthrough& /*game*/, Arguments& /*arguments*/) {
    return Report();
}

const std::map<std::string_view, Reply (*)(Playthrough&, Arguments&)> kCommands = {
    {"audit", Audit},
    {"autopilot", SwitchAutopilot},
    {"background", Background},
    {"catalogue", Describe<ReportCatalogue>},
    {"clock", Clock},
    {"draw", Draw},
    {"key", Key},
    {"race", Race},
    {"road", Road},
    {"shot", Shot},
    {"size", Size},
    {"slide", Slide},
    {"state", Describe<ReportState>},
    {"stats", Stats},
    {"tap", Tap},
    {"tilt", Tilt},
    {"touch", Touch},
    {"ui", Describe<ReportUi>},
    {"until", Until},
    {"wait", Wait},
    {"wheel", Wheel},
};

}  // namespace

Reply RunCommand(Playthrough& game, std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw PlayError(fmt::format("unknown command \"{}\"", name));

        const Reply members = command->second(game, arguments);
        Reply reply = {{"ok", true}};
        // A command that ends in `return {}` gives null, and `update` throws on anything but an
        // object. The reply type keeps the order of insertion, so "ok" stays in front of the added
        // members.
        if (!members.is_null()) reply.update(members);
        return reply;
    } catch (const PlayError& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace kv
