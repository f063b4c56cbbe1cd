// The preference store: string values under string keys. The game keeps its whole
// progress under one key; the in-memory store serves tests and headless runs, the file
// store (file_store.h) the real game.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ww {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    [[nodiscard]] virtual bool hasKey(const std::string& key) const = 0;
    [[nodiscard]] virtual std::string getString(const std::string& key,
                                                const std::string& fallback = {}) const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    [[nodiscard]] virtual std::vector<std::string> keys() const = 0;
    // Between these two, writes may be gathered and made durable together at release, so
    // that keys saved at the same moment land together or not at all.
    virtual void holdWrites() {}
    virtual void releaseWrites() {}
    // True when what is written outlives the run, so a save is worth its cost at any
    // moment and not only at the pause.
    [[nodiscard]] virtual bool persists() const { return false; }
};

class MemoryStore final : public KeyValueStore {
  public:
    [[nodiscard]] bool hasKey(const std::string& key) const override {
        return values_.contains(key);
    }
    [[nodiscard]] std::string getString(const std::string& key,
                                        const std::string& fallback) const override {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : it->second;
    }
    void setString(const std::string& key, const std::string& value) override {
        values_[key] = value;
        ++writes_;
    }
    [[nodiscard]] std::vector<std::string> keys() const override {
        std::vector<std::string> out;
        for (const auto& [k, v] : values_) {
            out.push_back(k);
        }
        return out;
    }
    [[nodiscard]] int writes() const { return writes_; }

  private:
    std::map<std::string, std::string> values_;
    int writes_ = 0;
};

}  // namespace ww
