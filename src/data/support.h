/*
 * Declares the catalogue as groups of named entries, one group for each family of things, with the
 * loose pictures beside them. Within a group every entry has its own member, a function gathers
 * the members into a list, and the lookups search that list by the kind stored in the entry. Texts
 * are stored as terms and translated only when asked for, so an entry can be copied and kept
 * without fixing its language.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/game_modes.h"
#include "data/enums.h"
#include "engine/scene/component.h"
#include "engine/text/localization.h"
#include "engine/ui/sprite.h"

namespace kv {

/// The item catalogue, on the game hub: a picture, a colour and a name for each kind of thing.
///
/// Lookups give copies, and an empty entry for a kind that has none. The fields with a leading underscore are terms;
/// the functions of the same name translate them.
class Support : public Component {
public:
    struct AllGrades {
        struct Grade {
            // The kind must stay the first member: the entries below are brace-initialised with
            // the kind alone, which fills members by position.
            Enums::Grade grade = Enums::Grade::G1;
            Color color = kWhite;
            std::string _term{};

            // Translates anew on each call and keeps no result, so callers that need the text
            // often should hold on to it.
            std::string term() const { return Localization::Translate(_term); }
        };

        Grade G1{Enums::Grade::G1};
        Grade G2{Enums::Grade::G2};
        Grade G3{Enums::Grade::G3};
        Grade G4{Enums::Grade::G4};
        Grade G5{Enums::Grade::G5};

        // Copies all five entries, strings included, on every call. A grade added above must be
        // added here too, or neither GetGrade nor Find will see it.
        std::vector<Grade> GetAllGrades() const { return {G1, G2, G3, G4, G5}; }
        Grade GetGrade(const std::function<bool(const Grade&)>& test) const;
        Grade Find(Enums::Grade grade) const;
    };

    struct AllDetailTypes {
        struct Detail {
            Enums::DetailType DetailType = Enums::DetailType::Engine;
            std::string _nameTerm;
            std::string _descriptionTerm;
            Sprite DetailIcon;

            std::string nameTerm() const { return Localization::Translate(_nameTerm); }
            std::string descriptionTerm() const { return Localization::Translate(_descriptionTerm); }
        };

        struct DriveEffectRange {
            Enums::DriveEffect driveEffect = Enums::DriveEffect::EnginePower;
            // Whole numbers, the start in x and the end in y; the end may be the smaller one.
            glm::ivec2 effectRange;
        };

        // Unlike the grades, these are given no kind here, so all six start out as Engine. Find
        // can tell them apart only once each DetailType has been set; until then a search for
        // Wheel matches nothing and gives an empty entry.
        Detail Engine, Compressor, Transmission, Wheel, Suspension, Chassis;

        std::vector<Detail> GetAllDetails() const;
        Detail Find(Enums::DetailType type) const;

        /// No screen reads these: details take their effects from the Details balance.
        static const std::map<Enums::DetailType, std::vector<DriveEffectRange>>& GetDetailEffects();
    };

    struct AllKlasses {
        struct Klass {
            // First for the same reason as in Grade: K1 to K6 are initialised by position.
            Enums::Klass klass = Enums::Klass::K1;
            Sprite KlassSprite{};
        };

        Klass K1{Enums::Klass::K1};
        Klass K2{Enums::Klass::K2};
        Klass K3{Enums::Klass::K3};
        Klass K4{Enums::Klass::K4};
        Klass K5{Enums::Klass::K5};
        Klass K6{Enums::Klass::K6};

        // The place in this list has no bearing on Find as long as each kind occurs once; with a
        // repeated kind the earlier entry would win.
        std::vector<Klass> GetAllKlasses() const { return {K1, K2, K3, K4, K5, K6}; }
        Klass Find(Enums::Klass klass) const;
    };

    struct AllSetups {
        struct Setup {
            Enums::Setup setup = Enums::Setup::Undefined;
            std::string _term{};
            std::string _descTerm{};

            std::string term() const { return Localization::Translate(_term); }
            std::string descTerm() const { return Localization::Translate(_descTerm); }
        };

        Setup Race{Enums::Setup::Race};
        Setup Rally{Enums::Setup::Rally};
        Setup Drift{Enums::Setup::Drift};
        // Undefined is a real entry with terms of its own, so looking it up is no failure. A setup
        // missing from the list also comes back as Undefined, but with empty terms.
        Setup Undefined{Enums::Setup::Undefined};

        std::vector<Setup> GetAllSetups() const { return {Race, Rally, Drift, Undefined}; }
        Setup Find(Enums::Setup setup) const;
    };

    struct AllBoxes {
        struct Box {
            // No entry below has the kind free. Looking it up gives a default Box, which says free
            // as well but has no texts.
            Enums::BoxType boxType = Enums::BoxType::free;
            std::string _term{};
            std::string _description{};
            Sprite icon{};

            std::string term() const { return Localization::Translate(_term); }
            std::string description() const { return Localization::Translate(_description); }
        };

        Box daily_1{Enums::BoxType::daily_1};
        Box daily_2{Enums::BoxType::daily_2};
        Box daily_3{Enums::BoxType::daily_3};
        Box daily_event_1{Enums::BoxType::daily_event_1};
        Box daily_event_2{Enums::BoxType::daily_event_2};
        Box daily_event_3{Enums::BoxType::daily_event_3};
        Box shop_1{Enums::BoxType::shop_1};
        Box shop_2{Enums::BoxType::shop_2};
        Box shop_3{Enums::BoxType::shop_3};

        std::vector<Box> GetAllBoxes() const;
        Box GetBox(const std::function<bool(const Box&)>& test) const;
        Box Find(Enums::BoxType boxType) const;
    };

    struct AllGameModes {
        struct GameMode {
            GameModes gameMode = GameModes::Time;
            Sprite modeSprite;
            std::string _modeTerm;
            std::string _modeDescTerm;

            std::string modeTerm() const { return Localization::Translate(_modeTerm); }
            std::string modeDescTerm() const { return Localization::Translate(_modeDescTerm); }
        };

        // All five start with the kind Time, as no initialiser sets another, so each gameMode has
        // to be filled in before Find can return the later ones.
        GameMode Time, Duel, Drag, Drift, Gymkhana;

        // A mode outside these five gets an empty entry whose gameMode reads Time.
        std::vector<GameMode> GetAllModes() const { return {Time, Duel, Drag, Drift, Gymkhana}; }
        GameMode Find(GameModes mode) const;
    };

    Sprite CrystalsSprite;
    Sprite CashSprite;
    Sprite InstrumentsSprite;
    Sprite VehicleSprite;
    Sprite TuningSprite;
    // The groups are held by value, so copying this component would copy every entry in them.
    AllGrades allGrades;
    AllDetailTypes allDetailTypes;
    AllKlasses allKlasses;
    AllSetups allSetups;
    AllBoxes allBoxes;
    AllGameModes allGameModes;
};

}  // namespace kv
