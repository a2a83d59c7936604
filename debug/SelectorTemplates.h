#pragma once
// The machine grid and the language selector that the debug panels open, each under a UI root of
// its own drawn over the game and the panels. Both start hidden; the machine grid's camera too.
// Their roots are top-level objects, removed when the object they were built for goes.

namespace engine {
class GameObject;
}

namespace zentorra::debug {

struct DebugSelectors {
    engine::GameObject* levelCamera = nullptr;
    engine::GameObject* levelSelector = nullptr;
    engine::GameObject* languageSelector = nullptr;
};

DebugSelectors BuildDebugSelectors(engine::GameObject& owner);

}  // namespace zentorra::debug
