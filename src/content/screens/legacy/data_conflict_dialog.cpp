/*
 * Builds the popup that shows the local and the cloud save side by side and asks which to keep.
 * The DataConflict component receives the texts of both summaries and handles the two answers.
 */
#include "content/screens/legacy/data_conflict_dialog.h"

#include "content/kit/kit.h"
#include "data/legacy/data_conflict.h"

namespace kv {

using namespace kit;

namespace {

// Returns the value's text for the caller to fill in. The flexible caption pushes it to the end of
// the line.
Node<Text> Figure(Object& column, std::string term) {
    const auto line = Row(column, kGap).Height(52.0f);
    Caption(line, std::move(term)).Flexible();
    return Heading(line);
}

// Braced initialisers run from left to right, so this order sets both the lines from top to bottom
// and the struct's fields. Reordering one means reordering the other.
DataConflict::DataConflict_DataUI BuildSummary(Object& column, std::string title) {
    Heading(column, std::move(title)).Tint(kAccent).Height(56.0f);
    return {Caption(column).Height(44.0f), Figure(column, "DataConflict.Level"), Figure(column, "DataConflict.Cash"),
            Figure(column, "DataConflict.Crystals")};
}

}  // namespace

DataConflict& BuildDataConflict(Object& canvas) {
    const auto popup = Popup(canvas, "Data conflict", {1100.0f, 0.0f});
    auto& dialog = popup.Add<DataConflict>();
    dialog.animation = popup;
    Title(popup, "DataConflict.Title").Centered().Height(72.0f);

    const auto saves = Row(popup, 2.0f * kMargin).Height(320.0f);
    dialog.local = BuildSummary(Column(saves, kGap).Flexible(), "DataConflict.Local");
    dialog.cloud = BuildSummary(Column(saves, kGap).Flexible(), "DataConflict.Cloud");

    // Both buttons carry the same caption, so position alone tells them apart: each must stay
    // under its own save. The gap matches the row above for that reason.
    const auto answers = Row(popup, 2.0f * kMargin).Height(kControlHeight);
    PrimaryButton(answers, "DataConflict.Keep")
        .Flexible()
        .Bind("DataConflict.SelectLocalData", dialog, &DataConflict::SelectLocalData);
    SecondaryButton(answers, "DataConflict.Keep")
        .Flexible()
        .Bind("DataConflict.SelectCloudData", dialog, &DataConflict::SelectCloudData);
    return dialog;
}

}  // namespace kv
