/*
 * Offers events that code anywhere can subscribe to or raise without holding an object; being
 * inline variables, they are the same ones in all source files.
 */
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/log.h"

/// Game-wide events that need no owner.
namespace kv::GameEvents {

using GameEventHandler = Event<>;
using ToggleEventHandler = Event<bool>;
using AmountEventHandler = Event<int>;
using StringEventHandler = Event<const std::string&>;

inline GameEventHandler OnLevelStart;
inline GameEventHandler OnBoxCountChanged;
inline ToggleEventHandler OnDebugToggle;
inline AmountEventHandler OnCrystalCollect;
inline StringEventHandler OnDebugMessage;

inline void LevelStarted() {
    OnLevelStart.Raise();
}

inline void BoxCountChanged() {
    OnBoxCountChanged.Raise();
}

// Logged first, so that the text is written before any handler runs.
inline void DebugMessage(const std::string& text) {
    Log::Write(Log::Level::Info, text);
    OnDebugMessage.Raise(text);
}

}  // namespace kv::GameEvents
