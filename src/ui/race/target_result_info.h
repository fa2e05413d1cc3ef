#pragma once

#include <string>

#include "engine/ui/text.h"

namespace kv {

/// A row that shows a target with its prizes.
class TargetResultInfo final : public Component {
public:
    Ref<Image> icon;
    Ref<Text> result;
    Ref<Text> moneyPrize;
    Ref<Text> xpPrize;

    void Init(std::string resultText) { result->SetText(std::move(resultText)); }
};

}  // namespace kv
