// Backups kept where the game cannot look, as in the browser: a backup written is handed to
// the player (a download), and one to restore comes back from a file the player picks.
// Nothing there can be listed, and a picked file is only ever bytes: its name is not used.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/backup_folder.h"

namespace ww {

class BackupExchange {
  public:
    virtual ~BackupExchange() = default;
    // Hands `bytes` to the player as a file named `name`. NameTaken when this run already
    // handed a file of that name over, so two files of one second don't share a name.
    virtual BackupFolder::Written offer(const std::string& name, const std::string& bytes,
                                        std::string& problem) = 0;
    // Asks the player for a file; what it holds arrives later through takePicked(), at most
    // `limit` + 1 bytes of it, so a file too big can be told. A cancelled choice brings nothing.
    virtual void pick(std::size_t limit) = 0;

    struct Picked {
        std::optional<std::string> bytes;
        std::string problem;  // why there are no bytes
    };
    // What the player picked since the last call, once.
    [[nodiscard]] virtual std::optional<Picked> takePicked() = 0;
};

}  // namespace ww
