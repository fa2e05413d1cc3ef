#include "core/stored_record.h"

#include "engine/base/log.h"

namespace kv {

void KeepDamagedText(std::string_view key, std::string_view problem) {
    std::string text = Prefs::GetString(key);
    std::string keptKey = fmt::format("{}.damaged", key);
    for (int copy = 2; Prefs::Has(keptKey) && Prefs::GetString(keptKey) != text; ++copy) {
        keptKey = fmt::format("{}.damaged.{}", key, copy);
    }
    Log::Warning("the stored \"{}\" is damaged ({}); its text is kept under \"{}\"", key, problem, keptKey);
    Prefs::SetString(keptKey, std::move(text));
}

}  // namespace kv
