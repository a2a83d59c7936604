#pragma once
// Ties the save and restore windows together: the advice to save progress at level 30, the
// save-progress window in its new-codes form, and the outcome of an import (the success window
// or the restore error). A self-making singleton that lives for the process.

#include "app/core/MonoSingleton.h"
#include "app/core/Notification.h"

namespace zentorra {

class SaveGameManager : public MonoSingletonSelfGenerating<SaveGameManager> {
public:
    static constexpr int kAdvicePriority = 100;
    static constexpr int kNewInfoPriority = 10;
    static constexpr int kSuccessPriority = 128;
    static constexpr double kAdviceDelaySeconds = 4.0;

    // Once per process: observes "OnServerImportFailed" and "OnServerImportResponded".
    void AddObserverImport();
    // At exactly level 30: the save-progress window 4 seconds later (a cancellable delayed call).
    void showSaveProgressAdvice();
    // The save-progress window, showing the codes now in force as new ones.
    void showNewProgressInfo();
    // Whether the save-progress window opened by showNewProgressInfo is to show new codes.
    bool showsNewInformation() const { return showsNewInformation_; }

    void OnServerImportResponded(const Notification& notification);
    void OnServerImportFailed();

protected:
    void Awake() override;

private:
    void onInvokeShowSaveProgressPopup();

    bool observerImport = false;
    bool showsNewInformation_ = false;
};

}  // namespace zentorra
