#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

class ScrollView;
class Text;

/// Highlights the title of the page that a sideways scroll view shows.
class HorizontalToggler final : public Component {
public:
    Ref<ScrollView> scroll;
    std::vector<Ref<Text>> tabs2;  ///< One title for each page; the first may be hidden.

    /// Glides to that page, counted as the titles are, once the pages are shown. Until then the first request
    /// stands: a page asked for before the screen opens outranks the one that the screen opens on.
    void SetScrollOnPage(int pageNum);
    /// Glides the content's anchored x to `to`, until the player touches the screen.
    Routine PageChanger(float to);

private:
    void OnFrame() override;

    /// 1 while the first title is hidden.
    float FirstPage() const;
    /// Where the highlighted title is `page`.
    float ProgressOf(int page) const;

    float vel = 0.0f;
    std::optional<int> wantedPage;
};

}  // namespace kv
