#pragma once
// Puts the localised text of its key on its object's label (or, for a field's label, on the
// field's default text) or the localised name on its sprite: when it is enabled, when it
// starts, and on "OnLocalize" when the language changed since it last looked. An empty key
// uses the label's current text as the key. A lookup that gives back the key (no entry)
// changes nothing. The game's localisation supplies the lookup (see SetSource); without one,
// nothing changes.

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine::ui {

class UILocalize : public Cloneable<UILocalize, Behaviour> {
public:
    struct Source {
        // The text for a key, or the key itself when there is none.
        std::function<std::string(const std::string& key)> get;
        // The language the texts are in now.
        std::function<std::string()> language;
        // The text for a key, else the fallback when it is not empty, else the key.
        std::function<std::string(const std::string& key, const std::string& fallback)> lookup;
    };
    // For the running engine.
    static void SetSource(Source source);
    // The source's text for a key; without a source, the fallback (the key when it is empty).
    // Every display text of the game is looked up through here.
    static std::string Text(const std::string& key, const std::string& fallback = {});

    std::string key;

    void Localize();

protected:
    void Awake() override;
    void OnEnable() override { Localize(); }
    void Start() override { Localize(); }

private:
    void OnLocalize();

    std::string language_;
};

}  // namespace engine::ui
