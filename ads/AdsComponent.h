#pragma once
// The adverts' entry in the application's component list. Its hooks do nothing: the advert
// objects are made with the first scene, before the first "OnDataReady" (BuildAdsObjects).

#include "app/AppComponent.h"

namespace zentorra {

class AdsComponent : public AppComponent {
public:
    AdsComponent(std::string gameName, std::string gameObjectName)
        : AppComponent(std::move(gameName), std::move(gameObjectName)) {
        SetComponentName("AdsComponent");
    }
    bool RunInMainThread() const override { return true; }
};

}  // namespace zentorra
