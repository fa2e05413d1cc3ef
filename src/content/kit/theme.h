#pragma once

#include <string_view>

#include "engine/math/color.h"

namespace kv::theme {

// The game's one look. Lengths are in units of the 1920x1080 reference canvas.

// Surfaces
inline constexpr Color kNight = Color::Hex(0x0B0F1A);         ///< Behind everything; the loading screen.
inline constexpr Color kPanel = Color::Hex(0x111827, 0.86f);  ///< Over the live scene.
inline constexpr Color kWindow = Color::Hex(0x161E30);        ///< Of pop-ups.
inline constexpr Color kCard = kWhite.WithAlpha(0.07f);       ///< On a panel or a window.
inline constexpr Color kControl = Color::Hex(0x2B3750);       ///< Buttons other than the next action.
inline constexpr Color kTrough = kBlack.WithAlpha(0.4f);      ///< Under bars and sliders.
inline constexpr Color kOutline = kWhite.WithAlpha(0.1f);
inline constexpr Color kScrim = kNight.WithAlpha(0.74f);  ///< Dims what a pop-up covers.

// Ink
inline constexpr Color kText = Color::Hex(0xF4F7FC);
inline constexpr Color kMuted = Color::Hex(0xA3B0C7);
inline constexpr Color kFaint = kWhite.WithAlpha(0.2f);   ///< Empty pips, locked icons.
inline constexpr Color kOnAccent = Color::Hex(0x1C1200);  ///< Text on a bright fill.

// Meanings
inline constexpr Color kAccent = Color::Hex(0xFFC02E);  ///< The next action, and what is chosen.
inline constexpr Color kAccentDeep = Color::Hex(0xFF9214);
inline constexpr Color kCash = Color::Hex(0x5FE08A);
inline constexpr Color kCrystals = Color::Hex(0x5CCBFF);
inline constexpr Color kXp = Color::Hex(0xC197FF);
inline constexpr Color kGood = kCash;
inline constexpr Color kBad = Color::Hex(0xFF5468);
inline constexpr Color kGold = Color::Hex(0xFFD257);
inline constexpr Color kSilver = Color::Hex(0xD3DCE8);
inline constexpr Color kBronze = Color::Hex(0xDE9558);

inline constexpr std::string_view kCashIcon = "cash-multiple";
inline constexpr std::string_view kCrystalIcon = "diamond";
inline constexpr std::string_view kXpIcon = "star";

// The spacing grid
inline constexpr float kTight = 8.0f;
inline constexpr float kGap = 16.0f;
inline constexpr float kSpace = 24.0f;
inline constexpr float kPadding = 32.0f;
inline constexpr float kMargin = 48.0f;  ///< From the screen's edges.

inline constexpr float kPanelRadius = 20.0f;
inline constexpr float kControlRadius = 14.0f;
inline constexpr float kControlHeight = 96.0f;  ///< A thumb.
inline constexpr float kTopBarHeight = 120.0f;

// Type sizes
inline constexpr float kHeroSize = 96.0f;
inline constexpr float kTitleSize = 56.0f;
inline constexpr float kHeadingSize = 38.0f;
inline constexpr float kButtonSize = 34.0f;
inline constexpr float kBodySize = 31.0f;
inline constexpr float kCaptionSize = 26.0f;

// Canvases, back to front
inline constexpr int kSceneOrder = 0;
inline constexpr int kHubOrder = 100;     ///< The fade, the loading screen and the dialog.
inline constexpr int kSystemOrder = 200;  ///< Advert and purchase sheets.

}  // namespace kv::theme
