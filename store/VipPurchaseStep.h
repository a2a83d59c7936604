#pragma once
// Puts the VIP service into the purchase chain: each completed purchase is granted its VIP
// extras through the purchases handler and earns its points. Call once per engine, after
// InstallStore.

namespace zentorra {

void InstallVipPurchaseStep();

}  // namespace zentorra
