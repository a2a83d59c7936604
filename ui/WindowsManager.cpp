/*
 * Shows queued windows one at a time, lowest priority index first. AddToQueue just records an
 * entry; Update does the showing and notices closed windows. The displayed window keeps its entry
 * at the front until it closes, so it counts as queued too.
 */
#include "ui/WindowsManager.h"

#include <algorithm>

namespace zentorra {

bool WindowsManager::IsQueued(const engine::GameObject& window) const {
    return std::any_of(
        queuedWindows_.begin(), queuedWindows_.end(),
        [&window](const WindowAttributes& entry) { return entry.windowObject.Get() == &window; });
}

engine::GameObject* WindowsManager::TopWindow() const {
    return queuedWindows_.empty() ? nullptr : queuedWindows_.front().windowObject.Get();
}

void WindowsManager::AddToQueue(engine::GameObject& window) {
    AddToQueue(window, DefaultPriorityIndex);
}

void WindowsManager::AddToQueue(engine::GameObject& window, int priority) {
    // A repeated add is ignored even with another priority, so the first priority stands.
    if (displayedWindow_.Get() == &window || IsQueued(window)) return;
    queuedWindows_.push_back({engine::Ref<engine::GameObject>(window), ClampPriority(priority)});
}

void WindowsManager::RemoveFromQueue(engine::GameObject& window) {
    if (displayedWindow_.Get() == &window) {
        CloseDisplayedWindow();
        return;
    }
    const auto entry = std::find_if(queuedWindows_.begin(), queuedWindows_.end(),
                                    [&window](const WindowAttributes& candidate) {
                                        return candidate.windowObject.Get() == &window;
                                    });
    if (entry != queuedWindows_.end()) queuedWindows_.erase(entry);
}

void WindowsManager::ClearQueueAndDisableCurrentWindow() {
    // Closing comes before clearing, so entries added while the window deactivates are dropped as
    // well.
    if (displayedWindow_) CloseDisplayedWindow();
    queuedWindows_.clear();
}

std::string WindowsManager::DebugGetCurrentWindowName() const {
    return displayedWindow_ ? displayedWindow_->Name() : std::string("None");
}

std::int32_t WindowsManager::DebugGetActiveWindowsCount() const {
    return static_cast<std::int32_t>(std::count_if(
        queuedWindows_.begin(), queuedWindows_.end(), [](const WindowAttributes& entry) {
            return entry.windowObject && entry.windowObject->ActiveSelf();
        }));
}

std::int32_t WindowsManager::DebugGetQueuedWindowsCount() const {
    return static_cast<std::int32_t>(queuedWindows_.size());
}

std::string WindowsManager::DebugGetQueuedWindowsList() const {
    std::string list;
    for (const auto& entry : queuedWindows_) {
        if (entry.windowObject) list += entry.windowObject->Name() + "\n";
    }
    return list;
}

void WindowsManager::Update() {
    // An entry whose window was destroyed would block the front of the queue. One such entry is
    // removed per Update.
    if (!queuedWindows_.empty() && TopWindow() == nullptr) {
        const auto gone =
            std::find_if(queuedWindows_.begin(), queuedWindows_.end(),
                         [](const WindowAttributes& entry) { return !entry.windowObject; });
        queuedWindows_.erase(gone);
    }
    if (!queuedWindows_.empty() && displayedWindow_.Get() != TopWindow()) {
        if (displayedWindow_) CloseDisplayedWindow();
        // Sorting happens just when a new window is chosen, so a more urgent arrival does not
        // interrupt the displayed one. If A is showing and B (3) then C (1) are added, C follows
        // A. The stable sort keeps equal priorities in order of arrival.
        std::stable_sort(queuedWindows_.begin(), queuedWindows_.end(),
                         [](const WindowAttributes& a, const WindowAttributes& b) {
                             return a.priorityIndex < b.priorityIndex;
                         });
        displayedWindow_ = queuedWindows_.front().windowObject;
        if (displayedWindow_) displayedWindow_->SetActive(true);
    }
    // A window closes itself by going inactive. Its entry is dropped here, and the next window is
    // shown in a later Update.
    if (displayedWindow_ && !displayedWindow_->ActiveSelf()) CloseDisplayedWindow();
}

void WindowsManager::CloseDisplayedWindow() {
    // The copy is needed because the next line clears the member. Both the member and the entry
    // are gone before SetActive(false), so code run by the deactivation already sees the window as
    // forgotten.
    const engine::Ref<engine::GameObject> window = displayedWindow_;
    displayedWindow_.Reset();
    std::erase_if(queuedWindows_, [&window](const WindowAttributes& entry) {
        return entry.windowObject == window;
    });
    if (window) window->SetActive(false);
}

}  // namespace zentorra
