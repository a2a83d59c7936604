/*
 * Tracks the current world as a chain through previous_, so nested worlds must be destroyed in
 * reverse order of construction.
 */
#include "engine/core/World.h"

namespace engine {
namespace {
World* current = nullptr;
}

World::World() : previous_(current) {
    current = this;
}

World::~World() {
    current = previous_;
}

World* World::Current() {
    return current;
}

GameObject& World::CreateObject(std::string name) {
    return objects_.Create(std::move(name), scenes_.TargetScene());
}

void World::Collect() {
    objects_.Collect();
    scheduler_.Collect();
}

void World::TearDown() {
    quitting_ = true;
    objects_.DestroyAll();
    // Runs before Collect frees the destroyed objects, because clearing still writes to the
    // owners' counts.
    scheduler_.Clear();
    Collect();
    events_.Clear();
    statics_.Clear();
    templates_.Clear();
}

}  // namespace engine
