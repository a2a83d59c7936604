/*
 * Follows localised text from the parsing of "key = value" lines through the choice of a language
 * to lookups and labels. The Localized fixture gives each test in-memory preferences and a
 * headless world, and its Make helper wakes a Localization only after its tables are set. The
 * chosen language is also kept in the preferences, so a value stored before Make decides what gets
 * loaded. Name checks, culture names and indexed formatting are plain functions and are tested
 * from tables of cases without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/TextFormat.h"
#include "appui/progress/ProgressHooks.h"
#include "appui/screens/LocalizedText.h"
#include "engine/log/Log.h"
#include "engine/loop/HeadlessWorld.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIRoot.h"
#include "platform/DeviceLocale.h"
#include "ui/PlainName.h"
#include "ui/text/LanguageChoice.h"
#include "ui/text/LanguageTable.h"
#include "ui/text/Localization.h"

namespace zentorra {
namespace {

using engine::GameObject;

TEST(LanguageTable, ParsesLinesAsTheFormatSays) {
    struct Case {
        // A case without a value expects the key to be absent from the table, not present with an
        // empty text.
        std::string name, text, key;
        std::optional<std::string> value;
    };
    // A line splits at its first "=" and both halves are trimmed, so "k==v" yields "=v" and "k = a
    // = b" yields "a = b". A backslash followed by n in a value becomes a real line break. The
    // byte-order mark is a separate literal because the "f" of "first" would otherwise be read as
    // part of the hex escape. In the bad UTF-8 row, C3 needs a continuation byte and 28 is not
    // one.
    const std::vector<Case> cases = {
        {"plain", "a = b", "a", "b"},
        {"trimmed", "  \tkey\t=  two words  ", "key", "two words"},
        {"line break", "k = one\\ntwo", "k", "one\ntwo"},
        {"comment", "// k = v", "// k", std::nullopt},
        {"nothing after =", "k =", "k", std::nullopt},
        {"nothing before =", "= v", "", std::nullopt},
        {"two =", "k = a = b", "k", "a = b"},
        {"==", "k==v", "k", "=v"},
        {"no =", "just text", "just text", std::nullopt},
        {"last wins", "k = 1\nk = 2", "k", "2"},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "first = 1",
         "first", "1"},
        {"CR/LF mix", "a = 1\r\nb = 2\rc = 3\n\nd = 4", "c", "3"},
        {"CR/LF mix, no CR in values", "a = 1\r\nb = 2", "a", "1"},
        {"low bytes first", "\x01\x02\tk = v", "k", "v"},
        {"bad UTF-8 left out", "k = \xC3\x28", "k", std::nullopt},
        {"long line left out", "k = " + std::string(5000, 'x'), "k", std::nullopt},
        {"case sensitive", "Key = v", "key", std::nullopt},
    };
    engine::log::SetEcho(false);
    for (const Case& c : cases) {
        const auto table = LanguageTable::Parse(c.text, "test");
        const auto found = table.find(c.key);
        if (c.value) {
            // Fatal on purpose: the next line dereferences the iterator.
            ASSERT_NE(found, table.end()) << c.name;
            EXPECT_EQ(found->second, *c.value) << c.name;
        } else {
            EXPECT_EQ(found, table.end()) << c.name;
        }
    }
    // CR/LF, a lone CR and a lone LF each end a line, and the blank line adds nothing. The line
    // with invalid bytes is dropped without stopping the parser, so a, b, c, d and e make five
    // entries.
    const auto mixed =
        LanguageTable::Parse("a = 1\r\nb = 2\rc = 3\n\nd = 4\n\xff\xfe = x\ne = 5", "test");
    EXPECT_EQ(mixed.size(), 5U);
    engine::log::SetEcho(true);
}

TEST(PlainName, OnlyLettersDigitsDashAndUnderscore) {
    for (const char* name : {"en", "fr-CA", "zh_Hans", "x1"}) {
        EXPECT_TRUE(IsPlainName(name)) << name;
    }
    for (const char* name :
         {"", "../en", "en/../../etc", "a b", "en.txt", "/etc/passwd", "C:en", "en\n", "é"}) {
        EXPECT_FALSE(IsPlainName(name)) << name;
    }
    // Length is limited too: 65 letters are refused although each of them is allowed.
    EXPECT_FALSE(IsPlainName(std::string(65, 'a')));
}

class Localized : public ::testing::Test {
protected:
    Localized() {
        engine::log::SetEcho(false);
        root = &engine::ui::UIRoot::Create();
    }
    ~Localized() override { engine::log::SetEcho(true); }

    // The object is inactive while the component is added, so the tables are in place before it
    // wakes. The starting language is loaded within SetActive(true); tests read it straight after
    // this call without stepping a frame.
    Localization& Make(std::vector<TextTable> tables = {}) {
        GameObject& object = GameObject::Create("Localization");
        object.SetActive(false);
        auto& localization = object.AddComponent<Localization>();
        localization.languages = std::move(tables);
        object.SetActive(true);
        return localization;
    }

    // Declared before the world, so it is destroyed after it, and components torn down with the
    // world still see the in-memory preferences.
    engine::Prefs::Scoped prefs{engine::Prefs::InMemory()};
    engine::HeadlessWorld world;
    engine::ui::UIRoot* root = nullptr;
};

// "greeting" has a second entry under its key plus " Mobile"; "only" has none. "support_id" also
// exists in the shipped English table with another text, which lets tests see which table is in
// use.
const TextTable kTest{"test",
                      "greeting = Hello #currency friend\ngreeting Mobile = Hi #currency\n"
                      "only = Only #currency here\nsupport_id = Kundennummer"};

// A lookup tries the Mobile form, then the plain key, then the fallback, and finally returns the
// key itself. The Mobile form comes back with its token untouched. In the other results the token
// becomes the currency name, or nothing while none is set, even when the result is the key:
// "missing #currency" gives "missing ".
TEST_F(Localized, LookupOrderAndCurrency) {
    auto& localization = Make({kTest});
    localization.SetCurrentLanguage("test");
    struct Case {
        std::string key, fallback, expected;
    };
    const std::vector<Case> cases = {
        {"greeting", "", "Hi #currency"},  // the Mobile form, as stored
        {"only", "", "Only  here"},        // token removed, both blanks kept
        {"missing", "Default", "Default"},
        {"missing", "", "missing"},
        {"missing #currency", "", "missing "},
    };
    for (const Case& c : cases) EXPECT_EQ(localization.Get(c.key, c.fallback), c.expected) << c.key;
    localization.SetCurrency("credits");
    EXPECT_EQ(localization.Get("only", ""), "Only credits here");
    // Takes a key, not a name: the currency becomes the current table's text for "support_id".
    localization.setLocalizedCurrency("support_id");
    EXPECT_EQ(*localization.Currency(), "Kundennummer");
}

TEST_F(Localized, TheShippedEnglishTableServesEverySeam) {
    // No tables are passed, so "en" has to come from the shipped resources. The different entry
    // points below must all reach this one instance.
    auto& localization = Make();
    EXPECT_EQ(localization.currentLanguage(), "en");
    EXPECT_EQ(engine::Prefs::Current().GetString("Language"), "en");
    EXPECT_EQ(LocalizedText("orientation_portrait"), "Portrait");
    EXPECT_EQ(Localize("support_id"), "Support Id");
    EXPECT_EQ(engine::ui::UILocalize::Text("link_code"), "Link Code");
    EXPECT_EQ(Localize("no_such_key", "As given"), "As given");
}

TEST_F(Localized, LabelsFollowALanguageChange) {
    auto& localization = Make({kTest});
    GameObject& labelObject = GameObject::Create("Label");
    // The label hangs below the UI root. No frame is stepped after the language change, so the new
    // text must arrive within SetCurrentLanguage itself.
    labelObject.SetParent(&root->gameObject());
    auto& label = labelObject.AddComponent<engine::ui::UILabel>();
    labelObject.AddComponent<engine::ui::UILocalize>().key = "support_id";
    world.StepFrames(1);
    EXPECT_EQ(label.text(), "Support Id");
    localization.SetCurrentLanguage("test");
    EXPECT_EQ(label.text(), "Kundennummer");
}

TEST_F(Localized, AMissingTableCanBeLeftAndTheOldOneLoadedAgain) {
    auto& localization = Make();
    // A failed load does not keep the old table: the current language is emptied, the stored
    // preference is removed and lookups return their keys. Loading "en" afterwards must work
    // again.
    localization.SetCurrentLanguage("xx-missing");
    EXPECT_EQ(localization.currentLanguage(), "");
    EXPECT_FALSE(engine::Prefs::Current().HasKey("Language"));
    EXPECT_EQ(Localize("support_id"), "support_id");
    localization.SetCurrentLanguage("en");
    EXPECT_EQ(Localize("support_id"), "Support Id");
}

TEST_F(Localized, UnsafeNamesNeverReachAResourcePath) {
    engine::log::Capture log;
    // Stored before Make, so that the first language name read at start-up is already a bad one.
    engine::Prefs::Current().SetString("Language", "../languages/en");
    auto& localization = Make();
    EXPECT_EQ(localization.currentLanguage(), "en");  // the starting language instead
    for (const char* name : {"../languages/en", "languages/../languages/en", "en.txt", "en "}) {
        // Reloads a good language before each bad name, so that the empty result comes from this
        // refusal and not from the one before. The first two names would lead back to the real
        // English table if they were joined into a path.
        localization.SetCurrentLanguage("en");
        localization.SetCurrentLanguage(name);
        EXPECT_EQ(localization.currentLanguage(), "") << name;
        EXPECT_EQ(Localize("support_id"), "support_id") << name;
    }
    EXPECT_TRUE(log.Contains("refused the language name"));
}

TEST_F(Localized, ASecondInstanceRemovesItselfAndTheFirstKeepsItsTable) {
    auto& first = Make({kTest});
    first.SetCurrentLanguage("test");
    // Held through a Ref because the object goes away during the test; the Ref then tests false
    // instead of dangling.
    engine::Ref<Localization> second(Make());
    world.StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Localization::instance(), &first);
    EXPECT_EQ(Localize("support_id"), "Kundennummer");
}

TEST_F(Localized, TheLanguageFromTheDeviceLocale) {
    struct Case {
        std::string locale;
        std::vector<std::string> tables;
        std::string expected;
    };
    // A locale matches a table of its full name or of its bare language, so "fr-CA" fits both
    // "fr-CA" and "fr" and the order of the tables decides. It does not work the other way round:
    // "fr" does not pick "fr-CA". Without a match the result is "en".
    const std::vector<Case> cases = {
        {"", {"en", "fr"}, "en"},
        {"fr", {"en", "fr"}, "fr"},
        {"fr-CA", {"en", "fr"}, "fr"},
        {"fr-CA", {"fr-CA", "fr"}, "fr"},  // the later match wins
        {"fr-CA", {"fr", "fr-CA"}, "fr-CA"},
        {"fr", {"fr-CA"}, "en"},
        {"de-DE", {"en", "fr"}, "en"},
        {"EN", {"en"}, "en"},
        {"zh-Hans-CN", {"en", "zh-CN"}, "en"},
        {std::string(10000, 'a'), {"en"}, "en"},
        {"../../etc", {"en"}, "en"},
    };
    for (const Case& c : cases) {
        // Each row gets its own world, because a Localization left from the previous row would
        // make the new one remove itself.
        engine::HeadlessWorld inner;
        // Clears the "Language" entry that the previous row's choice stored.
        engine::Prefs::Current().DeleteAll();
        GameObject& object = GameObject::Create("Localization");
        object.SetActive(false);
        auto& localization = object.AddComponent<Localization>();
        for (const std::string& name : c.tables) {
            localization.languages.push_back({name, "k = " + name});
        }
        auto& chooser = object.AddComponent<SetLanguageFromOS>();
        // The locale is read from this preference, so it must be written before the object wakes.
        engine::Prefs::Current().SetString("i18n", c.locale);
        object.SetActive(true);
        inner.StepFrames(1);
        // Only the first 20 characters go into the message, as one row uses a locale of 10000
        // letters.
        EXPECT_EQ(chooser.Language, c.expected) << c.locale.substr(0, 20);
        EXPECT_EQ(localization.currentLanguage(), c.expected) << c.locale.substr(0, 20);
    }
}

TEST(DeviceLocale, CultureNamesFromTheEnvironment) {
    struct Case {
        std::string lang, culture;
    };
    // Everything from "." or "@" on is cut and "_" becomes "-", so "de_DE@euro" gives "de-DE". C
    // and POSIX name no culture and give an empty string, as do malformed or overlong names.
    for (const Case& c : std::vector<Case>{{"fr_CA.UTF-8", "fr-CA"},
                                           {"en_US", "en-US"},
                                           {"de_DE@euro", "de-DE"},
                                           {"en", "en"},
                                           {"C", ""},
                                           {"POSIX", ""},
                                           {"C.UTF-8", ""},
                                           {"", ""},
                                           {"../x", ""},
                                           {std::string(100, 'a'), ""}}) {
        EXPECT_EQ(platform::DeviceLocale::CultureNameOf(c.lang), c.culture) << c.lang;
    }
}

TEST(FormatIndexed, FillsOnlyKnownPlaceholders) {
    struct Case {
        std::string format, expected;
    };
    const std::vector<std::string> values = {"A", "B"};
    // Doubled braces are no escape: in "{{0}}" the inner placeholder is filled and the outer pair
    // stays. "{01}" is read as index 1. The twenty-digit index is too large for a 64-bit integer
    // and stays as text, like every other index without a value.
    for (const Case& c : std::vector<Case>{{"{0} and {1}", "A and B"},
                                           {"{2}", "{2}"},
                                           {"{", "{"},
                                           {"}", "}"},
                                           {"{{0}}", "{A}"},
                                           {"{0", "{0"},
                                           {"{x}", "{x}"},
                                           {"{-1}", "{-1}"},
                                           {"{99999999999999999999}", "{99999999999999999999}"},
                                           {"{01}", "B"},
                                           {"", ""}}) {
        EXPECT_EQ(FormatIndexed(c.format, values), c.expected) << c.format;
    }
    EXPECT_EQ(FormatIndexed("{0}", {}), "{0}");
}

}  // namespace
}  // namespace zentorra
