/*
 * Pairs nine game modes with icon sprites in one static table. It is built on the first call and
 * handed to later callers by reference, so the sprites are made once.
 */
#include "content/mode_icons.h"

namespace kv {

const AllGameModes& ModeIcons() {
    static const AllGameModes icons{{
        {GameModes::Time, Sprite::Icon("timer")},
        {GameModes::Drag, Sprite::Icon("speedometer")},
        {GameModes::Drift, Sprite::Icon("weather-windy")},
        {GameModes::Circle, Sprite::Icon("sync")},
        {GameModes::Duel, Sprite::Icon("flag-checkered")},
        {GameModes::Bet, Sprite::Icon("cash-multiple")},
        {GameModes::Gymkhana, Sprite::Icon("routes")},
        {GameModes::Chase, Sprite::Icon("car")},
        {GameModes::Free, Sprite::Icon("steering")},
    }};
    return icons;
}

}  // namespace kv
