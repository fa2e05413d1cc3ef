/*
 * Shows which class a season needs, and closes itself before leading to the vehicle store or to
 * the player's own cars.
 */
#include "progression/seasons/choose_career_car_screen.h"

#include "core/game_manager.h"
#include "data/support.h"
#include "engine/ui/image.h"
#include "ui/menus/home_new.h"

namespace kv {

void ChooseCareerCarScreen::Show(Enums::Klass targetKlass) {
    // The icon is set first, so the screen opens with the right class.
    KlassIcon->sprite = GameManager::Access->Support->allKlasses.Find(targetKlass).KlassSprite;
    ScreenTransition(*anim).SetOpen(true);
}

void ChooseCareerCarScreen::Buy() {
    Cancel();
    homeNew->OpenNewVehicleStore();
}

void ChooseCareerCarScreen::Select() {
    Cancel();
    homeNew->OpenMyVehicles();
}

void ChooseCareerCarScreen::Cancel() {
    ScreenTransition(*anim).SetOpen(false);
}

}  // namespace kv
