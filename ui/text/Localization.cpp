/*
 * Holds the current language's dictionary and answers text lookups for the UI toolkit. One
 * instance registers itself in the engine's state and installs the lookup functions; these go back
 * through instance() on every call. Choosing a language finds its table among the listed ones or
 * the packed resources, parses it, saves the name and then broadcasts "OnLocalize" so that labels
 * read their text again. A name that cannot be loaded leaves an empty dictionary, and lookups then
 * return the default or the key.
 */
#include "ui/text/Localization.h"

#include "app/core/TextFormat.h"
#include "engine/core/Find.h"
#include "engine/core/Lifetime.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIRoot.h"
#include "ui/PlainName.h"

namespace zentorra {
namespace {

constexpr std::string_view kMobileSuffix = " Mobile";
constexpr std::string_view kCurrencyToken = "#currency";

struct Registration {
    engine::Ref<Localization> instance;
};

Registration* State() {
    return engine::StaticState<Registration>();
}

}  // namespace

Localization* Localization::instance() {
    Registration* state = State();
    // No state means no engine, so nothing can be found or created; Localize then returns the key.
    if (state == nullptr) return nullptr;
    if (state->instance) return state->instance.Get();
    // An instance found in the scene is returned without being registered here; Awake and OnEnable
    // do that.
    if (auto* found = engine::FindObjectOfType<Localization>()) return found;
    engine::GameObject& object = engine::GameObject::Create("_Localization");
    return &object.AddComponent<Localization>();
}

std::vector<TextTable> Localization::PackedTables(const std::vector<std::string>& names) {
    std::vector<TextTable> tables;
    for (const std::string& name : names) {
        if (!IsPlainName(name)) continue;
        if (auto text = engine::Resources::LoadText(kResourceFolder + name)) {
            tables.push_back({name, std::move(*text)});
        }
    }
    return tables;
}

bool Localization::isActive() {
    const Registration* state = State();
    return state != nullptr && state->instance;
}

std::string Localization::Localize(const std::string& key, const std::string& defaultValue) {
    const Localization* localization = instance();
    return localization != nullptr ? localization->Get(key, defaultValue) : key;
}

void Localization::Register() {
    // Both callers have already checked that the state exists. The functions installed below
    // capture no pointer to this object, so they follow whichever instance is registered when they
    // are called.
    State()->instance = this;
    engine::ui::UILocalize::SetSource({[](const std::string& key) { return Localize(key); },
                                       [] {
                                           const Localization* localization = instance();
                                           return localization != nullptr
                                                      ? localization->currentLanguage()
                                                      : std::string();
                                       },
                                       [](const std::string& key, const std::string& fallback) {
                                           return Localize(key, fallback);
                                       }});
}

void Localization::Awake() {
    Registration* state = State();
    if (state == nullptr) return;
    // A second instance destroys its whole game object before registering. Its OnDestroy then sees
    // that another instance is registered and leaves that one and the lookup functions in place.
    if (state->instance && state->instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    // Registration comes before the language is set, because loading a table broadcasts
    // "OnLocalize" and the receivers look their text up through this source.
    Register();
    engine::DontDestroyOnLoad(gameObject());
    const std::string saved = engine::Prefs::Current().GetString(kLanguageKey);
    if (!saved.empty() && !IsPlainName(saved)) {
        engine::log::Warning("Localization: the saved language is not a plain name; using " +
                             startingLanguage);
    }
    SetCurrentLanguage(IsPlainName(saved) ? saved : startingLanguage);
}

void Localization::OnEnable() {
    Registration* state = State();
    // Takes the place over when the registered instance has gone, and leaves a living one alone.
    if (state != nullptr && !state->instance) Register();
}

void Localization::OnDestroy() {
    Registration* state = State();
    if (state == nullptr || state->instance.Get() != this) return;
    state->instance.Reset();
    engine::ui::UILocalize::SetSource({});
}

void Localization::SetCurrentLanguage(const std::string& name) {
    // Choosing the loaded language again does nothing: no parsing and no broadcast. An empty name
    // goes on, so that it clears the table.
    if (!name.empty() && name == mLanguage) return;
    startingLanguage = name;
    if (name.empty()) {
        Clear();
        return;
    }
    // The name becomes part of a resource path below, so it is checked before either lookup.
    if (!IsPlainName(name)) {
        engine::log::Warning("Localization: refused the language name \"" + name +
                             "\" (letters, digits, - and _ only)");
        Clear();
        return;
    }
    // Listed tables come first, so one of them takes precedence over a packed resource of the same
    // name.
    for (const TextTable& table : languages) {
        if (!table.name.empty() && table.name == name) {
            Load(table);
            return;
        }
    }
    if (auto text = engine::Resources::LoadText(kResourceFolder + name)) {
        Load({name, std::move(*text)});
        return;
    }
    engine::log::Warning("Localization: no language table named " + name);
    Clear();
}

void Localization::Clear() {
    mDictionary.clear();
    // Forgotten as well: setting the same language again must load it again.
    mLanguage.clear();
    engine::Prefs::Current().DeleteKey(kLanguageKey);
}

void Localization::Load(const TextTable& table) {
    mLanguage = table.name;
    engine::Prefs::Current().SetString(kLanguageKey, table.name);
    mDictionary = LanguageTable::Parse(table.text, table.name);
    // Sent last, since receivers ask for their text at once and must find the new language and
    // dictionary in place.
    SendOnLocalize();
}

void Localization::SendOnLocalize() {
    const std::any self = engine::Ref<Localization>(this);
    for (engine::ui::UIRoot* root : engine::ui::UIRoot::list()) {
        root->gameObject().BroadcastMessage("OnLocalize", self,
                                            engine::SendMessageOptions::DontRequireReceiver);
    }
}

std::string Localization::Get(const std::string& key, const std::string& defaultValue) const {
    // For the key "Buy" this tries "Buy Mobile" first and returns that text as it is.
    if (const auto mobile = mDictionary.find(key + std::string(kMobileSuffix));
        mobile != mDictionary.end()) {
        return mobile->second;
    }
    const auto found = mDictionary.find(key);
    std::string result = found != mDictionary.end() ? found->second
                         : !defaultValue.empty()    ? defaultValue
                                                    : key;
    // With the currency "$", "Only #currency5" becomes "Only $5"; while it is unset the result is
    // "Only 5". Defaults and bare keys go through the same replacement.
    return ReplaceAll(std::move(result), kCurrencyToken, currency_.value_or(std::string()));
}

}  // namespace zentorra
