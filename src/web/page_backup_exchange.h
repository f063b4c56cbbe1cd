// The browser's side of the backup exchange: a backup handed over becomes a download of the
// page, a pick opens the browser's file picker, and the page hands the picked file's bytes
// back (web/app.js reads no more than the game asked for).
#pragma once

#include <set>

#include "platform/backup_exchange.h"

namespace ww::web {

class PageBackupExchange final : public BackupExchange {
  public:
    BackupFolder::Written offer(const std::string& name, const std::string& bytes,
                                std::string& problem) override;
    void pick(std::size_t limit) override;
    [[nodiscard]] std::optional<Picked> takePicked() override;

    // The page's answers to a pick: the file's first bytes, or why it could not be read.
    void picked(std::string bytes);
    void pickFailed(std::string problem);

  private:
    std::set<std::string> offered_;
    std::optional<Picked> picked_;
};

}  // namespace ww::web
