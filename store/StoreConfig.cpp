/*
 * Builds the lists of product ids the store works with and supplies its currency theme. The
 * constructor takes package ids from the catalogue and generates coupon and sale ids by pattern;
 * PurchasePackages later joins them into one cached list. One configuration exists per running
 * engine, and Install passes its theme on to the UI.
 */
#include "store/StoreConfig.h"

#include "engine/loop/Engine.h"
#include "store/PackagesManager.h"
#include "ui/coins/CoinStacks.h"

namespace zentorra {

StoreConfig::StoreConfig() {
    for (const char* kind :
         {PackagesManager::CREDITS, PackagesManager::BUNDLES, PackagesManager::SPECIAL}) {
        const auto list = PackagesManager::GetListToUseForGame(kind);
        // A kind without a list in the catalogue adds nothing.
        for (const Package& package : list.value_or(std::vector<Package>())) {
            purchasePackages.push_back(package.id);
        }
    }
    purchasePackages.emplace_back(InGamePurchasesConstants::kDoubler);
    couponIds = {"slots_first_time_coupon1", "slots_first_time_coupon2",
                 "slots_first_time_coupon3"};
    for (const char* kind : {"bogo", "bonus", "discount"}) {
        // Numbers 2 to 6 give five ids per kind, such as slots_bogo_coupon2 to slots_bogo_coupon6.
        for (int i = 2; i <= 6; ++i) {
            couponIds.push_back("slots_" + std::string(kind) + "_coupon" + std::to_string(i));
        }
    }
    couponIds.emplace_back("slots_special_coupon1");
    for (int i = 1; i <= 9; ++i) salesIds.push_back("slots_sale" + std::to_string(i));
}

const std::vector<std::string>& StoreConfig::PurchasePackages() const {
    // The subscription is always appended, so an empty list means not built yet. Ids added to the
    // source lists after the first call do not appear here.
    if (combined_.empty()) {
        combined_ = purchasePackages;
        combined_.insert(combined_.end(), couponIds.begin(), couponIds.end());
        combined_.insert(combined_.end(), salesIds.begin(), salesIds.end());
        combined_.push_back(subscription);
    }
    return combined_;
}

std::shared_ptr<const GameCurrencyTheme> StoreConfig::CurrencyTheme() const {
    auto theme = std::make_shared<GameCurrencyTheme>();
    theme->currencyFlatPrefab = GeneralCoinStack::kStackCoinTemplate;
    theme->currencyColor = {1, 0.84F, 0.3F, 1};
    return theme;
}

StoreConfig& StoreConfig::Current() {
    return engine::EngineState<StoreConfig>();
}

void StoreConfig::Install() {
    GameCurrencyTheme::SetConfigured(Current().CurrencyTheme());
}

}  // namespace zentorra
