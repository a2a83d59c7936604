#pragma once
// The retention pieces both products place alike: the login-bonus window and the VIP gift and
// feedback windows, the VIP gift's scheduler in every scene, and the login check of a lobby.

namespace zentorra {

// Registers "BonusCollectPopUp", "VIPGiftPopup" and "VipFeedbackPopup".
void RegisterRetentionWindows();
// The Friday VIP gift's scheduler and the big spenders' feedback prompt.
void PlaceVipRecognition();
// Opens the login-bonus window a second after the lobby starts when something can be collected.
void PlaceLoginCheck();

}  // namespace zentorra
