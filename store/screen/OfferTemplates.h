#pragma once
// The templates of the offer windows outside the store, built in code: the upsell with its
// scaled package row and videos group, the limited-time offer and the one-time free item.
// Registered once per engine.

namespace zentorra {

inline constexpr const char* kUpsellVideosTemplate = "prefabs/Store/UpsellVideos";

void RegisterOfferTemplates();

}  // namespace zentorra
