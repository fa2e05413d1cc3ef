#pragma once

#include <compare>
#include <map>
#include <string>

#include "engine/storage/record.h"

namespace kv::Soak {

/// What the player has, in figures that every deal changes. Cheap enough to take in each frame.
struct Holdings {
    int cash = 0;
    int crystals = 0;
    int experience = 0;
    std::int64_t boosterEnd = 0;
    int purchases = 0;
    int tracks = 0;  ///< Paid for.
    int races = 0;
    int prizesTaken = 0;  ///< Of lifetime tasks.
    int stagesWon = 0;    ///< Of championships.
    int cars = 0;
    int stylingParts = 0;
    int details = 0;
    int tuningSteps = 0;
    int boxes = 0;
    int cups = 0;
    std::string owedPicks;

    /// The game must have booted.
    static Holdings Now();

    auto operator<=>(const Holdings&) const = default;

    KV_FIELDS(cash, crystals, experience, boosterEnd, purchases, tracks, races, prizesTaken, stagesWon, cars,
              stylingParts, details, tuningSteps, boxes, cups, owedPicks)
};

/// The records that a launch leaves as they are, as the running game holds them: JSON by preference key.
std::map<std::string, std::string> LastingRecords();

/// Makes the player rich, and of a level at which most things are on sale.
void GiveFortune();

}  // namespace kv::Soak
