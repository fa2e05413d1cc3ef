#pragma once

#include <memory>
#include <vector>

#include "garage/boxes/box_card_list.h"
#include "garage/details/inventory_detail_card.h"

namespace kv {

class GarageUI;
class InventoryBoxInfo;
class InventoryDetailsInfo;
class ScreenFadeAnimation;
class ScrollView;
class Text;

/// The inventory screen: the owned loot boxes on one tab, the free details on the other.
class Inventory final : public BoxCardList {
public:
    enum class InventoryWindow { boxes, details };

    Ref<GarageUI> garageUI;
    Ref<ScreenFadeAnimation> Animation;
    Ref<InventoryDetailsInfo> inventoryDetailInfo;
    Ref<InventoryBoxInfo> inventoryBoxInfo;
    ItemPool<InventoryDetailCard> detailsCardsPool;
    Ref<ScrollView> occlusion;  ///< Around the cards.
    Ref<Text> terminateCost;    ///< Its grandparent is the whole control that sells a detail.
    Ref<Object> NoItems;

    std::vector<Ref<InventoryDetailCard>> spawnedDetailsCards;
    InventoryWindow inventoryWindow = InventoryWindow::boxes;

    /// Clears the list, and opens the boxes (1) or the details (2).
    void OpenScreen(int number);
    void OpenBoxes();
    void OpenDetails();
    void OpenStore();

    void BoxScreenRefresh();
    /// The best first.
    void DetailsCardsListRefresh();
    /// Redraws the selected detail's card.
    void UpdateListLight();

private:
    void OnEnable() override;
    void OnFrame() override;
    void CheckInfo() override;
    void ClearDetailCards();
    void AddDetailCards();

    std::vector<std::shared_ptr<PlayerDetail>> listedDetails;  ///< Cards are made as the list is scrolled.
};

}  // namespace kv
