#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "engine/scene/component.h"

namespace kv {

class Button;
class ChooseCareerCarScreen;
class GarageUI;
class Image;
class ScrollView;
class Text;

/// A season's tile on the career tab.
class CareerChapterSeason final : public Component {
public:
    Ref<Text> seasonNameText;
    Ref<Text> totalCups;  ///< The cups won in it, or while it is locked how far the player is from opening it.
    Ref<Image> targetKlass;
    Ref<Button> clickButton;
    Ref<Object> lockedLook;
    std::string seasonID;

    /// `cups` were won in the earlier seasons of its kind. Gives its own cups, which do not count while it is locked.
    int Check(int cups);
    /// Opens the season, or asks for a car of its class.
    void Select();
};

class CareerChapter final : public Component {
public:
    Ref<Text> chapterName;
    Enums::Klass klass = Enums::Klass::K1;

    // The tiles of each kind are found under these.
    Ref<Object> raceSeasonsParent;
    Ref<Object> driftSeasonsParent;
    Ref<Object> rallySeasonsParent;
};

/// The home screen's career tab: three ladders of seasons (race, drift and rally) that run through the chapters.
class CareerNew final : public Component {
public:
    Ref<GarageUI> garageUI;
    Ref<ChooseCareerCarScreen> chooseCareerCarScreen;
    Ref<ScrollView> scroll;
    std::vector<Ref<CareerChapter>> chapters;

    /// Locks and unlocks every tile by the stored cups.
    void Init();
    static void checkSeassons(const std::vector<CareerChapterSeason*>& tiles, int& cups);

    // Nothing reads these.
    Ref<CareerChapter> CareerChapterPrefab;
    Ref<CareerChapterSeason> CareerChapterSeasonPrefab;
    Ref<Object> chaptersParent;

private:
    /// Scrolls to the chapter that the player's car may enter.
    void OnEnable() override;
};

}  // namespace kv
