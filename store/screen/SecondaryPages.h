#pragma once
// A store tab's secondary-currency pages: while the tab's contents show, the page of the tab's
// kind (keys, power-ups, eggs) shows and plays the preset of the default package; the others
// stay hidden. The store template binds one to every tab's contents.

#include <utility>
#include <vector>

#include "app/tracking/PurchaseRecords.h"
#include "engine/core/Behaviour.h"

namespace zentorra {

class ItemView;
class StoreTabContentsRadio;

class SecondaryPageBinding : public engine::Behaviour {
public:
    engine::Ref<StoreTabContentsRadio> contents;
    std::vector<std::pair<Consumable, engine::Ref<ItemView>>> pages;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void ShowPageOfTab();
    bool started_ = false;
};

}  // namespace zentorra
