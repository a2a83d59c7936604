#pragma once
// Plugs the adverts and device services into the layers below: the advert policy's feature
// check, the store's video and interstitial entries. Call once per engine, before the first
// scene is loaded.

namespace zentorra {

void InstallAdsHooks();

}  // namespace zentorra
