#pragma once
// Plugs the adverts and device services into the game.
//   InstallAds(): once per engine, before the first scene is loaded: the advert policy's feature
//   check, the adverts' window templates, and the store's entries for the advert removal, the
//   out-of-credits video and interstitial.
//   BuildAdsObjects(): in each of the product's first scenes, before the application object
//   posts its first "OnDataReady": the ads manager, the mediation bridge, the rewarded videos and
//   the native-callback object, each made once and kept across scenes.

namespace zentorra {

void InstallAdsHooks();
void InstallAds();
void BuildAdsObjects();

}  // namespace zentorra
