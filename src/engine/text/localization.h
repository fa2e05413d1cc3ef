#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace kv {

/// Turns terms into the player's language. A language is a folder of flat {"term": "text"} tables,
/// assets/texts/<language>/*.json; what it lacks comes from the default language.
class Localization {
public:
    static constexpr std::string_view kDefaultLanguage = "en";

    /// Gives the value of a global parameter, or nothing for a name it does not know.
    using ParameterSource = std::function<std::optional<std::string>(std::string_view name)>;

    /// The language has changed.
    static inline Event<> onLocalize;

    /// An unknown term gives the term, an empty one the empty text. Placeholders are left for the caller.
    static std::string Translate(std::string_view term);
    static bool HasTerm(std::string_view term);

    /// Replaces each "{[NAME]}" that some source knows. `Text::SetTerm` does this by itself.
    static std::string ApplyParameters(std::string text);
    /// The source is asked for as long as `owner` lives.
    static void AddParameterSource(const Tracked& owner, ParameterSource source);

    /// The folder names, sorted.
    static std::vector<std::string> Languages();
    static const std::string& CurrentLanguage();
    /// A language that does not exist is ignored.
    static void SetLanguage(std::string_view language);

    /// Every term that `Translate` was asked for in this run and did not know, sorted.
    static std::vector<std::string> MissingTerms();
};

}  // namespace kv
