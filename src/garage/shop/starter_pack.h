#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace kv {

class Boxes;
class GarageUI;
class PanelTween;
class Text;
struct Product;

/// Three real-money packs, each unlocked by buying the one before, on offer for two minutes a day.
class StarterPack final : public Component {
public:
    static constexpr float kOfferSeconds = 120.0f;

    Ref<PanelTween> animation;
    Ref<Boxes> boxes;
    Ref<Object> HeaderUI;  ///< The button that opens it.
    std::array<Ref<Object>, 3> Packs;
    Ref<GarageUI> garageUI;
    int CurrentPackIndex = 0;

    /// Starts the offer on a new day, and shows its button exactly while it runs.
    bool DoPackAwailible();
    void Open();
    void Close();
    /// Grants the pack that is shown.
    void Buy(const Product& product);

    /// When the offer last started.
    DateTime ReadTimestamp(DateTime fallback) const;
    void WriteTimestamp(DateTime time);

    // No screen shows these.
    std::string GetPackTime();
    Ref<Text> TimeText;
    TimeSpan packTimerTime;
    DateTime packTimer;
};

}  // namespace kv
