/*
 * Links a scroll view's progress with a row of titles, in both directions: a requested page
 * becomes a scroll offset, and the current progress picks the title to brighten. Both directions
 * leave a hidden first title out of the count. A request is only stored at first and is carried
 * out by the next `OnFrame`, which then makes room for another.
 */
#include "ui/widgets/horizontal_toggler.h"

#include "engine/base/containers.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace kv {

namespace {

constexpr Color kOtherTab{0.5f, 0.5f, 0.5f};
constexpr float kColorRate = 5.0f;      ///< Per second.
constexpr float kGlideTime = 0.1f;      ///< s
constexpr float kPageGlideTime = 0.3f;  ///< s

}  // namespace

void HorizontalToggler::SetScrollOnPage(int pageNum) {
    // A second request before that frame is dropped.
    if (!wantedPage) wantedPage = pageNum;
}

// Needs at least one title.
float HorizontalToggler::FirstPage() const {
    return tabs2.front()->Owner().IsActive() ? 0.0f : 1.0f;
}

float HorizontalToggler::ProgressOf(int page) const {
    const float first = FirstPage();
    const float last = static_cast<float>(Count(tabs2) - 1);
    // With four titles and the first hidden, pages 1 to 3 span the way, so page 2 gives (2 - 1) /
    // (3 - 1) = 0.5. A lone page gives 0 instead of dividing by zero.
    return last > first ? Clamp((static_cast<float>(page) - first) / (last - first), 0.0f, 1.0f) : 0.0f;
}

Routine HorizontalToggler::PageChanger(float to) {
    // Arriving at `to` does not end the loop; it holds the position until a press.
    while (!Input::PointerPressed()) {
        scroll->ScrollTo({SmoothDamp(scroll->Offset().x, -to, vel, kGlideTime, Time::Delta()), 0.0f});
        co_await NextFrame();
    }
}

void HorizontalToggler::OnFrame() {
    if (tabs2.empty()) return;
    if (wantedPage) {
        scroll->ScrollTo({ProgressOf(*std::exchange(wantedPage, std::nullopt)) * scroll->MaxOffset().x, 0.0f},
                         kPageGlideTime);
    }

    // The inverse of `ProgressOf`: there, 0.5 leads back to page 2.
    const int shown = RoundToInt(Lerp(FirstPage(), static_cast<float>(Count(tabs2) - 1), scroll->Progress().x));
    for (int i = 0; i < Count(tabs2); ++i) {
        tabs2[i]->color = Lerp(tabs2[i]->color, i == shown ? kWhite : kOtherTab, Time::Delta() * kColorRate);
    }
}

}  // namespace kv
