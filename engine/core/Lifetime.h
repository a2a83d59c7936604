#pragma once
// Destroying scene objects and keeping them across scene loads.

namespace engine {

class Component;
class GameObject;

// Deferred to the destroy phase of the frame (the next frame's when called between frames).
// From the call on, the object and its subtree are out of the game: no per-frame hooks,
// routines, delayed calls or messages, and finds skip them. OnDisable and OnDestroy run, and
// Refs read empty, when the destroy phase comes.
void Destroy(GameObject& object);
void Destroy(Component& component);
// At once: OnDisable, OnDestroy, and Refs read empty before this returns.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// Keeps the object's whole tree (from its top-level object) across single scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
