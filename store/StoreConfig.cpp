#include "store/StoreConfig.h"

namespace zentorra {

std::shared_ptr<const GameCurrencyTheme> StoreConfig::CurrencyTheme() {
    return std::make_shared<const GameCurrencyTheme>();
}

void StoreConfig::Install() { GameCurrencyTheme::SetConfigured(CurrencyTheme()); }

}  // namespace zentorra
