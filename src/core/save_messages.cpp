/*
 * Puts together the two messages that the player reads about a save in trouble: one for a write
 * that failed, one for a save found damaged. Each gathers translated pieces, drops those with
 * nothing to add and joins the rest, so no stray gap or separator is left. Nothing is kept between
 * calls.
 */
#include "core/save_messages.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "engine/base/containers.h"
#include "engine/text/localization.h"

namespace kv {
namespace {

std::string_view ProblemTerm(WriteProblem problem) {
    switch (problem) {
        case WriteProblem::ReadOnly: return "SaveProblem.ReadOnly";
        case WriteProblem::Locked: return "SaveProblem.Locked";
        case WriteProblem::Full: return "SaveProblem.Full";
        // There is no reason to give here, so the term stays empty.
        case WriteProblem::Other: break;
    }
    return {};
}

}  // namespace

std::string WriteFailureText(const Prefs::WriteFailure& failure, bool closing) {
    std::vector<std::string> sentences{Localization::Translate(closing ? "SaveFailedQuit" : "SaveFailedBody"),
                                       Localization::Translate(ProblemTerm(failure.problem)),
                                       Localization::Translate(closing ? "SaveFailedSafe" : "SaveFailedRetry")};
    // An empty sentence left in the list would give a double space in the join.
    std::erase(sentences, "");
    return fmt::format("{}\n{}", fmt::join(sentences, " "), failure.file.parent_path().string());
}

std::string LostRecordsText(const PrefsDatabase::Salvage& damage) {
    // Keys without a text of their own are told of as settings, once.
    std::vector<std::string> things;
    for (const std::string& key : damage.lost) {
        const std::string term = fmt::format("SaveLost.{}", key);
        std::string thing = Localization::Translate(Localization::HasTerm(term) ? term : "SaveLost.Other");
        // Compares the translated texts, not the keys, and keeps the order of first mention.
        if (!Contains(things, thing)) things.push_back(std::move(thing));
    }
    std::string text;
    if (!things.empty())
        text = fmt::format("{} {}.", Localization::Translate("SaveDamagedLost"), fmt::join(things, ", "));
    if (!damage.allNamed) text += (text.empty() ? "" : " ") + Localization::Translate("SaveDamagedUnreadable");
    return text;
}

}  // namespace kv
