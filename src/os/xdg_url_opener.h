// Opens a link in the desktop's browser by running xdg-open with the link as its one
// argument: no shell, only http and https links, and the game never waits for it.
// Finished children are reaped without blocking, so none linger as zombies.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/url_opener.h"

namespace ww {

class DebugLog;

class XdgUrlOpener final : public UrlOpener {
  public:
    // `program` is looked up on PATH; the game uses xdg-open.
    explicit XdgUrlOpener(DebugLog& log, std::string program = "xdg-open");
    XdgUrlOpener(const XdgUrlOpener&) = delete;
    XdgUrlOpener& operator=(const XdgUrlOpener&) = delete;
    ~XdgUrlOpener() override;

    void open(const std::string& url) override;

    // Collects the children that have finished, without waiting for the others. open()
    // does this too; a driver may call it now and then.
    void reap();
    [[nodiscard]] std::size_t runningChildren() const { return children_.size(); }

    // An http:// or https:// link with something after the scheme and no blanks or
    // control characters in it.
    [[nodiscard]] static bool isOpenable(std::string_view url);

  private:
    DebugLog& log_;
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace ww
