/*
 * Refreshes the plain home screen's badges, career progress and the parts that only the older
 * layout has, which may be null.
 */
#include "ui/menus/home.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/championships/career.h"
#include "ui/widgets/color_widgets.h"

namespace kv {

void Home::UpdateInfo() {
    UpdateBadges();
    CareerProgressText->SetText(garageUI->career->GetProgressText());
    if (InvitesCountText) InvitesCountText->Owner().Parent()->Parent()->SetActive(false);
    // Contrast for the tile: a grey value of 0.8 gives black icon and text, while 0.5 or less
    // gives white.
    if (StylingTile) StylingIcon->color = StylingText->color = GreyValue(StylingTile->color) > 0.5f ? kBlack : kWhite;
}

}  // namespace kv
