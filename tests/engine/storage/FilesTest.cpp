/*
 * Checks how Files picks its data folder, which relative names it accepts, and how it reads,
 * writes and deletes. Most tests run a table of cases against temporary folders. The write tests
 * compare the folder's listing and the old content before and after, so that a half-written target
 * or a leftover temporary file is noticed. Failures are checked twice, by the returned error and
 * by the number of warnings in the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using log::Level;

TEST(FilesDataPath, AnExplicitFolderWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    test::TempDir dir;
    const struct {
        const char* name;
        // The possible sources, strongest first; nullopt marks one that a row leaves out. Each row
        // drops or spoils the strongest source of an earlier one, so the next in line has to
        // answer.
        std::optional<std::string> set, dataDir, xdg, home;
        fs::path expected;
    } cases[] = {
        {"explicit", (dir / "set").string(), (dir / "env").string(), (dir / "xdg").string(),
         dir.Path().string(), dir / "set"},
        {"environment", std::nullopt, (dir / "env").string(), (dir / "xdg").string(),
         dir.Path().string(), dir / "env"},
        {"xdg", std::nullopt, std::nullopt, (dir / "xdg").string(), dir.Path().string(),
         dir / "xdg" / "brevanto"},
        {"relative xdg is ignored", std::nullopt, std::nullopt, "relative", dir.Path().string(),
         dir / ".local/share/brevanto"},
        {"home", std::nullopt, std::nullopt, std::nullopt, dir.Path().string(),
         dir / ".local/share/brevanto"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three variables are set up for each row, so the real environment of the test run
        // cannot decide a result.
        test::ScopedEnv dataDir("BREVANTO_DATA_DIR", c.dataDir);
        test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        test::ScopedEnv home("HOME", c.home);
        Files::SetDataPath(c.set.value_or(""));
        EXPECT_EQ(Files::DataPath(), c.expected);
        EXPECT_TRUE(Files::DirectoryExists(c.expected)) << "created on demand";
    }
    // The data path is static state, so the last row's folder must not stay set for later tests.
    Files::SetDataPath({});
}

TEST(FilesNames, OnlyNamesThatStayUnderTheirFolderAreSafe) {
    const struct {
        // A std::string rather than a char pointer, because one name holds a NUL: with its length
        // of 9 given, the part after the NUL is kept.
        std::string name;
        bool safe;
    } cases[] = {
        {"specials.txt", true},
        {"config_files/specials.txt", true},
        {"product/specials", true},
        {"./specials", true},
        {"a..b", true},
        {"..hidden", true},
        {"", false},
        {".", false},
        {"./", false},
        {"..", false},
        {"../specials", false},
        {"config_files/../../etc/passwd", false},
        {"config_files/..", false},
        {"..\\windows", false},
        {"a\\..\\..\\b", false},
        {"/etc/passwd", false},
        {"\\share", false},
        {std::string("name\0.txt", 9), false},
    };
    for (const auto& c : cases) {
        // Dots matter only as a whole path component: a..b and ..hidden pass, while
        // config_files/.. fails because it ends at the folder itself. Backslashes count as
        // separators too, so ..\windows is refused like ../specials.
        EXPECT_EQ(Files::IsSafeRelativeName(c.name), c.safe) << "'" << c.name << "'";
    }
}

class FilesFolder : public testing::Test {
protected:
    test::TempDir dir_;
};

TEST_F(FilesFolder, AWriteReplacesTheWholeFileAndLeavesNothingElseBehind) {
    const auto path = dir_ / "specials.txt";
    // Longer than the new content, so overwriting in place without cutting the file would leave a
    // tail behind.
    std::ofstream(path) << "a much longer old content that must not survive in any part";
    // The length is given because the text starts with a NUL, which would otherwise end it at
    // once: 3 raw bytes, 13 of braces and text, and a newline make 17.
    const std::string binary("\x00\x01\xff{\"version\":0}\n", 17);
    ASSERT_TRUE(Files::WriteAtomic(path, binary));
    EXPECT_EQ(Files::ReadText(path), binary);
    EXPECT_EQ(Files::ReadBytes(path), std::vector<std::uint8_t>(binary.begin(), binary.end()));
    EXPECT_EQ(test::FolderListing(dir_.Path()), std::vector<std::string>{"specials.txt"});

    const std::uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(Files::WriteAtomic(path, std::span<const std::uint8_t>(bytes)));
    EXPECT_EQ(Files::ReadBytes(path), std::vector<std::uint8_t>({1, 2, 3}));
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view()));
    // An empty write leaves an existing, empty file, which differs from the nullopt of a missing
    // one.
    EXPECT_EQ(Files::ReadText(path), "");
}

// Ways a write can fail; each must leave what was there and no temporary file.
struct WriteFailure {
    const char* name;
    // Runs before the listing and the old content are recorded, so whatever it creates counts as
    // the state to preserve.
    std::function<fs::path(const fs::path& dir)> target;  // prepares the folder
    bool needsPermissions = false;
    std::size_t sizeLimit = 0;  // > 0: no file may grow beyond it during the write
};

const WriteFailure kWriteFailures[] = {
    {"the folder is missing",
     [](const fs::path& d) { return d / "config_files" / "specials.txt"; }},
    {"the parent is a file",
     [](const fs::path& d) {
         std::ofstream(d / "config_files") << "a file, not a folder";
         return d / "config_files" / "specials.txt";
     }},
    {"the target is a folder",
     [](const fs::path& d) {
         // The target is a folder that is not empty, so a rename cannot replace it.
         fs::create_directories(d / "specials.txt" / "inside");
         return d / "specials.txt";
     }},
    {"the folder is read-only",
     [](const fs::path& d) {
         std::ofstream(d / "specials.txt") << "old content";
         // Without write permission on the folder no new file can be created in it, though the old
         // one stays readable.
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
         return d / "specials.txt";
     },
     true},
    {"the disk is full",
     [](const fs::path& d) {
         // The old content fits within the 64 bytes allowed by this row, while the 4096 bytes
         // written by the test do not.
         std::ofstream(d / "specials.txt") << "old content";
         return d / "specials.txt";
     },
     false, 64},
};

TEST_F(FilesFolder, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    for (const auto& failure : kWriteFailures) {
        SCOPED_TRACE(failure.name);
        // Permission bits do not hold root back, so such a case could not fail as intended.
        if (test::SkippedAsRoot(failure.needsPermissions, failure.name)) continue;
        // A folder for each case, so that one setup's leftovers cannot affect the next.
        test::TempDir dir;
        const auto target = failure.target(dir.Path());
        const auto before = test::FolderListing(dir.Path());
        // Nullopt for the cases with no readable file at the target; the later comparison then
        // expects nullopt again.
        const auto oldContent = Files::ReadText(target);

        // Starts after the read above, because reading a folder as a file logs a warning that
        // would spoil the count.
        log::Capture capture;
        std::error_code error;
        bool written = true;
        {
            // The limit lives only in this block, so it covers the write and nothing that follows.
            std::optional<test::FileSizeLimit> limit;
            if (failure.sizeLimit > 0) limit.emplace(failure.sizeLimit);
            written = Files::WriteAtomic(target, std::string(4096, 'n'), &error);
        }
        // Gives the read-only folder its write permission back, without which its entries could
        // not be removed.
        fs::permissions(dir.Path(), fs::perms::owner_all);
        EXPECT_FALSE(written);
        EXPECT_TRUE(error) << "the failure's kind is reported";
        EXPECT_EQ(capture.Count(Level::Warning), 1u);
        EXPECT_TRUE(capture.Contains(target.string()));
        EXPECT_EQ(Files::ReadText(target), oldContent);
        EXPECT_EQ(test::FolderListing(dir.Path()), before);
    }
}

TEST_F(FilesFolder, AMissingFileReadsAsNothingWithoutAWarningAndABadOneWithAWarning) {
    log::Capture capture;
    std::error_code error;
    EXPECT_EQ(Files::ReadText(dir_ / "missing.txt", &error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(Files::ReadBytes(dir_ / "missing.bin"), std::nullopt);
    // A missing file is an ordinary answer: the error code tells of it, but the log stays quiet.
    EXPECT_EQ(capture.Messages().size(), 0u);

    EXPECT_EQ(Files::ReadText(dir_.Path(), &error), std::nullopt);
    EXPECT_EQ(error, std::errc::is_a_directory);
    // The capture has run since the start of the test, so this one warning belongs to the folder
    // read alone.
    EXPECT_EQ(capture.Count(Level::Warning), 1u);
}

TEST_F(FilesFolder, TellsFilesFromFoldersAndDeletesFiles) {
    const auto file = dir_ / "file.txt";
    const auto folder = dir_ / "config_files";
    std::ofstream(file) << "x";
    ASSERT_TRUE(Files::CreateDirectories(folder / "deeper"));
    const struct {
        fs::path path;
        bool file, folder;
    } cases[] = {{file, true, false}, {folder, false, true}, {dir_ / "none", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Files::Exists(c.path), c.file) << c.path;
        EXPECT_EQ(Files::DirectoryExists(c.path), c.folder) << c.path;
    }
    // The parent is a regular file, so no folder can be made below it.
    EXPECT_FALSE(Files::CreateDirectories(file / "below"));

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file)) << "nothing left to delete is no failure";
    log::Capture capture;
    // Delete is for files; a folder is refused with a warning, and this one also has content.
    EXPECT_FALSE(Files::Delete(folder));
    EXPECT_EQ(capture.Count(Level::Warning), 1u);
}

}  // namespace
}  // namespace engine
