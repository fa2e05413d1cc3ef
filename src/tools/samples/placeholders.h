/*
 * Mostly plain holders of public fields, a few of them components with nothing inside. The one
 * method that changes anything is Setup in TempBotCreator, which resets the two car settings
 * beside it.
 */
#pragma once

#include <array>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "vehicles/legacy/car_settings.h"

namespace kv::samples {

// Experiments that hold settings and do nothing more.

struct TestClass {
    std::string myString;
    Ref<Object> go;
    int go_id = 0;
    Vec3 somePosition;
    Color color;
    // The empty braces set the three numbers to zero; without them a default-made TestClass would
    // hold indeterminate values here.
    std::array<int, 3> myArray{};
};

class TempBotCreator final : public Component {
public:
    int Difficult = 0;
    CarSettings player;
    CarSettings bot;

    // Assignment runs from right to left: player takes a default-made value first and bot then
    // takes player's, so whatever either held before is lost.
    void Setup() { bot = player = CarSettings(); }
    void CreateBot() {}
};

struct EditPrefabAssetScope {
    std::string assetPath;
    Ref<Object> prefabRoot;
};

class Optimize_UI final : public Component {
public:
    Ref<Object> CanvasParent;
    MaterialPtr material_to_find, material_to_replace;
};

class FontChanger final : public Component {
public:
    std::string NormalFont, BoldFont, ItalicFont;
    Ref<Object> CanvasParent;
};

class ReplaceAllImages final : public Component {
public:
    Ref<Object> CanvasParent;
    Sprite to_find, to_replace;
};

class ReplaceAllLocalizators final : public Component {
public:
    Ref<Object> CanvasParent;
};

class ReplaceAssets final : public Component {};
class ReferencedFrom final : public Component {};
class testPrefabs final : public Component {};
class Temp_GarageManager final : public Component {};
class TestCompression final : public Component {};

}  // namespace kv::samples
