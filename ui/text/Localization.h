#pragma once
// The text table of the current language, one per process: every display text is looked up
// here by key (through the toolkit's lookup, engine::ui::UILocalize::Text). A lookup takes the
// key's " Mobile" form first, then the key, then the default, then the key itself; "#currency"
// in a value not taken from the " Mobile" form is replaced by Currency (removed while unset).
// Loading a table sends "OnLocalize" to everything under every UI root.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "ui/text/LanguageTable.h"

namespace zentorra {

// A table packed with the app, named by its language ("en", "fr-CA").
struct TextTable {
    std::string name;
    std::string text;
};

class Localization : public engine::Behaviour {
public:
    static constexpr const char* kLanguageKey = "Language";
    // Packed tables are the resources "languages/<name>".
    static constexpr const char* kResourceFolder = "languages/";

    std::string startingLanguage = "en";
    // The tables that can be chosen; an entry without a name counts as missing.
    std::vector<TextTable> languages;

    // The packed tables of those names ("languages/<name>"); missing ones are left out.
    static std::vector<TextTable> PackedTables(const std::vector<std::string>& names);
    // The registered instance, else the scene's, else a new persistent "_Localization".
    static Localization* instance();
    static bool isActive();
    // The instance's text; the key itself when there is no engine.
    static std::string Localize(const std::string& key, const std::string& defaultValue = {});

    const std::string& currentLanguage() const { return mLanguage; }
    // Loads the table of that name (a listed one, else the packed resource); a missing or
    // unsafe name empties the table and forgets the saved language.
    void SetCurrentLanguage(const std::string& name);
    void Load(const TextTable& table);
    std::string Get(const std::string& key, const std::string& defaultValue) const;

    const std::optional<std::string>& Currency() const { return currency_; }
    void SetCurrency(std::string currency) { currency_ = std::move(currency); }
    void setLocalizedCurrency(const std::string& key) { currency_ = Get(key, key); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Register();
    void Clear();
    void SendOnLocalize();

    LanguageDictionary mDictionary;
    std::string mLanguage;
    std::optional<std::string> currency_;
};

}  // namespace zentorra
