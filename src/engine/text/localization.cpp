/*
 * Looks terms up in one merged table for the current language, and fills placeholders from
 * registered sources. The table is built on first use and dropped when the language changes, so
 * the next lookup loads it again. Translating and filling are separate steps: `Translate` returns
 * the text with its placeholders, and `ApplyParameters` asks each living source for their values.
 */
#include "engine/text/localization.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/base/app_local.h"
#include "engine/base/containers.h"
#include "engine/base/log.h"
#include "engine/storage/assets.h"

namespace kv {
namespace {

constexpr std::string_view kFolder = "texts";
constexpr std::string_view kParameterOpen = "{[";
constexpr std::string_view kParameterClose = "]}";

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language{Localization::kDefaultLanguage};
    // Empty means not loaded yet, or dropped by `SetLanguage`.
    std::optional<Table> table;  ///< Loaded when first needed.
    std::set<std::string, std::less<>> missing;
    std::vector<std::pair<Watch, Localization::ParameterSource>> sources;
};

AppLocal<State> state;

Table LoadLanguage(std::string_view language) {
    Table merged;
    for (const std::string& file : Assets::List(fmt::format("{}/{}", kFolder, language))) {
        if (!file.ends_with(".json")) continue;
        for (const auto& [term, text] : Assets::Load<Table>(file)) {
            // The first file listed wins. A repeated term is reported only when its text differs.
            const auto [entry, added] = merged.try_emplace(term, text);
            if (!added && entry->second != text) Log::Warning("{}: \"{}\" already has another text", file, term);
        }
    }
    return merged;
}

const Table& CurrentTable() {
    if (!state->table) {
        Table table = LoadLanguage(state->language);
        // `merge` moves over only the terms that the table lacks, so the current language keeps
        // precedence over the default one.
        if (state->language != Localization::kDefaultLanguage)
            table.merge(LoadLanguage(Localization::kDefaultLanguage));
        state->table = std::move(table);
    }
    return *state->table;
}

std::optional<std::string> ParameterValue(std::string_view name) {
    for (const auto& [owner, source] : state->sources) {
        // A source may use its owner, so it is not called once the owner is gone. Among the
        // living, the earliest added that knows the name wins.
        if (!owner.Alive()) continue;
        if (std::optional<std::string> value = source(name)) return value;
    }
    return std::nullopt;
}

}  // namespace

std::string Localization::Translate(std::string_view term) {
    if (term.empty()) return {};
    const Table& table = CurrentTable();
    if (const auto found = table.find(term); found != table.end()) return found->second;
    // Reached only when the default language lacks the term as well.
    state->missing.emplace(term);
    return std::string(term);
}

bool Localization::HasTerm(std::string_view term) {
    return CurrentTable().contains(term);
}

std::string Localization::ApplyParameters(std::string text) {
    for (std::size_t open = text.find(kParameterOpen); open != std::string::npos;) {
        const std::size_t name = open + kParameterOpen.size();
        const std::size_t close = text.find(kParameterClose, name);
        if (close == std::string::npos) break;

        const std::optional<std::string> value = ParameterValue(text.substr(name, close - name));
        if (value) text.replace(open, close + kParameterClose.size() - open, *value);
        // The search resumes after the inserted value, so placeholders inside a value are not
        // expanded. In "Hi {[NAME]}!" with the value "Bo", `open` is 3 and `close` is 9; 8
        // characters are replaced and the search goes on from 5. An unknown name stays as written.
        open = text.find(kParameterOpen, value ? open + value->size() : close);
    }
    return text;
}

void Localization::AddParameterSource(const Tracked& owner, ParameterSource source) {
    // Sources of dead owners are dropped here, so the list does not keep growing as owners come
    // and go.
    std::erase_if(state->sources, [](const auto& entry) { return !entry.first.Alive(); });
    state->sources.emplace_back(owner.Watched(), std::move(source));
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> languages;
    for (const std::string& entry : Assets::List(kFolder)) {
        // Cuts the folder and the slash: "texts/en" gives "en".
        if (std::filesystem::is_directory(Assets::PathOf(entry))) languages.push_back(entry.substr(kFolder.size() + 1));
    }
    return languages;
}

const std::string& Localization::CurrentLanguage() {
    return state->language;
}

void Localization::SetLanguage(std::string_view language) {
    if (language == state->language || !Contains(Languages(), language)) return;
    state->language = language;
    // The old table must go before the event is raised, so that listeners who translate again get
    // the new language. References to the old table end here.
    state->table.reset();
    onLocalize.Raise();
}

std::vector<std::string> Localization::MissingTerms() {
    return {state->missing.begin(), state->missing.end()};
}

}  // namespace kv
