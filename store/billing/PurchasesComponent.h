#pragma once
// The app component that starts purchases: the purchase handler and the special products'
// handlers first, so restored purchases find them; then the billing plugin with the key and the
// product list, and the store's inventory two seconds later.

#include "app/AppComponent.h"

namespace zentorra {

class PurchasesComponent : public AppComponent {
public:
    static constexpr double kInventoryDelaySeconds = 2.0;

    PurchasesComponent(std::string gameName, std::string gameObjectName);

    bool RunInMainThread() const override { return true; }
    void initializeOnMainThread() override;
    void QueryInventory();
};

}  // namespace zentorra
