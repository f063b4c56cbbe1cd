// The game's store in the browser: every key in one record with the same bytes as the
// desktop's store file (header with length and checksum, then the JSON), kept by the page
// in IndexedDB beside the previous good copy. Reads come from memory; every write hands
// the whole file to the page, which writes it in one durable transaction and says when it
// is on disk. What the player must know (no storage, a damaged save) goes through the
// store's report, which the game shows on screen; without storage it plays on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_value_store.h"

namespace ww {
class StoreReport;
}

namespace ww::web {

class WebStore final : public KeyValueStore {
  public:
    enum class Source { Fresh, Primary, Backup };
    // Bits of what the page must move aside (damaged data is kept, never applied).
    static constexpr int kPrimaryDamaged = 1;
    static constexpr int kBackupDamaged = 2;

    // Opens on the bytes the page read (empty: none there). `available` is false when the
    // page has no storage; then nothing is written.
    WebStore(std::string_view primary, std::string_view backup, bool available,
             StoreReport& report);

    [[nodiscard]] bool hasKey(const std::string& key) const override;
    [[nodiscard]] std::string getString(const std::string& key,
                                        const std::string& fallback) const override;
    void setString(const std::string& key, const std::string& value) override;
    [[nodiscard]] std::vector<std::string> keys() const override;

    // The page's answer to write `sequence`.
    enum class Written { Failed = 0, Ok = 1, QuotaExceeded = 2 };
    void written(int sequence, Written result);

    [[nodiscard]] Source source() const { return source_; }
    [[nodiscard]] int damaged() const { return damaged_; }
    [[nodiscard]] int lastSent() const { return sequence_; }
    [[nodiscard]] int lastAcknowledged() const { return acknowledged_; }
    [[nodiscard]] bool available() const { return available_; }

  private:
    StoreReport& report_;
    std::map<std::string, std::string> values_;
    Source source_ = Source::Fresh;
    int damaged_ = 0;
    bool available_;
    int sequence_ = 0;
    int acknowledged_ = 0;
};

}  // namespace ww::web
