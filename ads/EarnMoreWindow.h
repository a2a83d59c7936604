#pragma once
// The earn-more window with its video button's three states, and the two plain pieces of the
// advert removal: its receipt window and its tip.

#include <cstdint>

#include "app/core/NotificationNames.h"
#include "engine/core/Behaviour.h"

namespace zentorra {

namespace notification {
// Posted when a video the earn-more window asked for has finished; the window redraws.
inline constexpr NotificationName OnVideoFinished{"OnVideoFinished"};
}  // namespace notification

class EarnMoreWindow : public engine::Behaviour {
public:
    enum class Context : std::int32_t { None = 0, OutOfCredits = 1 };

    engine::Ref<engine::GameObject> videoButton_enabled;
    engine::Ref<engine::GameObject> videoButton_loading;
    engine::Ref<engine::GameObject> videoButton_disabled;
    engine::Ref<engine::GameObject> closeButton;  // optional
    // Set by a video click; each opening starts without one.
    bool watchedVideoWhileThisWasLastOpen = false;

    // Who opened the window; back to None when it closes without a video clicked.
    static void SetContext(Context theCallerContext);
    static Context CallerContext();
    static bool VideosAvailable();

    void videoClicked();
    // The answer for the video asked for: a success marks a video as showing; a failure shows
    // the disabled state and the close button.
    void watchVideoCallback(bool success);
    // No answer within `seconds` counts as a failure.
    void waitForTimeout(double seconds);
    void Close();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Redraw();
    void TimedOut() { watchVideoCallback(false); }
};

// The advert removal's receipt window; its template carries the message and the OK button.
class RemoveAdsReceipt : public engine::Behaviour {};

// The note that tells a player adverts can be removed; its template carries the text.
class RemoveAdsTip : public engine::Behaviour {};

// The templates of the three windows.
void RegisterEarnMoreWindows();

}  // namespace zentorra
