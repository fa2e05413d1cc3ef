#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/ui/sprite.h"
#include "garage/boxes/loot.h"

namespace kv {

class CanvasGroup;
class Image;
class Text;

/// The card of one prize in a loot box's reveal.
class BoxPrizeItem final : public Component {
public:
    Ref<Image> icon;
    Ref<Image> pBack;  ///< In the grade's colour.
    Ref<Image> aura;   ///< The card's edge and glow, in the prize's colour.
    Ref<Image> klassIcon;
    Ref<Text> nameText;
    Ref<Text> kindText;
    Ref<Text> setupText;
    Ref<Text> pText;
    Ref<Object> detailInfo;
    std::vector<Ref<Object>> tuningSteps;
    Ref<CanvasGroup> canvasGroup;
    /// A finer picture than the catalogue's icon, or none.
    std::function<Sprite(const LootPrize&)> pictureOf;

    void Show(const LootPrize& prize);

    void OnSpawn();
    void OnDespawn();

private:
    void ShowDetail(const PlayerDetail& detail);
    void ShowPlain(const Sprite& symbol, std::string name, std::string kindTerm);
    void Tint(Color color);

    Tween fade;
    Tween pop;
};

}  // namespace kv
