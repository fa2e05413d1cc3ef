/*
 * Supplies the hub's current target to translated texts, through a source registered when the
 * component is created.
 */
#include "core/localization_parameters.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/text/localization.h"

namespace kv {

std::optional<std::string> LocalizationParameters::GetParameterValue(std::string_view ParamName) {
    if (ParamName != "TARGET") return std::nullopt;
    // Read at each request, so no copy here can go stale.
    return fmt::to_string(GameManager::Access->currentTarget());
}

void LocalizationParameters::OnCreate() {
    Localization::AddParameterSource(*this, GetParameterValue);
}

}  // namespace kv
