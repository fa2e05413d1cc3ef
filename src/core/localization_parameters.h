#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace kv {

/// Fills in the "{[TARGET]}" placeholder of translated texts.
class LocalizationParameters final : public Component {
public:
    /// None for any other name.
    static std::optional<std::string> GetParameterValue(std::string_view ParamName);

private:
    void OnCreate() override;
};

}  // namespace kv
