/*
 * Pumps a queue of windows from LateUpdate, keeping the dimming, the click stop and the spin
 * overlay in step with it. Each frame counts open plus queued windows; when none is open, a
 * coroutine waits for the end of the frame, sorts the queue and opens its head. Changes between
 * zero and non-zero in that count take and release the overlay. Fades run as tweens, each fade-out
 * paired with a delayed deactivation whose handle marks the background as on its way out. Windows
 * are opened and closed through their own active flag, so one opened without the queue is counted
 * too.
 */
#include "ui/OtherWindowsManager.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UITweens.h"
#include "ui/SpinOverlay.h"

namespace zentorra {

namespace {
// The lookup result is kept here and repeated once the reference is empty, as after the queue's
// object is destroyed. The separate logged flag lets a scene with an empty name be reported once
// as well.
struct InstanceCache {
    engine::Ref<OtherWindowsManager> instance;
    std::string sceneLogged;
    bool logged = false;
};

// The index of each background in the list, by the darkening that asks for it.
constexpr std::size_t kFull = 0;
constexpr std::size_t kBanner = 1;
}  // namespace

OtherWindowsManager* OtherWindowsManager::Instance() {
    auto* cache = engine::StaticState<InstanceCache>();
    if (cache == nullptr) return nullptr;
    if (!cache->instance) cache->instance = engine::FindObjectOfType<OtherWindowsManager>();
    if (!cache->instance) {
        // Logged once per scene: error lines feed the error reporter, whose budget is small.
        const std::string scene = engine::SceneManager::ActiveSceneName();
        if (!cache->logged || cache->sceneLogged != scene) {
            engine::log::Error("No OtherWindowsManager present in " + scene);
            cache->logged = true;
            cache->sceneLogged = scene;
        }
    }
    return cache->instance.Get();
}

void OtherWindowsManager::Awake() {
    // The order must match kFull and kBanner. The list is not resized afterwards, so the index
    // that DisableAfter keeps and the pointers passed as keep stay valid.
    backgrounds_ = {Background{backgroundFull, {}}, Background{backgroundBanner, {}}};
    FindAdditionalRoots();
}

void OtherWindowsManager::OnSceneLoaded(const std::string& /*sceneName*/) {
    FindAdditionalRoots();
}

void OtherWindowsManager::FindAdditionalRoots() {
    additionalRoots_.clear();
    for (engine::GameObject* root : engine::FindGameObjectsWithTag(kWindowRootTag)) {
        // The queue's own object may carry the tag too; its children are already listed by
        // Windows, and a second entry would count each open window twice.
        if (root != &gameObject()) additionalRoots_.emplace_back(root);
    }
}

// Built afresh on each call, so windows added to or removed from a root are seen at once. Objects
// already being destroyed are left out; otherwise a dying window that is still active would hold
// back the next one.
std::vector<engine::GameObject*> OtherWindowsManager::Windows() const {
    std::vector<engine::GameObject*> windows = gameObject().Children();
    for (const auto& root : additionalRoots_) {
        if (!root || root->IsDestroying()) continue;
        const auto& children = root->Children();
        windows.insert(windows.end(), children.begin(), children.end());
    }
    std::erase_if(windows, [](const engine::GameObject* w) { return w->IsDestroying(); });
    return windows;
}

bool OtherWindowsManager::IsQueued(const engine::GameObject& window) const {
    return std::any_of(
        queuedWindows_.begin(), queuedWindows_.end(),
        [&window](const WindowAttributes& entry) { return entry.windowObject.Get() == &window; });
}

void OtherWindowsManager::AddToQueue(engine::GameObject& window) {
    AddToQueue(window, DefaultPriorityIndex);
}

void OtherWindowsManager::AddToQueue(engine::GameObject& window, int priority) {
    // A second request for a queued window is dropped along with its priority. To change the
    // priority, remove the window first and queue it again.
    if (window.ActiveSelf() || IsQueued(window)) return;
    // New entries simply go to the back; the order by priority is made only when a window is about
    // to be shown.
    queuedWindows_.push_back({engine::Ref<engine::GameObject>(window), ClampPriority(priority)});
}

void OtherWindowsManager::RemoveFromQueue(engine::GameObject& window) {
    const auto entry = std::find_if(queuedWindows_.begin(), queuedWindows_.end(),
                                    [&window](const WindowAttributes& candidate) {
                                        return candidate.windowObject.Get() == &window;
                                    });
    // One erase is enough, because AddToQueue refuses a window that is already queued.
    if (entry != queuedWindows_.end()) queuedWindows_.erase(entry);
}

void OtherWindowsManager::ClearQueueAndDisableCurrentWindow() {
    if (!queuedWindows_.empty()) {
        std::string text = "Attempted to change scene with queued windows:\n";
        if (const engine::GameObject* current = CurrentActiveWindow()) {
            text += current->Name() + "(CurrentActiveWindow)\n";
        }
        for (const auto& entry : queuedWindows_) {
            text += (entry.windowObject ? entry.windowObject->Name() : std::string("null")) + "\n";
        }
        engine::log::Error(text);
        queuedWindows_.clear();
    }
    // The loop walks a separate list, so a window that changes its root's children while closing
    // does not disturb the iteration.
    for (engine::GameObject* window : Windows()) {
        if (window->ActiveSelf()) window->SetActive(false);
    }
    // Lets LateUpdate start a new show for windows queued later. A routine still waiting from
    // before ends by itself if it finds the queue empty.
    showPending_ = false;
}

std::string OtherWindowsManager::DebugGetCurrentWindowName() const {
    if (queuedWindows_.empty() || !queuedWindows_.front().windowObject) return {};
    return queuedWindows_.front().windowObject->Name();
}

std::int32_t OtherWindowsManager::DebugGetActiveWindowsCount() const {
    const auto windows = Windows();
    return static_cast<std::int32_t>(
        std::count_if(windows.begin(), windows.end(),
                      [](const engine::GameObject* w) { return w->ActiveSelf(); }));
}

std::int32_t OtherWindowsManager::DebugGetQueuedWindowsCount() const {
    return static_cast<std::int32_t>(queuedWindows_.size());
}

std::string OtherWindowsManager::DebugGetQueuedWindowsList() const {
    std::string list;
    for (std::size_t i = 0; i < queuedWindows_.size(); ++i) {
        const auto& entry = queuedWindows_[i];
        if (!entry.windowObject) {
            const std::string line =
                "queuedWindows[" + std::to_string(i) + "].windowObject is null!";
            // Unlike the other listings, this one also writes an error to the log for each dead
            // entry, on every call.
            engine::log::Error(line);
            list += line + "\n";
            continue;
        }
        list += entry.windowObject->Name() + " (" + std::to_string(entry.priorityIndex) + ")\n";
    }
    return list;
}

std::string OtherWindowsManager::GetActiveWindowNames() const {
    std::string names;
    for (const engine::GameObject* window : Windows()) {
        if (window->ActiveSelf()) names += window->Name() + "\n";
    }
    return names;
}

std::string OtherWindowsManager::GetWindowRootNames() const {
    std::string names;
    for (const auto& root : additionalRoots_) {
        if (root) names += root->Name() + "\n";
    }
    return names;
}

engine::GameObject* OtherWindowsManager::CurrentActiveWindow() const {
    for (engine::GameObject* window : Windows()) {
        if (window->ActiveSelf()) return window;
    }
    return nullptr;
}

// Only the first open window is asked. If it has no QueuedWindow the result is null, even when
// another open window has one.
QueuedWindow* OtherWindowsManager::CurrentActiveQueuedWindow() const {
    const engine::GameObject* window = CurrentActiveWindow();
    return window != nullptr ? window->GetComponent<QueuedWindow>() : nullptr;
}

void OtherWindowsManager::LateUpdate() {
    const std::int32_t active = DebugGetActiveWindowsCount();
    if (!queuedWindows_.empty()) {
        // Drops at most one dead head a frame. A dead entry further back still counts in the total
        // until it comes to the front.
        if (!queuedWindows_.front().windowObject) queuedWindows_.erase(queuedWindows_.begin());
        // An open window blocks the next one, and showPending_ keeps a second coroutine from
        // starting while the first waits.
        if (active == 0 && !showPending_ && !queuedWindows_.empty()) {
            showPending_ = true;
            StartCoroutine(ShowNextQueuedWindow());
        }
    }
    // Example: one window is queued and none is open, so the total goes from 0 to 1 and the
    // overlay is taken before the window appears. Once shown it counts as 1 open and 0 queued,
    // still 1, so nothing changes until it closes and the total falls to 0.
    const std::int32_t total = active + DebugGetQueuedWindowsCount();
    if (total == 0) {
        FadeAndDisableActiveBackgrounds(kFadeSeconds, 0);
        AllowClickThrough(true);
        if (lastWindowCount_ > 0) HoldOverlay(false);
    } else {
        // An open window without a QueuedWindow asks for no dimming, so whatever the last window
        // left behind is cleared.
        if (active > 0 && CurrentActiveQueuedWindow() == nullptr) {
            FadeAndDisableActiveBackgrounds(kFadeSeconds, 0);
            AllowClickThrough(true);
        }
        if (lastWindowCount_ == 0) {
            // Serves a window activated directly rather than through the queue; a queued one gets
            // its settings when it is shown.
            if (const QueuedWindow* settings = CurrentActiveQueuedWindow()) {
                ApplyWindowSettings(settings);
            }
            HoldOverlay(true);
        } else if (holdsOverlay_ && SpinOverlayCount() == 0) {
            // The engine dropped every overlay while windows are up: without this a spin
            // could start under an open window.
            AddSpinOverlay();
        }
    }
    lastWindowCount_ = total;
}

engine::Routine OtherWindowsManager::ShowNextQueuedWindow() {
    // Waiting lets windows queued later in the same frame take part in the sort, so the most
    // urgent comes first whatever the order of the calls.
    co_await engine::WaitForEndOfFrame{};
    // Cleared before the early exits below; left set, it would keep LateUpdate from showing
    // another window.
    showPending_ = false;
    // Stable, so windows of one priority come in the order they were queued.
    std::stable_sort(queuedWindows_.begin(), queuedWindows_.end(),
                     [](const WindowAttributes& a, const WindowAttributes& b) {
                         return a.priorityIndex < b.priorityIndex;
                     });
    if (queuedWindows_.empty()) co_return;
    const engine::Ref<engine::GameObject> window = queuedWindows_.front().windowObject;
    // Removed before it is activated, so the window is not counted as queued and open at the same
    // time.
    queuedWindows_.erase(queuedWindows_.begin());
    // The window may have died while it waited. The routine just ends, and LateUpdate tries the
    // next entry in a later frame.
    if (!window || window->IsDestroying()) co_return;
    window->SetActive(true);
    if (const QueuedWindow* settings = window->GetComponent<QueuedWindow>()) {
        ApplyWindowSettings(settings);
    }
}

void OtherWindowsManager::ApplyWindowSettings(const QueuedWindow* settings) {
    ShowBackground(settings->DarkenBackgroundType);
    AllowClickThrough(settings->AllowClickThrough);
}

void OtherWindowsManager::ShowBackground(WindowDarkenType type) {
    switch (type) {
        case WindowDarkenType::Full:
        case WindowDarkenType::Banner: {
            Background& wanted = backgrounds_[type == WindowDarkenType::Full ? kFull : kBanner];
            if (!wanted.object) return;
            engine::GameObject& object = *wanted.object;
            const bool fadingOut = static_cast<bool>(wanted.pendingDisable);
            // Already shown and staying: starting the tween again would serve no purpose.
            if (object.ActiveSelf() && !fadingOut) return;
            // Going from Full to Banner, the full background fades to 0 while the banner fades to
            // 0.75, both over 0.15 seconds.
            FadeAndDisableActiveBackgrounds(kFadeSeconds, 0, &wanted);
            // A background still fading out is taken back: its deactivation is called off and it
            // fades in again from where it is, so the next window keeps its dimming.
            if (fadingOut) {
                StopCoroutine(wanted.pendingDisable);
                wanted.pendingDisable = {};
            }
            object.SetActive(true);
            engine::ui::TweenAlpha::Begin(object, kFadeSeconds, kBackgroundAlpha);
            return;
        }
        case WindowDarkenType::None:
            FadeAndDisableActiveBackgrounds(kFadeSeconds, 0);
            return;
        // Leaves both backgrounds as they are, neither dimming nor clearing.
        case WindowDarkenType::Game:
            return;
    }
}

void OtherWindowsManager::FadeAndDisableActiveBackgrounds(float duration, float alpha,
                                                          const Background* keep) {
    for (std::size_t i = 0; i < backgrounds_.size(); ++i) {
        Background& background = backgrounds_[i];
        if (&background == keep || !background.object) continue;
        if (!background.object->ActiveInHierarchy()) continue;
        // Already on its way out: restarting the fade every frame would never let it end.
        if (alpha == 0 && background.pendingDisable) continue;
        engine::ui::TweenAlpha::Begin(*background.object, duration, alpha);
        // Only a fade to 0 ends in deactivation; with another target alpha the background stays
        // active.
        if (alpha == 0) background.pendingDisable = StartCoroutine(DisableAfter(i, duration));
    }
}

engine::Routine OtherWindowsManager::DisableAfter(std::size_t background, double seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    Background& entry = backgrounds_[background];
    // An old handle would make ShowBackground and the fade loop take this background for one still
    // fading out.
    entry.pendingDisable = {};
    if (entry.object) entry.object->SetActive(false);
}

void OtherWindowsManager::AllowClickThrough(bool allow) {
    // The click stop is active exactly when clicks may not pass, so equal values mean it is in the
    // wrong state. With allow true and the stop active, it is switched off; otherwise the call
    // changes nothing.
    if (backgroundClickStop && backgroundClickStop->ActiveSelf() == allow) {
        backgroundClickStop->SetActive(!allow);
    }
}

// LateUpdate adds a lost overlay directly instead of calling this, because holdsOverlay_ is still
// true then and the call would return at once.
void OtherWindowsManager::HoldOverlay(bool hold) {
    // Only what this queue holds is ever released: an unbalanced release would free the
    // overlay of another holder and let a spin start under an open window.
    if (hold == holdsOverlay_) return;
    holdsOverlay_ = hold;
    if (hold) {
        AddSpinOverlay();
    } else {
        RemoveSpinOverlay();
    }
}

void OtherWindowsManager::OnDestroy() {
    // The overlay count is kept outside this object, so an overlay not released here would go on
    // blocking spins after the queue is gone.
    HoldOverlay(false);
}

}  // namespace zentorra
