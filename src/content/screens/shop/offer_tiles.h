#pragma once

#include <functional>
#include <string>

#include "content/kit/kit.h"

namespace kv {

struct Product;

namespace Packs {
struct Bundle;
}

/// A soft round light in the middle of `parent`, to go behind a picture.
kit::Node<Image> Glow(Object& parent, Color color, float size);

/// Something for sale, tapped as a whole: its picture, a title and a line under it, and then its price.
struct OfferTile {
    kit::Node<Button> button;
    kit::Node<Image> picture;
    kit::Node<Text> title;
    kit::Node<Text> note;
};

/// Add the price with one of the three below.
OfferTile BuildOfferTile(Object& parent, Sprite picture, Color color);
/// It turns red while the player cannot pay it.
void AddPriceStrip(Object& tile, kit::Currency currency, int price);
void AddMoneyStrip(Object& tile, const Product& product);
void AddVideoStrip(Object& tile);

// The packs, with their prices, by their place in their tables. The caller binds them.
OfferTile CashPackTile(Object& parent, int index);
OfferTile BoosterPackTile(Object& parent, int index);
OfferTile CrystalPackTile(Object& parent, int index);

/// A row with a card for each thing in the bundle.
kit::Node<RectTransform> BundleContents(Object& parent, const Packs::Bundle& bundle);

/// Makes the button buy the product for real money, and hand the outcome to `grant`.
void BindPurchase(Button& button, std::string action, std::string_view productId, Component& seller,
                  std::function<void(const Product&)> grant);

}  // namespace kv
