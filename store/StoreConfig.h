#pragma once
// The store configuration, as far as the UI framework reads it: the product's currency theme
// (the class defaults, Coins, until the store subsystem reads its asset). Install() hands it to
// the UI framework.

#include <memory>

#include "ui/theme/GameCurrencyTheme.h"

namespace zentorra {

class StoreConfig {
public:
    static std::shared_ptr<const GameCurrencyTheme> CurrencyTheme();
    static void Install();
};

}  // namespace zentorra
