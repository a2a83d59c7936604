#pragma once
// Puts progression's answers into the store and the store's into progression: the catalogue
// scales its credit packages by the current collect bonus, the Friday gift is worth the
// five-dollar package, and each completed purchase draws its scratch card (or pays a pending
// upsell) and is granted its VIP extras through the purchases handler, then earns its VIP
// points. Call once per engine, after InstallStore.

namespace zentorra {

void InstallProgressionPurchaseSteps();

}  // namespace zentorra
