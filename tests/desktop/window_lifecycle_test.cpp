// The game's window run as a player runs it, on SDL's dummy video and audio drivers:
// quitting by signal saves and exits cleanly, and the next start finds the same progress.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "headless/headless_game.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's stdout and stderr, together
};

Child spawnGame(const std::vector<std::string>& args, const fs::path& home) {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // The game's data and caches in the test's own folder, whatever the user's are.
    std::vector<std::string> env{
        "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.string(),
        "XDG_CACHE_HOME=" + (home / ".cache").string(), "HOME=" + home.string()};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string s(*e);
        if (!s.starts_with("SDL_") && !s.starts_with("XDG_DATA_HOME=") &&
            !s.starts_with("XDG_CACHE_HOME=") && !s.starts_with("HOME=") &&
            !s.starts_with("DISPLAY=") && !s.starts_with("WAYLAND_DISPLAY=")) {
            env.push_back(s);
        }
    }
    std::vector<std::string> argv{WISHWELL_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    for (auto& a : argv) {
        cargv.push_back(a.data());
    }
    cargv.push_back(nullptr);
    std::vector<char*> cenv;
    for (auto& e : env) {
        cenv.push_back(e.data());
    }
    cenv.push_back(nullptr);
    Child c;
    if (posix_spawn(&c.pid, WISHWELL_BINARY, &actions, nullptr, cargv.data(), cenv.data()) != 0) {
        c.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    c.out = fds[0];
    return c;
}

// Reads the child's output until `marker` shows up (true) or the output ends (false).
bool readUntil(const Child& c, const std::string& marker, std::string& seen) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    char buf[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        if (seen.find(marker) != std::string::npos) {
            return true;
        }
        pollfd p{c.out, POLLIN, 0};
        if (poll(&p, 1, 500) <= 0) {
            continue;
        }
        const ssize_t n = read(c.out, buf, sizeof buf);
        if (n <= 0) {
            return seen.find(marker) != std::string::npos;
        }
        seen.append(buf, static_cast<std::size_t>(n));
    }
    return false;
}

// Reads the child's output until `done` holds for all of it so far (true), the output ends or
// a minute passes (false).
bool readUntilTrue(const Child& c, std::string& seen,
                   const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    char buf[4096];
    while (!done(seen)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pollfd p{c.out, POLLIN, 0};
        if (poll(&p, 1, 500) <= 0) {
            continue;
        }
        const ssize_t n = read(c.out, buf, sizeof buf);
        if (n <= 0) {
            return done(seen);
        }
        seen.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

int finish(Child& c, std::string& seen) {
    readUntil(c, "\x01never", seen);  // drain to the end
    close(c.out);
    int status = 0;
    waitpid(c.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string runHeadless(const fs::path& dataDir, const std::string& script) {
    const fs::path file = dataDir / "script.txt";
    std::ofstream(file) << script;
    const std::string cmd = std::string(WISHWELL_BINARY) + " --headless --data-dir " +
                            dataDir.string() + " --script " + file.string() + " 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
            out.append(buf, n);
        }
        pclose(p);
    }
    return out;
}

class WindowLifecycle : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        home = fs::temp_directory_path() /
               ("wishwell_window_" + std::to_string(getpid()) + "_" + std::to_string(GetParam()));
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override { fs::remove_all(home); }
    fs::path home;
};

TEST_P(WindowLifecycle, AQuitSignalSavesAndExitsCleanlyWithTheSameProgressNextTime) {
    const fs::path data = home / "data";
    fs::create_directories(data);
    // An earlier session left 77 passes behind.
    runHeadless(data, "frames 1\nset countBillets 77\nset language 2\npause\n");
    ASSERT_TRUE(fs::exists(data / "store.json"));
    fs::remove(data / "script.txt");
    const auto before = fs::last_write_time(data / "store.json");

    Child game = spawnGame({"--data-dir", data.string()}, home);
    ASSERT_GT(game.pid, 0);
    std::string seen;
    // Said after the first frame, once SDL is up and its signal handlers are in place.
    ASSERT_TRUE(readUntil(game, "runs silent", seen)) << seen;
    kill(game.pid, GetParam());
    EXPECT_EQ(finish(game, seen), 0) << seen;
    EXPECT_NE(fs::last_write_time(data / "store.json"), before);  // the quit saved

    const std::string dump = runHeadless(data, "frames 1\ndump\n");
    EXPECT_NE(dump.find("\"countBillets\":77"), std::string::npos) << dump;
}

INSTANTIATE_TEST_SUITE_P(Signals, WindowLifecycle, ::testing::Values(SIGTERM, SIGINT));

TEST(Window, MeasureStartupPresentsOneFrameAndSaysHowLongItTook) {
    const fs::path home =
        fs::temp_directory_path() / ("wishwell_measure_" + std::to_string(getpid()));
    fs::create_directories(home);
    // The second start finds the first one's screen kept and shows it as its first frame.
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning);
        Child game = spawnGame({"--measure-startup", "--data-dir", (home / "d").string()}, home);
        ASSERT_GT(game.pid, 0);
        std::string seen;
        EXPECT_EQ(finish(game, seen), 0) << seen;
        const auto at = seen.find("first frame: ");
        ASSERT_NE(at, std::string::npos) << seen;
        EXPECT_GT(std::strtod(seen.c_str() + at + 13, nullptr), 0.0);
        EXPECT_NE(seen.find(" ms", at), std::string::npos);
        EXPECT_EQ(seen.find("first screen: the one the last start kept") != std::string::npos,
                  returning)
            << seen;
    }
    fs::remove_all(home);
}

}  // namespace

namespace {

struct TracedFrame {
    double at;
    long clip;  // the pull clip's frame, -1 when it is not playing
    long clipFrames;
    double fps;
};

std::vector<TracedFrame> tracedFrames(const std::string& out) {
    std::vector<TracedFrame> frames;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        TracedFrame f{};
        if (std::sscanf(line.c_str(), "frame %lf clip %ld of %ld at %lf", &f.at, &f.clip,
                        &f.clipFrames, &f.fps) >= 2) {
            frames.push_back(f);
        }
    }
    return frames;
}

// The window stands still on the menu long enough to sleep, then a tap on x1 comes through
// SDL's event queue: the clip starts at its first frame and plays its whole length, on the
// game's real loop and real time.
TEST(Window, APullAfterTheWindowSleptPlaysItsWholeClip) {
    const fs::path home = fs::temp_directory_path() / ("wishwell_clip_" + std::to_string(getpid()));
    const fs::path data = home / "data";
    fs::create_directories(data);
    runHeadless(data, "frames 1\nset language 2\npause\n");  // the menu, as a returning player

    ww::HeadlessGame game;
    game.frames(1);
    const ww::Rect r = game.object("PullOne_1").rect();
    constexpr double kTapAt = 9.0;  // the start-up's ad loads and banner are over by then
    char tap[64];
    std::snprintf(tap, sizeof tap, "%.1f,%.0f,%.0f", kTapAt, r.x + r.w / 2, r.y + r.h / 2);

    Child child = spawnGame({"--data-dir", data.string(), "--tap", tap, "--trace-frames"}, home);
    ASSERT_GT(child.pid, 0);
    std::string seen;
    // The clip has ended when a frame after it started shows none playing.
    readUntilTrue(child, seen, [](const std::string& out) {
        bool played = false;
        for (const TracedFrame& f : tracedFrames(out)) {
            played = played || f.clip >= 0;
            if (played && f.clip < 0) {
                return true;
            }
        }
        return false;
    });
    kill(child.pid, SIGTERM);
    EXPECT_EQ(finish(child, seen), 0) << seen;
    fs::remove_all(home);

    const std::vector<TracedFrame> frames = tracedFrames(seen);
    const auto first = std::find_if(frames.begin(), frames.end(),
                                    [](const TracedFrame& f) { return f.clip >= 0; });
    ASSERT_NE(first, frames.end()) << seen;
    ASSERT_NE(first, frames.begin());
    EXPECT_GE(first->at, kTapAt - 0.05);
    EXPECT_GE(first->at - std::prev(first)->at, 1.0) << "the window did not sleep before the tap\n"
                                                     << seen;
    EXPECT_LE(first->clip, 1) << "the clip did not start at its first frame";
    const auto last =
        std::find_if(first, frames.end(), [](const TracedFrame& f) { return f.clip < 0; });
    ASSERT_NE(last, frames.end()) << seen;
    const double clipSeconds = static_cast<double>(first->clipFrames) / first->fps;
    // Never shorter than the clip: the sleep ate none of it. (A frame slower than the
    // longest media step, as under a sanitizer on a busy machine, may make it longer.)
    EXPECT_GE(std::prev(last)->at - first->at, clipSeconds - 0.3) << "the whole clip";
    EXPECT_GE(std::prev(last)->clip, first->clipFrames - 3) << "to its last frame";
    for (auto f = first; f + 1 != last; ++f) {
        EXPECT_LE(f->clip, (f + 1)->clip) << "the clip ran backwards at " << (f + 1)->at;
    }
}

}  // namespace
