#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"

namespace kv {

/// What kind of detail something is.
struct DetailMainInfo {
    Enums::DetailType type = Enums::DetailType::Engine;
    Enums::Klass klass = Enums::Klass::K1;
    Enums::Setup setup = Enums::Setup::Undefined;
    Enums::Grade grade = Enums::Grade::G1;

    /// Such as "Engine.K3.G2.Drift".
    std::string GetID() const;
    /// A field that the id lacks or misspells takes its first member.
    static DetailMainInfo GetDetailInfoByID(std::string_view id);
    /// Draws a kind that fits a detail pattern, given the cars that the player owns now.
    static DetailMainInfo GetMainInfoFromString(std::string_view pattern);

    bool operator==(const DetailMainInfo&) const = default;
};

/// A text such as "G3.G4.Current": the types, classes, grades and setups that a prize may have, joined by dots.
/// A field of which nothing is named is free, unless "Current" ties the class and the setup to the player's cars.
struct DetailPattern {
    std::vector<Enums::DetailType> types;
    std::vector<Enums::Klass> klasses;
    std::vector<Enums::Grade> grades;
    std::vector<Enums::Setup> setups;
    bool current = false;
    std::vector<std::string> ignored;  ///< The words that mean nothing.

    explicit DetailPattern(std::string_view text);

    DetailMainInfo Draw() const;
};

}  // namespace kv
