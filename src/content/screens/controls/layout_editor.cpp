/*
 * Builds the screen on which the player picks how to steer, accelerate and brake, and drags the
 * widgets into place. It uses the same panel as the race, but puts drag handles on the zones where
 * the race puts input. Tabs, presets and drags all act on the one CustomController and then
 * commit, which saves the layout and raises the controller's event. The panel is switched on last,
 * once the controller has its zones and its toggles.
 */
#include "content/screens/controls/layout_editor.h"

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "content/screens/controls/control_panel.h"
#include "engine/base/enum_names.h"
#include "ui/widgets/back_key.h"
#include "vehicles/input/custom_controller.h"
#include "vehicles/input/drag_handle.h"

namespace kv {
using namespace kit;
namespace {

using GasType = CustomController::GasType;
using TurnType = CustomController::TurnType;
using BrakeType = CustomController::BrakeType;
using HandbrakeType = CustomController::HandbrakeType;

constexpr int kEditorOrder = kSceneOrder + 50;
constexpr float kRowHeight = 72.0f;
constexpr float kNameWidth = 190.0f;
constexpr float kWideRow = 1.4f;  // The share of a row of four options, beside a shorter one.

/// Every change is kept, and reaches a race that is waiting behind the editor.
void Commit(CustomController& editor) {
    editor.SaveData();
    editor.InvokeEvent();
}

// Lays a tinted frame over the zone, so the player sees the whole rectangle that can be grabbed
// and not just its picture. Both handlers hold references to the editor and the zone, which live
// on the same screen as the handle.
void MakeDraggable(CustomController& editor, RectTransform& zone) {
    const auto area = Fill(zone.Owner(), kCrystals.WithAlpha(0.07f), kPanelRadius);
    area->borderWidth = 2.0f;
    area->borderColor = kCrystals.WithAlpha(0.45f);
    Icon(area, "cursor-move", 0.0f, kCrystals).Place(Align::BottomLeft, Vec2(kTight), Vec2(36.0f));

    auto& handle = zone.Owner().Add<DragHandle>();
    handle.onGrabbed.Subscribe(&editor, [&editor, &zone] { editor.StartDrag(zone); });
    // Saving waits for the drop, so a drag ends in one save however far the widget has moved.
    handle.onDropped.Subscribe(&editor, [&editor] { Commit(editor); });
}

/// A named group of tabs, one for each way of doing a thing.
template <class Choice>
class ChoiceRow {
public:
    using Chooser = void (CustomController::*)(Choice);

    // `name` is kept as a view, so its text has to outlive the calls to Option. The callers pass
    // literals. The ToggleGroup goes on the row itself, where Option looks for it.
    ChoiceRow(Object& parent, std::string term, CustomController& controller, std::string_view name, Chooser chooser)
        : row(Row(parent, kTight).Flexible()), editor(controller), operation(name), choose(chooser) {
        Caption(row, std::move(term)).Width(kNameWidth);
        row.Add<ToggleGroup>();
    }

    // Replaces the share that the constructor gave the row. It can be const because it changes the
    // object behind the node and not the node.
    void Widen() const { row.Flexible(kWideRow); }

    Toggle& Option(Choice choice, std::string term) const {
        const auto tab = Tab(row, std::move(term)).Height(kRowHeight).Flexible();
        tab->SetGroup(&row.Root().template Get<ToggleGroup>());
        // Names the call with its argument, as in CustomController.ChooseTurnType(Wheel) for the
        // wheel tab.
        const std::string action = fmt::format("CustomController.{}({})", operation, EnumName(choice));
        // The handler takes the controller and the chooser and not `this`, because a ChoiceRow is
        // a local that is gone when AddChoices returns, while its tabs stay.
        return *tab.Bind(action, editor, [&controller = editor, chooser = choose, choice](bool on) {
            // A tab that goes off must not act: it would choose its own option again over the one
            // just picked.
            if (!on) return;
            (controller.*chooser)(choice);
            // The order matters. The chooser sets the new type, the positions are then set for it,
            // and the commit comes last so that the finished state is what gets saved and
            // announced.
            controller.SetPositions();
            Commit(controller);
        });
    }

private:
    Node<RectTransform> row;
    CustomController& editor;
    std::string_view operation;
    Chooser choose;
};

// Pairs the rows so that one of four options stands beside a shorter one, of three above and two
// below, and the longer row is widened in both lines. Every tab is also stored in the editor's own
// field for that option, so a new option needs a field there as well as a tab here.
void AddChoices(Object& bar, CustomController& editor) {
    const auto upper = Row(bar, kMargin);
    const ChoiceRow turn(upper, "Touch.Steering", editor, "ChooseTurnType", &CustomController::ChooseTurnType);
    turn.Widen();
    editor.turnButton = turn.Option(TurnType::Button, "Touch.Buttons");
    editor.turnWheel = turn.Option(TurnType::Wheel, "Touch.Wheel");
    editor.turnSlider = turn.Option(TurnType::Slider, "Touch.Slider");
    editor.turnTilt = turn.Option(TurnType::Tilt, "Touch.Tilt");

    const ChoiceRow gas(upper, "Touch.Gas", editor, "ChooseGasType", &CustomController::ChooseGasType);
    editor.gasButton = gas.Option(GasType::Button, "Touch.Pedal");
    editor.gasSlider = gas.Option(GasType::Slider, "Touch.Slider");
    editor.gasAuto = gas.Option(GasType::Auto, "Touch.Auto");

    const auto lower = Row(bar, kMargin);
    const ChoiceRow hand(lower, "Touch.Handbrake", editor, "ChooseHandBrakeType",
                         &CustomController::ChooseHandBrakeType);
    hand.Widen();
    editor.handbrakeButton = hand.Option(HandbrakeType::Button, "Touch.Button");
    editor.handbrakeAsBrake = hand.Option(HandbrakeType::AsBrake, "Touch.AsBrake");
    editor.handBrakeAuto = hand.Option(HandbrakeType::Auto, "Touch.Auto");
    editor.handBrakeOff = hand.Option(HandbrakeType::Off, "Touch.Off");

    const ChoiceRow brake(lower, "Touch.Brake", editor, "ChooseBrakeType", &CustomController::ChooseBrakeType);
    editor.brakeButton = brake.Option(BrakeType::Button, "Touch.Pedal");
    editor.brakeSlider = brake.Option(BrakeType::Slider, "Touch.Slider");
}

void AddPresets(Object& row, CustomController& editor) {
    using enum CustomController::Preset;
    Caption(row, "Touch.StartFrom").Width(kNameWidth);
    // The first pair is spelled out because the loop takes its element type from it. The bare
    // braces after it are then read as the same pair of preset and term.
    for (const auto& [preset, term] : {std::pair{kBasic, "Touch.Basic"},
                                       {kComfort, "Touch.Comfort"},
                                       {kPro, "Touch.Pro"},
                                       {kSliders, "Touch.Sliders"},
                                       {kHard, "Touch.Hard"}}) {
        // A plain int serves both the action's name and the call, and the handler keeps its own
        // copy after the loop has moved on.
        const int number = preset;
        SecondaryButton(row, term)
            .Height(kRowHeight)
            .Bind(fmt::format("CustomController.ChoosePreset({})", number), editor, [&editor, number] {
                editor.ChoosePreset(number);
                Commit(editor);
            });
    }
}

}  // namespace

PanelTween& BuildLayoutEditor(Object& parent) {
    const auto screen = Reveal(NewCanvas(&parent, "Touch layout", kEditorOrder), "Layout editor");
    Box(screen, "Backdrop").Add<Image>(kNight).gradientTo = kWindow;
    // Where the car will be.
    Icon(screen, "car", 0.0f, kCard).Place(Align::Bottom, {0.0f, 100.0f}, Vec2(480.0f));

    // Just the controller is needed here. The pictures of wheel, tracks and knobs stay as they
    // were drawn, since nothing in the editor moves them on their own.
    CustomController& editor = BuildControlPanel(screen).controller;
    for (const auto& zone : {editor.Gas, editor.Rear, editor.Handbrake, editor.Left, editor.Right, editor.Wheel,
                             editor.HorizontalSlider, editor.VerticalSlider}) {
        MakeDraggable(editor, *zone);
    }

    const auto bar =
        Panel(screen, "Choices").Dock(Align::Top, 0.0f, kGap).Fit(false, true).Column(12.0f, {kPadding, kGap});
    const auto top = Row(bar, kTight);
    AddPresets(top, editor);
    Label(top, "Touch.DragHint").Tint(kMuted).Centered().Flexible();
    const auto done = PrimaryButton(top, "Touch.Done", "check").Height(kRowHeight);
    // Commits once more before closing. The handler holds the same tween that this function
    // returns.
    done.Bind("CustomController.SaveData", editor, [&editor, &tween = *screen] {
        Commit(editor);
        tween.Close();
    });
    // Sits on the Done button so that the back key goes through the same handler, and leaving
    // either way commits.
    done.Add<BackKey>();
    AddChoices(bar, editor);
    // Has to stay last: the controller wakes up with its zones, drag handles and tabs in place.
    editor.Owner().SetActive(true);
    return *screen;
}

}  // namespace kv
