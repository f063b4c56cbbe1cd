// Downloads and the file picker of the page, for the progress screen's backups.
#include "web/page_backup_exchange.h"

#include "web/host.h"

namespace ww::web {

BackupFolder::Written PageBackupExchange::offer(const std::string& name, const std::string& bytes,
                                                std::string& problem) {
    // The browser would save a second file of one name as "name (1)": the game's own copy
    // number keeps the names it told the player true.
    if (!isBackupFileName(name)) {
        problem = "not a backup file name of the game";
        return BackupFolder::Written::No;
    }
    if (offered_.contains(name)) {
        return BackupFolder::Written::NameTaken;
    }
    if (ww_host_offer_download(name.c_str(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               static_cast<int>(bytes.size())) == 0) {
        problem = "the browser did not take the download";
        return BackupFolder::Written::No;
    }
    offered_.insert(name);
    return BackupFolder::Written::Yes;
}

void PageBackupExchange::pick(std::size_t limit) {
    ww_host_pick_file(static_cast<double>(limit));
}

std::optional<BackupExchange::Picked> PageBackupExchange::takePicked() {
    std::optional<Picked> out = std::move(picked_);
    picked_.reset();
    return out;
}

void PageBackupExchange::picked(std::string bytes) {
    picked_ = Picked{std::move(bytes), {}};
}

void PageBackupExchange::pickFailed(std::string problem) {
    picked_ = Picked{std::nullopt, std::move(problem)};
}

}  // namespace ww::web
