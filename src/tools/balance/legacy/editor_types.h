#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/enums.h"
#include "engine/scene/component.h"

// Types for an editor of the balance tables. No generator uses them.

namespace kv {

/// Marks a field as the upper end of a range whose lower end is the field named `minName`.
struct MinToAttribute {
    std::string minName;
    std::optional<float> max;
    float min = 0.0f;

    explicit MinToAttribute(std::string name = "$Min") : minName(std::move(name)) {}
    explicit MinToAttribute(float highest, std::string name = "$Min")
        : MinToAttribute(0.0f, highest, std::move(name)) {}
    MinToAttribute(float lowest, float highest, std::string name = "$Min")
        : minName(std::move(name)), max(highest), min(lowest) {}
};

/// A number of details of one kind.
class DetailsTest : public Component {
public:
    Enums::DetailType detailType = Enums::DetailType::Engine;
    Enums::Klass detailKlass = Enums::Klass::K1;
    Enums::Grade detailGrade = Enums::Grade::G1;
    Enums::Setup detailSetup = Enums::Setup::Undefined;
    int amount = 0;
};

}  // namespace kv
