// `wishwell export FILE` and `wishwell import FILE`: the player's backup on the command
// line. An import checks the whole file first, shows what it replaces, asks (or takes
// --yes), keeps the current state as a backup beside the store, and replaces the record
// and the history in one store write, so it never leaves a mix of old and new.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace ww {

class FileOps;

struct BackupCommandContext {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool terminal;     // standard input and output are a person at a terminal
    FileOps& ops;      // every file call goes through these
    std::int64_t now;  // Unix seconds, for the backup's date and the kept copy's name
};

// `args` starts with "export" or "import". Exit codes: 0 done, 1 the store or a file
// could not be written, 2 a bad command line or a file that is not a good backup, 3 the
// player said no.
int backupCommand(const std::vector<std::string>& args, BackupCommandContext& context);

}  // namespace ww
