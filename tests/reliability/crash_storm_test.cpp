// Kills a saving process at random instants, thousands of times, and checks after each
// kill that the store opens, that its record parses, and that no acknowledged save was
// lost. WISHWELL_KILLS=N makes the storm longer (or shorter).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/debug_log.h"
#include "os/file_store.h"
#include "state/save_record.h"
#include "temp_folder.h"

namespace ww {
namespace {

int killsWanted() {
    if (const char* v = std::getenv("WISHWELL_KILLS"); v != nullptr && *v != '\0') {
        return std::max(1, std::atoi(v));
    }
    return 2000;
}

struct Opened {
    bool intact = false;  // the primary file was read and its record parsed
    std::int64_t billets = 0;
};

Opened openStore(const std::filesystem::path& folder) {
    DebugLog log;
    FileStore store(folder, log);
    Opened opened;
    MenuScript::QQXDave record{};
    if (store.source() == FileStore::Source::Primary && store.movedAside().empty() &&
        parseRecord(store.getString(std::string(kSaveKey), {}), record).readable) {
        opened.intact = true;
        opened.billets = record.countBillets;
    }
    return opened;
}

// The child: from whatever the store holds, save ever larger states as fast as it can,
// and tell the parent of every save the store called good.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& folder, int ackFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    DebugLog log;
    FileStore store(folder, log);
    MenuScript::QQXDave record{};
    (void)parseRecord(store.getString(std::string(kSaveKey), {}), record);
    const std::int64_t ready = 0;
    if (::write(ackFd, &ready, sizeof ready) != sizeof ready) {
        ::_exit(3);
    }
    for (std::int64_t n = record.countBillets + 1;; ++n) {
        record.countBillets = static_cast<int>(n);
        store.setString(std::string(kSaveKey), serialiseRecord(record));
        if (store.lastWriteOk() && ::write(ackFd, &n, sizeof n) != sizeof n) {
            ::_exit(3);
        }
    }
}

TEST(CrashStorm, AKilledSaveNeverTearsTheFileNorLosesAnAcknowledgedSave) {
    const int kills = killsWanted();
    testing::TempFolder tmp;
    std::mt19937_64 rng(20240607);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int torn = 0;
    int lost = 0;
    int killedMidRun = 0;
    std::int64_t acknowledged = 0;
    std::int64_t seen = 0;
    for (int i = 0; i < kills; ++i) {
        int fds[2];
        ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveUntilKilled(tmp.path(), fds[1]);
        }
        ::close(fds[1]);
        // Most kills count from the moment the child has opened the store, so that they
        // land among its saves however slow the machine is; the rest may land anywhere,
        // opening included.
        // A quarter of them also wait for the first acknowledged save, so that on a
        // machine slow to fsync the storm still lands among saves rather than before them.
        std::int64_t ack = -1;
        std::int64_t lastAck = 0;
        if (i % 8 != 0) {
            ASSERT_EQ(::read(fds[0], &ack, sizeof ack), static_cast<ssize_t>(sizeof ack));
        }
        if (i % 4 == 1) {
            ASSERT_EQ(::read(fds[0], &ack, sizeof ack), static_cast<ssize_t>(sizeof ack));
            lastAck = ack;
        }
        ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        while (::read(fds[0], &ack, sizeof ack) == sizeof ack) {
            lastAck = ack;
        }
        ::close(fds[0]);
        if (lastAck > 0) {
            acknowledged = lastAck;
            ++killedMidRun;
        }

        const Opened opened = openStore(tmp.path());
        if (acknowledged > 0 && !opened.intact) {
            ++torn;
            ADD_FAILURE() << "kill " << i << ": the store did not open intact";
        } else if (opened.billets < acknowledged || opened.billets < seen) {
            ++lost;
            ADD_FAILURE() << "kill " << i << ": the store holds " << opened.billets
                          << " after save " << acknowledged << " was acknowledged";
        }
        seen = std::max(seen, opened.billets);
    }
    std::printf("kills: %d, torn: %d, lost acknowledged saves: %d\n", kills, torn, lost);
    std::printf("(kills after at least one acknowledged save: %d; saves acknowledged: %lld)\n",
                killedMidRun, static_cast<long long>(acknowledged));
    EXPECT_GE(killedMidRun, kills / 4) << "the kills came too early to hit any save";
}

}  // namespace
}  // namespace ww
