// Opens a link outside the game. It reports nothing: whether the page opened is not the
// game's business. Headless runs record the link in the debug log instead.
#pragma once

#include <string>

namespace ww {

class DebugLog;

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual void open(const std::string& url) = 0;
};

class LoggingUrlOpener final : public UrlOpener {
  public:
    explicit LoggingUrlOpener(DebugLog& log) : log_(log) {}
    void open(const std::string& url) override;

  private:
    DebugLog& log_;
};

}  // namespace ww
