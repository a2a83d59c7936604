/*
 * Opens windows by class name and prepares the objects that the templates in the header work on. A
 * by-name request looks up a stored opener, which calls the typed EnableWindow or GetWindow. Those
 * go through Resolve, run LoadPrefab while the class is not yet recorded in prefabs, then search
 * for the component; EnableWindow finishes with Present. The opener table is engine-held state, so
 * a class has to be registered before its name can be opened.
 */
#include "ui/ConnectionlessPopupManager.h"

#include "app/D.h"
#include "ui/Monolith.h"
#include "ui/OtherWindowsManager.h"

namespace zentorra {

namespace {
struct Openers {
    std::map<std::string, detail::WindowOpener, std::less<>> byName;
};

// The openers made by RegisterWindowClass use priority and doQueue only when show is true;
// otherwise they just fetch the window.
engine::GameObject* Open(std::string_view typeName, int priority, bool doQueue, bool show) {
    auto* openers = engine::StaticState<Openers>();
    if (openers == nullptr) return nullptr;
    const auto found = openers->byName.find(typeName);
    if (found == openers->byName.end()) {
        engine::log::Warning("No window class named " + std::string(typeName));
        return nullptr;
    }
    return found->second(priority, doQueue, show);
}
}  // namespace

// Registering a name again replaces its opener; without the engine state the call does nothing.
void detail::RegisterWindowOpener(const std::string& typeName, WindowOpener opener) {
    if (auto* openers = engine::StaticState<Openers>()) {
        openers->byName[typeName] = std::move(opener);
    }
}

engine::GameObject* ConnectionlessPopupManager::EnableWindowByName(std::string_view typeName,
                                                                   int priority, bool doQueue) {
    return Open(typeName, priority, doQueue, true);
}

engine::GameObject* ConnectionlessPopupManager::GetWindowByName(std::string_view typeName) {
    return Open(typeName, 0, false, false);
}

// Monolith is asked for first because its template brings the manager along with the root.
ConnectionlessPopupManager* ConnectionlessPopupManager::Resolve() {
    // Without the persistent root there is no manager to copy windows under: nothing to open.
    if (Monolith::Instance() == nullptr || Instance() == nullptr) {
        D::LogClientError("Monolith is missing");
        return nullptr;
    }
    return Instance();
}

void ConnectionlessPopupManager::LoadPrefab(const std::string& typeName) {
    const std::string path = folder + typeName;
    if (!engine::HasTemplate(path)) {
        D::LogClientError("No monolith window prefab found for type " + typeName +
                          ". Skipping LoadPrefab and hoping it exists within some other window "
                          "root. Check for other errors relating to type " +
                          typeName + ". This might be OK.");
        // The name is not recorded here, so the next request looks for the template again;
        // DoGetWindow still searches the roots tagged OtherWindows.
        return;
    }
    if (gameObject().FindChild(typeName) == nullptr) {
        engine::GameObject* copy = engine::Instantiate(path, &gameObject());
        if (copy == nullptr) return;
        const engine::GameObject* parent = gameObject().Parent();
        copy->SetLayer(parent != nullptr ? parent->Layer() : gameObject().Layer());
        // Must be exactly the type name, since the FindChild call above recognises an existing
        // window by it.
        copy->SetName(typeName);
        if (copy->ActiveSelf()) {
            engine::log::Error(
                "Prefab window " + typeName +
                " is marked active in the project. Active objects in path "
                "'Resources/prefabs/MonolithWindows' will not obey the connectionless popup "
                "queue order and mess up the game visually. Please have all objects marked "
                "inactive in the project.");
            // Kept inactive all the same, so the window still waits for its turn in the queue.
            copy->SetActive(false);
        }
    }
    // Recorded even when a child of that name was there already: it is the window, and
    // looking for the template again on every request would change nothing.
    prefabs[typeName] = typeName;
}

// With doQueue set and no window queue, the window keeps its current state, yet EnableWindow still
// returns it.
void ConnectionlessPopupManager::Present(engine::GameObject& window, int priority,
                                         bool doQueue) const {
    if (!doQueue) {
        window.SetActive(true);
        return;
    }
    if (OtherWindowsManager* queue = OtherWindowsManager::Instance()) {
        queue->ShowWindow(window, priority);
    }
}

}  // namespace zentorra
