// Opening the store from the page's bytes (damaged ones set aside) and handing writes on.
#include "web/web_store.h"

#include <string>

#include "platform/debug_log.h"
#include "platform/file_store.h"
#include "web/host.h"

namespace ww::web {

WebStore::WebStore(std::string_view primary, std::string_view backup, bool available, DebugLog& log)
    : log_(log), available_(available) {
    if (!available_) {
        unavailable("storage is not available in this browser");
    }
    if (!primary.empty()) {
        if (auto v = FileStore::decode(primary)) {
            values_ = std::move(*v);
            source_ = Source::Primary;
            return;
        }
        damaged_ |= kPrimaryDamaged;
        log_.write("Store: the saved data is damaged; it is set aside and the backup is used");
    }
    if (!backup.empty()) {
        if (auto v = FileStore::decode(backup)) {
            values_ = std::move(*v);
            source_ = Source::Backup;
            return;
        }
        damaged_ |= kBackupDamaged;
        log_.write("Store: the backup is damaged too; it is set aside");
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

void WebStore::written(int sequence, bool ok) {
    if (ok) {
        acknowledged_ = std::max(acknowledged_, sequence);
        return;
    }
    log_.write("Store: write " + std::to_string(sequence) + " failed");
    unavailable("progress could not be saved (the browser refused the storage)");
}

void WebStore::unavailable(std::string_view why) {
    log_.write("Store: " + std::string(why));
    if (!told_) {
        told_ = true;
        ww_host_notice(
            "Progress cannot be saved in this browser (private mode, full or blocked "
            "storage). The game plays on.");
    }
}

}  // namespace ww::web
