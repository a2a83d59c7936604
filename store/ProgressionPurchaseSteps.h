#pragma once
// Puts progression's steps into the purchase chain: each completed purchase draws its scratch
// card (or pays a pending upsell) and is granted its VIP extras through the purchases handler,
// then earns its VIP points. Call once per engine, after InstallStore.

namespace zentorra {

void InstallProgressionPurchaseSteps();

}  // namespace zentorra
