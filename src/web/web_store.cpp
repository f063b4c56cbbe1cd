// Opening the store from the page's bytes (damaged ones set aside) and handing writes on.
#include "web/web_store.h"

#include <algorithm>
#include <string>

#include "os/file_store.h"
#include "platform/store_report.h"
#include "web/host.h"

namespace ww::web {

// Keeps every key in memory and hands the page a full encoded copy on each setString. Opening
// takes the first copy that decodes, primary before backup, and a copy that fails sets its bit in
// damaged_ without touching the values. The backup is not examined when the primary is good.
// Writes carry a rising sequence number, which the page quotes back through written(). Without
// storage the values still change in memory, but nothing is sent.
WebStore::WebStore(std::string_view primary, std::string_view backup, bool available,
                   StoreReport& report)
    : report_(report), available_(available) {
    if (!available_) {
        report_.notSaving(StoreReason::NoStorage, "IndexedDB is not available to this page");
    }
    if (!primary.empty()) {
        if (auto v = FileStore::decode(primary)) {
            values_ = std::move(*v);
            source_ = Source::Primary;
            return;
        }
        damaged_ |= kPrimaryDamaged;
        report_.line("Store: store.json is damaged; it is set aside");
    }
    if (!backup.empty()) {
        if (auto v = FileStore::decode(backup)) {
            values_ = std::move(*v);
            source_ = Source::Backup;
            // A backup used because the primary was merely absent opens without this notice.
            if ((damaged_ & kPrimaryDamaged) != 0) {
                report_.loaded(StoreNoticeKind::UsedBackup, StoreReason::None, "store.json");
            }
            return;
        }
        damaged_ |= kBackupDamaged;
        report_.line("Store: store.json.bak is damaged; it is set aside");
    }
    // Two empty copies leave damaged_ at 0, so a first launch raises no notice.
    if (damaged_ != 0) {
        report_.loaded(StoreNoticeKind::StartedFresh, StoreReason::None, "store.json");
    }
}

bool WebStore::hasKey(const std::string& key) const {
    return values_.contains(key);
}

std::string WebStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void WebStore::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    if (!available_) {
        return;
    }
    // This buffer dies when the function returns, so the host call must take its copy before then.
    const std::string bytes = FileStore::encode(values_);
    ++sequence_;
    ww_host_store_write(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                        static_cast<int>(bytes.size()), sequence_);
}

std::vector<std::string> WebStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) {
        out.push_back(k);
    }
    return out;
}

void WebStore::written(int sequence, Written result) {
    if (result == Written::Ok) {
        // Answers may come out of order: after 5, a late 4 leaves the value at 5.
        acknowledged_ = std::max(acknowledged_, sequence);
        report_.saved();
        return;
    }
    // The value stays in memory, and the next setString sends the whole map again, so a later
    // write carries this one's change too.
    report_.line("Store: write " + std::to_string(sequence) + " failed");
    report_.notSaving(
        result == Written::QuotaExceeded ? StoreReason::DiskFull : StoreReason::DiskError,
        "IndexedDB refused the write");
}

}  // namespace ww::web
