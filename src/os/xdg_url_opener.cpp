// The xdg-open URL opener: spawning the child without a shell and reaping it.
#include "os/xdg_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "platform/debug_log.h"

extern char** environ;

namespace ww {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

XdgUrlOpener::XdgUrlOpener(DebugLog& log, std::string program)
    : log_(log), program_(std::move(program)) {}

XdgUrlOpener::~XdgUrlOpener() {
    // Still never waits: a browser started from here may outlive the game.
    reap();
}

bool XdgUrlOpener::isOpenable(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty()) {
        return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

void XdgUrlOpener::open(const std::string& url) {
    reap();
    if (!isOpenable(url)) {
        log_.write("Refused to open URL (only http and https links): " + url);
        return;
    }
    // posix_spawnp takes non-const argv; the strings outlive the call.
    std::string program = program_;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        log_.write("Could not open URL " + url + ": " + std::strerror(error));
        return;
    }
    children_.push_back(pid);
}

void XdgUrlOpener::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // Gone (reaped here) or no longer ours to wait for (reaped elsewhere).
        return r == pid || r < 0;
    });
}

}  // namespace ww
