/*
 * Keeps a copy of stored text that could not be read as it stood, before a later save can replace
 * it. `StoredRecordText` comes before a parse and `ReportMended` after one, and both pass damage
 * on to `KeepDamagedText`, which picks the key for the copy.
 */
#include "core/stored_record.h"

#include "engine/base/log.h"

namespace kv {

void KeepDamagedText(std::string_view key, std::string_view problem) {
    std::string text = Prefs::GetAsText(key);
    std::string keptKey = fmt::format("{}.damaged", key);
    // Stops at a free key or at one that already holds this same text, so meeting the same damage
    // at each launch does not pile up copies.
    for (int copy = 2; Prefs::Has(keptKey) && Prefs::GetAsText(keptKey) != text; ++copy) {
        keptKey = fmt::format("{}.damaged.{}", key, copy);
    }
    Log::Warning("the stored \"{}\" is damaged ({}); its text is kept under \"{}\"", key, problem, keptKey);
    Prefs::SetString(keptKey, std::move(text));
}

std::optional<std::string> StoredRecordText(std::string_view key) {
    if (!Prefs::Has(key)) return std::nullopt;
    std::string text = Prefs::GetString(key);
    if (!text.empty()) return text;

    const std::string_view type = Prefs::TypeOf(key);
    KeepDamagedText(key, type == "a text" ? "an empty text or null in place of a record"
                                          : fmt::format("{} in place of a record", type));
    return std::nullopt;
}

void ReportMended(std::string_view key, const JsonNotes& notes) {
    if (notes.empty()) return;
    for (const std::string& note : notes) Log::Warning("the stored \"{}\" is mended at {}", key, note);
    KeepDamagedText(key,
                    fmt::format("{} mended", notes.size() == 1 ? "one value" : fmt::format("{} values", notes.size())));
}

}  // namespace kv
