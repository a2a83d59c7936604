/*
 * Checks how a lobby machine's bundle gets from a host into play: the request queue, the reading
 * of a zip, the loader with its disk cache, and the textures and atlases served from a loaded
 * bundle. Zip, Png and Definition build bundle bytes, which the tests hand to BundleArchive::Read,
 * serve from a local test server or write to a folder. A loader has to be installed before the
 * first request, since LoadRemoteAsset fetches through whichever one BundleLoader holds. Answers
 * are picked up as frames are stepped, so a test steps the world between giving an answer and
 * checking its effect.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "engine/ui/UIAtlas.h"
#include "lobby/LobbyScenes.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/catalogue/BundleArchive.h"
#include "lobby/catalogue/ContentHost.h"
#include "lobby/catalogue/LevelAtlasLoader.h"
#include "lobby/catalogue/LoadRemoteAsset.h"
#include "lobby/menus/ButtonLevelLoader.h"
#include "support/NetStepping.h"
#include "support/TestGameServer.h"
#include "ui/CurrentLevel.h"

namespace zentorra {
namespace {

using namespace std::chrono_literals;

// A zip of the given entries, as a bundle file holds them.
std::string Zip(const std::map<std::string, std::string>& entries) {
    // The archive is built on disk and read back as bytes, so the returned string does not depend
    // on the folder. Callers pass at least one entry, because libzip writes no file for an empty
    // archive.
    engine::test::TempDir folder;
    const auto path = folder.Path() / "bundle.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A map walks its keys in byte order, whatever order a test lists them in: "../evil.png" is
    // added before "Fresh.json", while "art/logo.png" and "big.bin" are added after it.
    for (const auto& [name, content] : entries) {
        // The last argument, 0, leaves the buffer with the caller, and libzip reads it as late as
        // zip_close. The content must therefore outlive the loop, which it does because `entries`
        // refers to the caller's map; a local copy made inside the loop would be gone by then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    // libzip writes the file here, so reading the path any earlier would not find the entries.
    zip_close(archive);
    return *engine::Files::ReadText(path);
}

// The height is fixed at 2 and the width is the caller's mark. Png(3) can be recognised later by
// its width, Png(2) is square, and Png(4) gives the 4x2 picture that the atlas test expects a
// message about.
std::string Png(int width) {
    engine::test::TempDir folder;
    const auto path = folder.Path() / "logo.png";
    engine::Texture(width, 2).SavePng(path);
    return *engine::Files::ReadText(path);
}

// The name is pasted into the JSON without escaping, so it has to be free of quotes and
// backslashes. It must also equal the bundle name passed to the reader: Definition("Other") inside
// a bundle read as "Fresh" is refused.
std::string Definition(const std::string& name) {
    return "{\"levelName\": \"" + name +
           "\", \"machineType\": \"Tessel1\", \"price\": 5, "
           "\"unlockLevel\": 1, \"downloadOnly\": true}";
}

// Answers each fetch when the test says so.
class ManualLoader final : public BundleLoader {
public:
    // An empty `answer` means the transfer is still running. Once a test fills it in, each later
    // Poll returns that same result.
    struct Fetch final : BundleFetch {
        std::optional<Result> answer;
        std::optional<Result> Poll() override { return answer; }
    };
    std::unique_ptr<BundleFetch> Fetch(const std::string& name, std::int32_t) override {
        // The `struct` keyword is needed because the method Fetch hides the type of the same name
        // inside this class.
        auto fetch = std::make_unique<struct Fetch>();
        started.push_back(name);
        // Ownership goes to the caller, and the map keeps a bare pointer that is good only while
        // the caller holds the fetch. Fetching a name again replaces its entry.
        pending[name] = fetch.get();
        return fetch;
    }
    // Call this only after a fetch of that name has started: operator[] would add a null pointer
    // for an unknown name and the next step would follow it. In the queue test "B" can be finished
    // only after "A" is answered and a frame has run.
    void Finish(const std::string& name, bool ok) {
        if (ok) {
            auto bundle = std::make_shared<MachineBundle>();
            bundle->name = name;
            pending[name]->answer =
                BundleFetch::Result(std::shared_ptr<const MachineBundle>(bundle));
        } else {
            pending[name]->answer = BundleFetch::Result(std::string("broken"));
        }
    }
    std::vector<std::string> started;
    std::map<std::string, struct Fetch*> pending;
};

class DownloadsTest : public testing::LobbyFixture {
protected:
    // The listener is set on the class, not on an instance, so it is set again for each test and
    // collects into that test's own list.
    DownloadsTest() {
        LoadRemoteAsset::SetDownloadListener(
            [this](const std::string& name) { notified.push_back(name); });
    }
    // The installed loader is shared by the whole process, so it is taken out here to keep it from
    // serving the next test.
    ~DownloadsTest() override { BundleLoader::Install(nullptr); }

    // The reference is taken before the move, which empties `loader`. It is valid for as long as
    // this loader stays installed.
    ManualLoader& UseManualLoader() {
        auto loader = std::make_unique<ManualLoader>();
        ManualLoader& kept = *loader;
        BundleLoader::Install(std::move(loader));
        return kept;
    }

    // Names in the order they were announced. A failed bundle adds nothing, which is how A, B
    // (broken) and C leave just A and C here.
    std::vector<std::string> notified;
};

TEST_F(DownloadsTest, BundlesComeOneAtATimeInTheOrderAsked) {
    ManualLoader& loader = UseManualLoader();
    LoadRemoteAsset& downloads = *LoadRemoteAsset::Instance();
    for (const char* name : {"A", "B", "C"}) downloads.ExecuteRequest(name, 1);
    // B and C wait in the queue: the second fetch starts only after the first has been answered
    // and a frame has picked the answer up.
    EXPECT_EQ(loader.started, std::vector<std::string>{"A"});
    loader.Finish("A", true);
    world.StepFrames(1);
    EXPECT_EQ(loader.started, (std::vector<std::string>{"A", "B"}));
    engine::log::Capture log;
    loader.Finish("B", false);  // a failure does not stop the queue
    world.StepFrames(1);
    EXPECT_TRUE(log.Contains("LoadRemoteAssets :: Error loading: B: broken"));
    loader.Finish("C", true);
    world.StepFrames(1);
    EXPECT_EQ(notified, (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(LoadRemoteAsset::AssetLoaded("A"));
    EXPECT_FALSE(LoadRemoteAsset::AssetLoaded("B"));
    EXPECT_FALSE(downloads.executing());

    // A loaded machine is announced at once and leaves the downloader idle.
    downloads.ExecuteRequest("A", 1);
    // No frame is stepped before this check, so the announcement has to come from within
    // ExecuteRequest. The count of started fetches stays at 3, which shows that A was not fetched
    // again.
    EXPECT_EQ(notified.back(), "A");
    EXPECT_FALSE(downloads.executing());
    EXPECT_EQ(loader.started.size(), 3U);
}

TEST_F(DownloadsTest, RefusedBundles) {
    const std::string good = Definition("Fresh");
    struct Case {
        const char* name;
        std::map<std::string, std::string> entries;
        const char* reason;
    };
    // One byte past the cap. A run of one character deflates to a small fraction of its length, so
    // the limit has to be applied to the unpacked size; the zip's own size would not reveal it.
    const std::string huge(BundleArchive::kMaxBytes + 1, 'x');
    // The first three cases carry a valid definition, so their refusal can come only from the
    // second entry. The later ones have a missing or a wrong definition instead.
    const Case cases[] = {
        {"a path entry", {{"Fresh.json", good}, {"../evil.png", Png(2)}}, "a path entry"},
        {"a folder entry", {{"Fresh.json", good}, {"art/logo.png", Png(2)}}, "a path entry"},
        {"over the cap", {{"Fresh.json", good}, {"big.bin", huge}}, "over the size cap"},
        {"no definition", {{"Fresh.png", Png(2)}}, "no definition"},
        {"another machine's definition",
         {{"Fresh.json", Definition("Other")}},
         "a definition the build cannot play"},
        {"an unplayable type",
         {{"Fresh.json",
           "{\"levelName\": \"Fresh\", \"machineType\": \"Poker\", \"price\": 5, "
           "\"unlockLevel\": 1}"}},
         "a definition the build cannot play"},
    };
    for (const Case& c : cases) {
        const auto result = BundleArchive::Read(Zip(c.entries), "Fresh", 1);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
        // The reason is searched for inside the message, which leaves the reader free to add
        // details around it.
        EXPECT_NE(std::get<std::string>(result).find(c.reason), std::string::npos)
            << c.name << ": " << std::get<std::string>(result);
    }
    const auto ok =
        BundleArchive::Read(Zip({{"Fresh.json", good}, {"Fresh.png", Png(3)}}), "Fresh", 1);
    // The accepted bundle keys its picture by the file name without the extension, and the width
    // of 3 proves that the pixels came from this zip.
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const MachineBundle>>(ok));
    EXPECT_EQ(std::get<std::shared_ptr<const MachineBundle>>(ok)->textures.at("Fresh")->Width(), 3);
}

TEST_F(DownloadsTest, AHungRequestFailsAtItsTimeOutAndTheNextOneRuns) {
    testsupport::TestGameServer host;
    host.Answer("GET", "/blackjack/v1/Slow.zip", testsupport::ServerReply::Delayed(3000ms));
    host.Answer("GET", "/blackjack/v1/Fresh.zip",
                testsupport::ServerReply::Bytes(Zip({{"Fresh.json", Definition("Fresh")}}),
                                                "application/zip"));
    // The time out is a tenth of the 3000 ms delay, so Slow fails long before its reply is due and
    // Fresh, queued behind it, gets its turn. The loader itself adds "blackjack/v1/" between the
    // base address and the name, so the base must end in a slash.
    BundleLoader::Install(std::make_unique<ContentHostLoader>(host.Url() + "/", ".zip", 300ms));
    engine::log::Capture log;
    LoadRemoteAsset& downloads = *LoadRemoteAsset::Instance();
    downloads.ExecuteRequest("Slow", 1);
    downloads.ExecuteRequest("Fresh", 1);
    EXPECT_TRUE(
        testsupport::StepUntil(world, [] { return LoadRemoteAsset::AssetLoaded("Fresh"); }));
    EXPECT_TRUE(log.Contains("Error loading: Slow"));
    EXPECT_FALSE(LoadRemoteAsset::AssetLoaded("Slow"));
    testsupport::DrainTransfers(world);
}

TEST_F(DownloadsTest, ADownloadOnlyMachineIsComingSoonUntilItsBundleArrivesThenCached) {
    testsupport::TestGameServer host;
    host.Answer(
        "GET", "/blackjack/v1/Fresh.zip",
        testsupport::ServerReply::Bytes(
            Zip({{"Fresh.json", Definition("Fresh")}, {"Fresh.png", Png(4)}}), "application/zip"));
    BundleLoader::Install(std::make_unique<ContentHostLoader>(host.Url() + "/", ".zip"));
    auto fresh = testing::Machine("Fresh");
    fresh->downloadOnly = true;
    // The machine is captured by value as a shared pointer, so it is still there whenever the
    // scene is built. The loader is installed before the scene loads because the lobby asks for
    // the bundle by itself; the test makes no request.
    engine::SceneManager::RegisterScene(LobbyScenes::kMainMenu, [fresh] {
        testing::BuildScoredApp();
        testing::MakeLevelManager({fresh});
        LobbyScenes::BuildSlotLobby();
    });
    engine::SceneManager::LoadScene(LobbyScenes::kMainMenu);
    world.StepFrames(2);
    auto* tile = engine::FindObjectOfType<ButtonLevelLoader>();
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->IsComingSoon());
    EXPECT_TRUE(tile->locked);
    // Kept to show that the arrival of the bundle unlocks the tile without changing its text.
    const std::string logo = dynamic_cast<engine::ui::UILabel&>(*tile->levelTexture).text();

    // The same tile object is watched throughout. The lobby is not loaded again, so the unlocking
    // has to reach a tile that is already on screen.
    ASSERT_TRUE(testsupport::StepUntil(world, [tile] { return !tile->locked; }));
    EXPECT_FALSE(tile->IsComingSoon());
    EXPECT_EQ(dynamic_cast<engine::ui::UILabel&>(*tile->levelTexture).text(), logo);
    EXPECT_EQ(host.RequestsTo("GET", "/blackjack/v1/Fresh.zip").size(), 1U);

    // The next run: the bundle comes from the data folder, without a request.
    ContentHostLoader again(host.Url() + "/", ".zip");
    EXPECT_TRUE(std::filesystem::exists(again.CachePath("Fresh", 1)));
    auto fetch = again.Fetch("Fresh", 1);
    const auto answer = fetch->Poll();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const MachineBundle>>(*answer));
    EXPECT_EQ(host.RequestsTo("GET", "/blackjack/v1/Fresh.zip").size(), 1U);
    testsupport::DrainTransfers(world);
}

TEST_F(DownloadsTest, AHostWithoutSchemeIsALocalFolder) {
    engine::test::TempDir host;
    const auto folder = host.Path() / "blackjack" / "v1";
    std::filesystem::create_directories(folder);
    engine::Files::WriteAtomic(folder / "Fresh.zip", Zip({{"Fresh.json", Definition("Fresh")}}));
    ContentHostLoader loader(host.Path().string() + "/", ".zip");
    // Version 2 is asked for although the folder is "v1": that part of the path is fixed, and the
    // version counts towards the cache path instead. The temporary fetch dies at the end of this
    // statement, but `answer` is a copy and stays usable.
    const auto answer = loader.Fetch("Fresh", 2)->Poll();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const MachineBundle>>(*answer));
    EXPECT_TRUE(std::filesystem::exists(loader.CachePath("Fresh", 2)));
    const auto missing = loader.Fetch("Gone", 1)->Poll();
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(std::get<std::string>(*missing).find("no bundle at"), std::string::npos);
    // A name with a path in it still gets an answer, a refusal text, where an empty optional would
    // read as a fetch still under way.
    const auto unsafe = loader.Fetch("../Fresh", 1)->Poll();
    EXPECT_EQ(std::get<std::string>(*unsafe), "not a plain bundle name");
}

TEST_F(DownloadsTest, AMachinesTexturesComeFromItsBundleByTheNamesLastPart) {
    ManualLoader& loader = UseManualLoader();
    engine::log::Capture log;
    EXPECT_EQ(LoadTextureFromBundle("Fresh", "Fresh_BG", true), nullptr);
    EXPECT_TRUE(log.Contains("LoadTextureFromBundle Fresh stopped because asset bundle is null."));
    LoadRemoteAsset::Instance()->ExecuteRequest("Fresh", 1);
    auto bundle = std::make_shared<MachineBundle>();
    bundle->name = "Fresh";
    bundle->textures["Fresh_BG"] = std::make_shared<engine::Texture>(5, 5);
    // The answer is set by hand because Finish would make a bundle with a name but no textures.
    loader.pending["Fresh"]->answer =
        BundleFetch::Result(std::shared_ptr<const MachineBundle>(bundle));
    world.StepFrames(1);
    // A folder in the name is dropped (the UI's seam refuses such names before they get here).
    ASSERT_NE(LevelAtlasLoader::LoadTextureFromBundle("Fresh", "backgrounds/Fresh_BG", true),
              nullptr);
    EXPECT_EQ(LoadTextureFromBundle("Fresh", "Fresh_BG", true)->Width(), 5);
    // With the last argument false the machine counts as built in, so its bundle is not consulted
    // even though it is loaded and holds that very texture.
    EXPECT_EQ(LoadTextureFromBundle("Fresh", "Fresh_BG", false), nullptr)
        << "built in: packed only";
}

TEST_F(DownloadsTest, EnteringAMachinePointsTheReferenceAtlasesAtItsOwn) {
    auto symbols = std::make_shared<engine::ui::UIAtlas>(LevelAtlasLoader::kSymbolsReference);
    auto background = std::make_shared<engine::ui::UIAtlas>(LevelAtlasLoader::kBackgroundReference);
    // The reference atlases keep their identity for the whole test. Loading a machine's atlases
    // changes only what replacement() returns, and sprite lookups such as HasSprite("seven") then
    // go through to it.
    engine::ui::UIAtlas::Register(symbols);
    engine::ui::UIAtlas::Register(background);
    // The 2x2 sprite at the origin fits both the 4x2 symbols picture and the 2x2 background, so
    // one table serves both. A table and its picture are paired by sharing a file name.
    const std::string table =
        "{\"sprites\": [{\"name\": \"seven\", \"x\": 0, \"y\": 0, "
        "\"width\": 2, \"height\": 2}]}";
    const auto read = BundleArchive::Read(Zip({{"Fresh.json", Definition("Fresh")},
                                               {"Fresh_symbols.json", table},
                                               {"Fresh_symbols.png", Png(4)},
                                               {"Fresh_BG.json", table},
                                               {"Fresh_BG.png", Png(2)}}),
                                          "Fresh", 1);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const MachineBundle>>(read));
    ManualLoader& loader = UseManualLoader();
    LoadRemoteAsset::Instance()->ExecuteRequest("Fresh", 1);
    // Read returns the same kind of result that a fetch delivers, so the parsed bundle can be
    // handed over as it is.
    loader.pending["Fresh"]->answer = read;
    world.StepFrames(1);

    engine::log::Capture log;
    const auto& definition = *std::get<std::shared_ptr<const MachineBundle>>(read)->definition;
    LevelAtlasLoader::LoadAtlases(&definition);
    ASSERT_NE(symbols->replacement(), nullptr);
    EXPECT_EQ(symbols->replacement()->name(), "Fresh_symbols");
    EXPECT_TRUE(symbols->HasSprite("seven"));
    // The shape is only reported: the 4x2 atlas is still put to use, as the checks above show.
    EXPECT_TRUE(log.Contains("atlas (4x2) is not square"));
    EXPECT_EQ(background->replacement()->name(), "Fresh_BG");

    // As the current machine with no background set: the symbols swap, the background stays.
    auto plain = testing::Machine("Plain");
    // Entering the level is what runs the atlas loading here; the test does not call LoadAtlases
    // again.
    testing::MakeLevelManager({plain}).SetCurrentLevel("Plain", true);
    EXPECT_TRUE(log.Contains("Could not load atlas Plain_symbols"));
    EXPECT_EQ(symbols->replacement()->name(), "Fresh_symbols") << "a missing atlas changes nothing";
    EXPECT_EQ(background->replacement()->name(), "Fresh_BG");
}

}  // namespace
}  // namespace zentorra
