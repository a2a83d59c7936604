// A process that flushes the store over and over is killed at random moments; every reopen must
// find the state of one whole flush, and never an older one than a flush already reported done.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

constexpr int kKeys = 40;
constexpr int kRounds = 12;
constexpr int kMostReportsPerRound = 150;

std::string Key(int i) {
    return "key" + std::to_string(i);
}

// Long enough that a flush spans several pages of the log.
std::string ValueOf(std::int32_t flush) {
    return "flush-" + std::to_string(flush) + std::string(180, '.');
}

// The child: continues from the stored flush number and reports each finished flush on `out`.
[[noreturn]] void FlushForever(const std::filesystem::path& path, int out) {
    log::SetEcho(false);
    auto prefs = Prefs::Open(path);
    if (!prefs) ::_exit(2);
    for (std::int32_t flush = prefs->GetInt("flush") + 1;; ++flush) {
        // Written in an order that differs from flush to flush, the counter among them.
        for (int i = 0; i < kKeys; ++i) {
            const int k = (i * 7 + flush) % kKeys;
            prefs->SetString(Key(k), ValueOf(flush));
            if (k == kKeys / 2) prefs->SetInt("flush", flush);
        }
        if (!prefs->Flush()) ::_exit(3);
        if (::write(out, &flush, sizeof flush) != sizeof flush) ::_exit(4);
    }
}

// A child process running FlushForever; killed and reaped at the latest when this goes away.
class Writer {
public:
    explicit Writer(const std::filesystem::path& path) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            FlushForever(path, fds[1]);
        }
        ::close(fds[1]);
        reports_ = fds[0];
    }
    ~Writer() {
        if (pid_ > 0) Kill();
        if (reports_ >= 0) ::close(reports_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Started() const { return pid_ > 0 && reports_ >= 0; }

    // The number of the next finished flush, or nothing when the writer ended.
    std::optional<std::int32_t> NextReport() {
        std::int32_t flush = 0;
        if (::read(reports_, &flush, sizeof flush) != static_cast<ssize_t>(sizeof flush)) {
            return std::nullopt;
        }
        return flush;
    }

    // Kills the writer wherever it is; its wait status.
    int Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
};

// The flush number every key agrees on, or -1 when they disagree (a torn state).
std::int32_t AgreedFlush(const std::filesystem::path& path) {
    auto prefs = Prefs::Open(path);
    if (!prefs || prefs->RecoveredFromCorruption()) return -2;
    const std::int32_t flush = prefs->GetInt("flush");
    if (flush == 0) return prefs->HasKey(Key(0)) ? -1 : 0;
    for (int i = 0; i < kKeys; ++i) {
        if (prefs->GetString(Key(i)) != ValueOf(flush)) return -1;
    }
    return flush;
}

TEST(PrefsCrash, AKilledWriterLeavesOneWholeFlushAndNeverGoesBack) {
    test::TempDir dir;
    const auto path = dir / "prefs.db";
    std::mt19937 random(20240314);
    std::uniform_int_distribution<int> reportsBeforeKill(0, kMostReportsPerRound);
    std::int32_t lastSeen = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer(path);
        ASSERT_TRUE(writer.Started());
        const int reports = reportsBeforeKill(random);
        std::int32_t lastReported = lastSeen;
        for (int r = 0; r < reports; ++r) {
            const auto flush = writer.NextReport();
            ASSERT_TRUE(flush.has_value()) << "the writer stopped on its own";
            ASSERT_GT(*flush, lastReported);
            lastReported = *flush;
        }
        const int status = writer.Kill();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended with " << WEXITSTATUS(status);

        const std::int32_t found = AgreedFlush(path);
        ASSERT_GE(found, 0) << "the keys disagree or the store was lost";
        EXPECT_GE(found, lastReported) << "a reported flush was lost";
        EXPECT_GE(found, lastSeen) << "the store went back";
        lastSeen = found;
    }
    EXPECT_GT(lastSeen, 0);
}

}  // namespace
}  // namespace engine
