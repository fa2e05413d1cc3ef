#pragma once

#include <array>
#include <vector>

#include "data/enum_map.h"
#include "data/inventory/player_data_items.h"
#include "vehicles/car_color.h"

namespace kv {

/// An owned car's looks, in three sets. Whatever was stored, a loaded record has every part and a valid set; only
/// the variant ids still need checking against the car's variants.
class VehicleStylingData : public ContainerUpdater {
public:
    static constexpr int kSetCount = 3;

    struct StylingPart {
        std::vector<int> stylingPartItemsHave;              ///< The owned variants.
        std::array<int, kSetCount> stylingPartItemInSet{};  ///< The chosen variant of each set.

        /// Variant 0 alone is owned, and chosen in every set.
        static StylingPart DefaultValues() { return {{0}, {}}; }

        KV_CHECKED_FIELDS(stylingPartItemsHave, stylingPartItemInSet)
        void Check(RecordIo& io) {
            io.NotNegativeEach("stylingPartItemsHave", stylingPartItemsHave);
            io.NotNegativeEach("stylingPartItemInSet", stylingPartItemInSet);
        }
    };

    /// An opaque paint.
    struct MyColor {
        float mettalic = 0.0f;
        float glossy = 0.0f;
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;

        MyColor() = default;
        explicit MyColor(const CarColor& color);
        CarColor GetColor() const { return {{r, g, b, 1.0f}, mettalic, glossy}; }

        KV_CHECKED_FIELDS(mettalic, glossy, r, g, b)
        void Check(RecordIo& io) { io.NotNegative("mettalic, glossy, r, g, b", mettalic, glossy, r, g, b); }
    };

    EnumMap<Enums::StylingPart, StylingPart> stylingParts;
    int currentStylingSet = 0;
    std::array<MyColor, kSetCount> carColors;
    std::array<MyColor, kSetCount> wheelsColors;

    void DefaultVehicleStylingData();
    void DefaultVehiclePainting(const CarColor& stockCarColor, const CarColor& stockWheelsColor);

    /// The chosen variant of each part; -1 means the current set.
    EnumMap<Enums::StylingPart, int> StylingDetailsForSet(int set = -1) const;

    /// The way in for edits. The caller marks the car changed.
    VehicleStylingData& EditInSaveMode() { return *this; }

    void Fields(RecordIo& io);
};

}  // namespace kv
