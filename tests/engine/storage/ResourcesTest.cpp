#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/storage/Resources.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << content;
}

// A packed tree under <temp>/data, with a secret beside it that no resource path may reach.
class PackedResources : public testing::Test {
protected:
    PackedResources() {
        Put(root_ / "data/knobs.json", R"({"version":0})");
        Put(root_ / "data/specials", "exact");
        Put(root_ / "data/specials.txt", "with suffix");
        Put(root_ / "data/both.txt", "text");
        Put(root_ / "data/both.json", "json");
        Put(root_ / "data/picture.bytes", "bytes");
        Put(root_ / "data/product/specials.txt", "product");
        Put(root_ / "data/notes.md", "other suffix");
        fs::create_directories(root_ / "data/folder.txt");
        Put(dir_ / "secret.txt", "secret");
        Resources::SetRoot(root_);
    }
    ~PackedResources() override { Resources::SetRoot({}); }

    test::TempDir dir_;
    fs::path root_ = dir_ / "data";
};

TEST_F(PackedResources, APathFindsTheExactFileOrTheFirstKnownSuffix) {
    const struct {
        const char* path;
        std::optional<std::string> text;
    } cases[] = {
        {"data/knobs", R"({"version":0})"},
        {"data/specials", "exact"},
        {"data/both", "text"},
        {"data/picture", "bytes"},
        {"data/product/specials", "product"},
        {"data/both.json", "json"},
        {"data/notes", std::nullopt},
        {"data/folder", std::nullopt},
        {"data/missing", std::nullopt},
        {"knobs", std::nullopt},
    };
    log::Capture capture;
    for (const auto& c : cases) {
        EXPECT_EQ(Resources::LoadText(c.path), c.text) << c.path;
        EXPECT_EQ(Resources::Exists(c.path), c.text.has_value()) << c.path;
    }
    EXPECT_EQ(capture.Messages().size(), 0u) << "a missing resource is the caller's to report";
}

TEST_F(PackedResources, APathThatLeavesTheTreeIsRefused) {
    for (const char* path : {"../secret", "data/../../secret", "/etc/passwd", ""}) {
        log::Capture capture;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_EQ(capture.Count(log::Level::Warning), 2u) << path;
    }
}

TEST_F(PackedResources, TheRootComesFromSetRootThenTheEnvironmentThenTheProgram) {
    test::TempDir other;
    Put(other / "data/data/knobs.txt", "from the environment");
    test::ScopedEnv env("BREVANTO_RESOURCES_DIR", (other / "data").string());
    EXPECT_EQ(Resources::LoadText("data/knobs"), R"({"version":0})");

    Resources::SetRoot({});
    EXPECT_EQ(Resources::LoadText("data/knobs"), "from the environment");

    // A data folder in the current directory is no root: the game reads the same data from
    // wherever it is started.
    test::ScopedEnv noEnv("BREVANTO_RESOURCES_DIR", std::nullopt);
    test::ScopedCurrentDir inside(dir_.Path());
    EXPECT_NE(Resources::Root(), root_);
    EXPECT_TRUE(Resources::Exists("config/ApplicationConfig")) << Resources::Root();
}

// Program folders as an install, a portable copy and a stray copy lay them out.
TEST(ResourcesOfAProgram, AreBesideItThenUnderItsInstallPrefixThenInTheSourceTree) {
    test::TempDir tree;
    fs::create_directories(tree / "prefix/bin");
    fs::create_directories(tree / "prefix/share/brevanto/config");
    fs::create_directories(tree / "portable/data");
    fs::create_directories(tree / "portable/share/brevanto");
    fs::create_directories(tree / "stray");
    const struct {
        fs::path program;
        fs::path root;
    } cases[] = {
        {tree / "prefix/bin", tree / "prefix/share/brevanto"},
        {tree / "portable", tree / "portable/data"},
        {tree / "stray", {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Resources::FindRootFrom(c.program), c.root) << c.program;
    }
}

// The build tree's resources link the source tree's data, so an edit there is read without a
// build, and hold what the build makes beside it: nothing is written into the source tree.
TEST(ResourcesOfAProgram, OfTheBuildTreeAreItsOwnResourcesLinkingTheSourceTreesData) {
    const fs::path testProgram = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path root = Resources::FindRootFrom(testProgram);
    EXPECT_TRUE(fs::exists(root / "config/ApplicationConfig.json")) << root;
    EXPECT_EQ(root.parent_path(), testProgram.parent_path()) << "in the build tree";
    EXPECT_TRUE(fs::is_symlink(root / "config")) << "the source tree's data, not a copy";
    EXPECT_EQ(fs::canonical(root / "config").parent_path().filename(), "data");
    EXPECT_FALSE(fs::exists(testProgram / "data")) << "the build tree holds no copy";
}

}  // namespace
}  // namespace engine
