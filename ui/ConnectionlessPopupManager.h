#pragma once
// Opens windows by their class: callers need no reference to a window object. A window's
// template ("prefabs/MonolithWindows/<class>", a registered template factory) is copied the
// first time the window is asked for, kept inactive as the manager's child for the rest of the
// process, and found again on later requests. The window is then queued on the window queue
// with a priority (lower first, 128 by default) or activated at once.
//
// Window classes register once per engine with RegisterWindowClass<T>(factory), which also
// lets buttons and debug tools open them by class name.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/core/MonoSingleton.h"
#include "engine/core/TypeName.h"
#include "ui/AbstractWindowsManager.h"

namespace zentorra {

class ConnectionlessPopupManager : public MonoSingleton<ConnectionlessPopupManager> {
public:
    static constexpr std::string_view kFolder = "prefabs/MonolithWindows/";

    std::string folder{kFolder};
    // Type names whose template has been copied.
    std::map<std::string, std::string, std::less<>> prefabs;

    // The T window, queued with `priority` (doQueue) or active at once; none when the
    // persistent root is missing or no T window exists.
    template <class T>
    static T* EnableWindow(int priority = AbstractWindowsManager::DefaultPriorityIndex,
                           bool doQueue = true);
    // The T window, inactive unless it is on screen already; none as above.
    template <class T>
    static T* GetWindow();

    // The same by class name, for the classes registered with RegisterWindowClass.
    static engine::GameObject* EnableWindowByName(
        std::string_view typeName, int priority = AbstractWindowsManager::DefaultPriorityIndex,
        bool doQueue = true);
    static engine::GameObject* GetWindowByName(std::string_view typeName);

    // The manager of the persistent root (made on first use); none, with the client error
    // "Monolith is missing", when the root cannot be made.
    static ConnectionlessPopupManager* Resolve();

    // Copies the template of a type under this manager, once.
    void LoadPrefab(const std::string& typeName);
    void Present(engine::GameObject& window, int priority, bool doQueue) const;

private:
    template <class T>
    T* DoGetWindow() const;
};

// Registers the window template "prefabs/MonolithWindows/<T>" and T's name for by-name opening.
// The factory builds the window's root (stored inactive) and gives it a T.
template <class T>
void RegisterWindowClass(engine::TemplateFactory factory);

namespace detail {
using WindowOpener = std::function<engine::GameObject*(int priority, bool doQueue, bool show)>;
void RegisterWindowOpener(const std::string& typeName, WindowOpener opener);
}  // namespace detail

template <class T>
T* ConnectionlessPopupManager::GetWindow() {
    ConnectionlessPopupManager* manager = Resolve();
    if (manager == nullptr) return nullptr;
    const std::string& type = engine::TypeName<T>();
    if (!manager->prefabs.contains(type)) manager->LoadPrefab(type);
    return manager->DoGetWindow<T>();
}

template <class T>
T* ConnectionlessPopupManager::EnableWindow(int priority, bool doQueue) {
    T* window = GetWindow<T>();
    if (window == nullptr) return nullptr;
    if (ConnectionlessPopupManager* manager = Instance()) {
        manager->Present(window->gameObject(), priority, doQueue);
    }
    return window;
}

template <class T>
T* ConnectionlessPopupManager::DoGetWindow() const {
    T* candidate = nullptr;
    const auto own = gameObject().GetComponentsInChildren<T>(true);
    if (own.size() > 1) return own.front();
    if (own.size() == 1) candidate = own.front();
    for (engine::GameObject* root : engine::FindGameObjectsWithTag("OtherWindows")) {
        if (root == &gameObject()) continue;
        const auto found = root->GetComponentsInChildren<T>(true);
        if (found.size() > 1) return found.front();
        if (found.size() == 1) candidate = found.front();
    }
    return candidate;
}

template <class T>
void RegisterWindowClass(engine::TemplateFactory factory) {
    const std::string& type = engine::TypeName<T>();
    engine::RegisterTemplate(std::string(ConnectionlessPopupManager::kFolder) + type,
                             std::move(factory));
    detail::RegisterWindowOpener(type, [](int priority, bool doQueue, bool show) {
        T* window = show ? ConnectionlessPopupManager::EnableWindow<T>(priority, doQueue)
                         : ConnectionlessPopupManager::GetWindow<T>();
        return window != nullptr ? &window->gameObject() : nullptr;
    });
}

}  // namespace zentorra
