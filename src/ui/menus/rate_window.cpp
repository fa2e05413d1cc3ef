/*
 * Paints the stars unlit when the window is created, then turns a star's zero-based index into lit
 * stars, an analytics event and one of two destinations.
 */
#include "ui/menus/rate_window.h"

#include "core/game_manager.h"
#include "engine/base/containers.h"
#include "engine/ui/image.h"
#include "services/analytics/social_manager.h"
#include "services/config/links.h"

namespace kv {
namespace {

constexpr Color kUnlitStar{0.75f, 0.75f, 0.75f};
constexpr Color kLitStar{1.0f, 0.92f, 0.016f};
constexpr int kFirstHappyStar = 3;

}  // namespace

void RateWindow::OnCreate() {
    GameManager::Access->SM->LogEvent("Rate window opened", -1);
    for (const Ref<Image>& star : Stars) star->color = kUnlitStar;
}

void RateWindow::SetStarNumber(int n) {
    // Index 2 lights three stars, logs 3 and opens the mail; index 3 logs 4 and opens the store
    // page.
    for (int i = 0; i <= n && i < Count(Stars); ++i) Stars[i]->color = kLitStar;
    GameManager::Access->SM->LogEvent("Rated", n + 1);

    if (n < kFirstHappyStar) {
        Links::OpenSupportMail("Kavorun Support", "My suggestion");
    } else {
        Links::Open(Link::StorePage);
    }
}

}  // namespace kv
