// The desktop's link opener against a fake xdg-open on PATH that writes down what it was
// given and then waits at a gate the test opens.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/debug_log.h"
#include "os/xdg_url_opener.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

class XdgOpener : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("wishwell-xdg-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_EQ(mkfifo((dir / "gate").c_str(), 0600), 0);
        // Writes its argument count and each argument on a line, then blocks until the
        // test writes to the gate: if open() waited for it, the test would hang.
        const fs::path script = dir / "xdg-open";
        std::ofstream(script)
            << "#!/bin/sh\n"
               "d=$(dirname \"$0\")\n"
               "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
               "> \"$d/args.tmp\"\n"
               "mv \"$d/args.tmp\" \"$d/args\"\n"
               "read line < \"$d/gate\"\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath = path != nullptr ? path : "";
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    void TearDown() override {
        // A fake opener still waiting at the gate (a test that failed early) is let go,
        // so no process outlives the test.
        const int gate = ::open((dir / "gate").c_str(), O_WRONLY | O_NONBLOCK);
        if (gate >= 0) {
            [[maybe_unused]] const ssize_t n = ::write(gate, "go\n", 3);
            ::close(gate);
        }
        setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }

    // Polls for the fake opener's record; a few seconds at most on a busy machine.
    std::string argsSeen() {
        for (int i = 0; i < 1000 && !fs::exists(dir / "args"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(dir / "args");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void openGate() { std::ofstream(dir / "gate") << "go\n"; }
    void reapAll(XdgUrlOpener& opener) {
        for (int i = 0; i < 1000 && opener.runningChildren() > 0; ++i) {
            opener.reap();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    fs::path dir;
    std::string oldPath;
    DebugLog log;
};

TEST_F(XdgOpener, PassesTheLinkAsOneArgumentWithoutAShellAndNeverWaits) {
    XdgUrlOpener opener(log);
    // Every character here means something to a shell; none may be acted on.
    const std::string url = "https://wishwell.example.org/rate?a=1&b=$(touch${IFS}pwned);c=`id`|x";
    opener.open(url);
    EXPECT_EQ(opener.runningChildren(), 1U);  // still blocked at the gate: open() returned
    EXPECT_EQ(argsSeen(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
    opener.reap();
    EXPECT_EQ(opener.runningChildren(), 1U);

    openGate();
    reapAll(opener);
    EXPECT_EQ(opener.runningChildren(), 0U) << "the finished child was reaped";
    // No child is left behind, not even as a zombie.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(XdgOpener, OnlyHttpAndHttpsLinksAreOpened) {
    XdgUrlOpener opener(log);
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/",
                                "-https://example.org", "https://", "http:/example.org",
                                "https://example.org/a b", "https://example.org/\nrm", ""}) {
        opener.open(refused);
        EXPECT_EQ(opener.runningChildren(), 0U) << refused;
        EXPECT_TRUE(log.contains(std::string("Refused to open URL (only http and https links): ") +
                                 refused))
            << refused;
    }
    EXPECT_FALSE(fs::exists(dir / "args"));
    for (const char* accepted : {"http://example.org", "HTTPS://EXAMPLE.ORG/Page"}) {
        EXPECT_TRUE(XdgUrlOpener::isOpenable(accepted)) << accepted;
    }
}

TEST_F(XdgOpener, AMissingOpenerIsLoggedAndTheGameGoesOn) {
    XdgUrlOpener opener(log, "wishwell-no-such-opener");
    opener.open("https://wishwell.example.org/rate");
    EXPECT_EQ(opener.runningChildren(), 0U);
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_EQ(log.lines()[0].rfind("Could not open URL https://wishwell.example.org/rate: ", 0),
              0U);
}

}  // namespace
}  // namespace ww
