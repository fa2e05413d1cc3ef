#include "engine/ui/inspection.h"

#include <fmt/format.h>

#include "engine/base/containers.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/text/localization.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace kv::UiInspection {
namespace {

bool IsVisible(const UiNode& node) {
    const UiNode::Inherited& state = node.state;
    if (state.closing || node.transform->ToScreen().IsFlat()) return false;
    return state.scrolled || (!state.clip.IsEmpty() && state.clip.Overlaps(node.transform->ScreenRect()));
}

/// Of the nodes from `begin` up to `end`.
std::vector<const Text*> TextsOf(const UiTree& tree, int begin, int end) {
    std::vector<const Text*> texts;
    for (int i = begin; i < end; ++i) {
        const UiNode& node = tree.Nodes()[i];
        for (const Widget* widget : tree.WidgetsOf(node)) {
            const auto* text = dynamic_cast<const Text*>(widget);
            if (text && text->color.a > 0.0f && !text->GetText().empty() && IsVisible(node)) texts.push_back(text);
        }
    }
    return texts;
}

std::vector<std::string> WordsOf(const std::vector<const Text*>& texts) {
    std::vector<std::string> words;
    for (const Text* text : texts) words.emplace_back(Trim(text->PlainText()));
    std::erase(words, "");
    return words;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    const UiTree tree;
    return WordsOf(TextsOf(tree, 0, Count(tree.Nodes())));
}

std::vector<ControlInfo> VisibleControls() {
    const UiTree tree;
    std::vector<ControlInfo> controls;
    for (int i = 0; i < Count(tree.Nodes()); ++i) {
        const UiNode& node = tree.Nodes()[i];
        if (node.control == nullptr || !IsVisible(node)) continue;
        const std::vector<std::string> words = WordsOf(TextsOf(tree, i, node.end));
        const bool enabled = node.control->interactable && node.state.interactable && node.state.blocksPointers;
        controls.push_back({node.control, node.control->action, fmt::format("{}", fmt::join(words, " ")),
                            node.transform->ScreenRect(), enabled});
    }
    return controls;
}

Object* ObjectAt(Vec2 pixel) {
    return UiTree().HitTest(pixel).object;
}

bool Reaches(Vec2 pixel, const Control& control) {
    return UiTree().HitTest(pixel).target == &control.Owner();
}

void ScrollIntoView(Object& object) {
    for (Object* above = object.Parent(); above != nullptr; above = above->Parent()) {
        if (auto* view = above->Find<ScrollView>()) view->ScrollIntoView(RectTransform::Of(object));
    }
}

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

std::vector<std::string> Audit() {
    const UiTree tree;
    std::vector<std::string> problems;
    for (const Text* text : TextsOf(tree, 0, Count(tree.Nodes()))) {
        const auto report = [&](std::string_view problem) {
            problems.push_back(fmt::format("{}: \"{}\" {}", PathOf(text->Owner()), text->PlainText(), problem));
        };
        if (text->Overflows()) report("overflows its rectangle");
        if (text->HasMissingGlyphs()) report("has a character that the typeface lacks");
    }
    for (const ControlInfo& info : VisibleControls()) {
        if (info.action.empty()) problems.push_back(PathOf(info.control->Owner()) + ": the control has no action");
    }
    for (const std::string& term : Localization::MissingTerms()) {
        problems.push_back(fmt::format("the term \"{}\" has no translation", term));
    }
    return problems;
}

}  // namespace kv::UiInspection
