#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "services/analytics/analytics_vocabulary.h"

namespace kv {

class boxprize;
class Garage;
class Image;
class PanelTween;
class Text;

/// The prize-box picker: five face-down cards, of which the player turns over one to three. Picks that are still owed
/// when the game stops are offered again in the next garage.
class Boxes final : public Component {
public:
    enum class Prizes { car, money, xp, booster, crystal, styling, tuning };
    using BoxSource = VORLAN::AnalyticsVocabulary::ParameterBoxSourceTypes;

    static constexpr int kCardCount = 5;
    static constexpr int kMostPicks = 3;

    Ref<PanelTween> opening;
    std::array<Ref<Image>, kCardCount> icons;
    std::array<Ref<Text>, kCardCount> texts;
    std::array<Ref<Text>, kCardCount> captions;  ///< What kind of prize each is.
    std::array<Ref<boxprize>, kCardCount> buttons;
    Ref<Text> picksLeft;
    std::array<Sprite, 5> sprites;         ///< By `Prizes`.
    std::array<Sprite, 5> StylingSprites;  ///< By styling part.
    std::array<Sprite, 9> TuningSprites;   ///< Engine, brakes, mass, supercharger, transmission, two of the
                                           ///< suspension and two of the wheels.
    Ref<Garage> garage;                    ///< The scene's, when left empty.
    Event<> closeEvent;                    ///< The last pick has been made.

    BoxSource Source = BoxSource::shop;  ///< Set it before opening a box.
    int maxPrizeCount = 0;
    int curPrizeCount = 0;
    std::array<Prizes, kCardCount> prizes{};  ///< By card.

    void ShowBox(int picks);
    void ShowFreeBox(int picks);
    void OpenPrize(int index);
    /// Leaves the prizes on show for a moment first.
    void CloseSoon();

private:
    /// What a turned card shows.
    struct Face {
        Sprite icon;
        std::string label;
    };

    void OnStart() override;
    void Deal(int picks);
    void ShowAndSavePicks();
    void ReportPick(int index) const;

    /// May put cash in the place of a prize that can no longer be won.
    Face Grant(Prizes& prize);
    /// Cash, crystals, XP or booster time.
    Face GrantAmount(Prizes prize);
    // These give no label when there is nothing left to win.
    Face GrantCar();
    Face GrantStyling();
    Face GrantTuning();

    bool _freeBox = false;
    RoutineHandle closing;
};

}  // namespace kv
