// Keeping the results, letting the oldest go into the sums, and the stored text.
#include "history/pull_history.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "history/result_codec.h"

namespace ww::history {
namespace {

// Dropping the front of the packed text moves the rest; do it in large steps only.
constexpr std::size_t kCompactAt = 64 * 1024;
// The stored text of a full history is about 1 MB; far more is not ours.
constexpr std::size_t kMaxText = 4 * 1024 * 1024;

// Returns false whatever it is given; the caller still has to return its own empty result. A null
// `why` means nobody wants the reason.
bool fail(std::string* why, const char* reason) {
    if (why != nullptr) {
        *why = reason;
    }
    return false;
}

}  // namespace

// Whatever pity the caller set is overwritten here. The packed text, its sizes and the results
// grow and shrink together, one entry each per result.
void PullHistory::add(PullResult r) {
    // The counter stops at the largest int instead of overflowing.
    r.pity = sinceFiveStar_ < std::numeric_limits<int>::max() ? sinceFiveStar_ + 1 : sinceFiveStar_;
    // A five-star carries the pity it came at, and the result after it starts again at 1.
    sinceFiveStar_ = starsOf(r.itemClass) == 5 ? 0 : r.pity;
    // Read before the push below, while back() is still the result before this one; an empty
    // history counts from before_.
    const std::int64_t previous = results_.empty() ? before_ : results_.back().time;
    packedSizes_.push_back(static_cast<std::uint8_t>(appendPacked(packed_, r, previous)));
    results_.push_back(r);
    if (results_.size() > kCapacity) {
        const PullResult& oldest = results_.front();
        // Wishes count from 1 and the sums from 0, so r.wish must be a valid wish by the time it
        // leaves.
        earlier_[static_cast<std::size_t>(oldest.wish - 1)].add(oldest);
        // The new front was packed against the time of the result now leaving, so that time must
        // stay as the base for reading it back.
        before_ = oldest.time;
        // Only the start moves on, by the length noted when the result was packed. `oldest` refers
        // into results_, so the pop of results_ comes after its last use.
        packedStart_ += packedSizes_.front();
        packedSizes_.pop_front();
        results_.pop_front();
        if (packedStart_ >= kCompactAt) {
            compact();
        }
    }
}

void PullHistory::compact() {
    // The sizes stay valid, being lengths and not positions.
    packed_.erase(0, packedStart_);
    packedStart_ = 0;
}

void PullHistory::clear() {
    *this = PullHistory{};
}

std::int64_t PullHistory::total() const {
    std::int64_t n = static_cast<std::int64_t>(results_.size());
    for (const Tally& t : earlier_) {
        n += t.results;
    }
    return n;
}

std::size_t PullHistory::memoryBytes() const {
    return results_.size() * sizeof(PullResult) + packedSizes_.size() + packed_.capacity();
}

bool operator==(const PullHistory& a, const PullHistory& b) {
    // Only the live part of the packed text is compared: two equal histories may have different
    // amounts of dropped text still waiting in front.
    return a.results_ == b.results_ && a.earlier_ == b.earlier_ &&
           a.sinceFiveStar_ == b.sinceFiveStar_ && a.before_ == b.before_ &&
           std::string_view(a.packed_).substr(a.packedStart_) ==
               std::string_view(b.packed_).substr(b.packedStart_);
}

std::string PullHistory::serialise() const {
    return writeText(before_, sinceFiveStar_, earlier_, results_.size(),
                     std::string_view(packed_).substr(packedStart_), {});
}

// Gives the text that adding `more` to a copy would give, but leaves this history alone and
// normally copies none of its results.
std::string PullHistory::serialiseWith(const std::vector<PullResult>& more) const {
    const std::size_t total = results_.size() + more.size();
    // With room for 3 more results and 10 coming, the 7 oldest are let go.
    const std::size_t letGo = total > kCapacity ? total - kCapacity : 0;
    // Beyond this point some of `more` would have to go into the sums as well, which the loop over
    // results_ below cannot do.
    if (letGo > results_.size()) {
        // More than a whole history at once: never at a save, so the plain way will do.
        PullHistory copy = *this;
        for (const PullResult& r : more) {
            copy.add(r);
        }
        return copy.serialise();
    }
    // As add() would: the pity stamped from the results before, the time as a step.
    int since = sinceFiveStar_;
    std::int64_t previous = results_.empty() ? before_ : results_.back().time;
    std::string morePacked;
    for (PullResult r : more) {
        r.pity = since < std::numeric_limits<int>::max() ? since + 1 : since;
        since = starsOf(r.itemClass) == 5 ? 0 : r.pity;
        appendPacked(morePacked, r, previous);
        previous = r.time;
    }
    // The oldest results that the new ones push past the bound go into the sums.
    WishTallies earlier = earlier_;
    std::int64_t before = before_;
    // Starts after the text already dropped and passes over each result let go, so the text
    // written begins at the first one kept.
    std::size_t skipped = packedStart_;
    for (std::size_t i = 0; i < letGo; ++i) {
        const PullResult& oldest = results_[i];
        earlier[static_cast<std::size_t>(oldest.wish - 1)].add(oldest);
        before = oldest.time;
        skipped += packedSizes_[i];
    }
    return writeText(before, since, earlier, total - letGo,
                     std::string_view(packed_).substr(skipped), morePacked);
}

std::string PullHistory::writeText(std::int64_t before, int sinceFiveStar,
                                   const WishTallies& earlier, std::size_t count,
                                   std::string_view packed, std::string_view morePacked) {
    nlohmann::json head = nlohmann::json::object();
    head["version"] = kVersion;
    head["before"] = before;
    head["sinceFiveStar"] = sinceFiveStar;
    nlohmann::json sums = nlohmann::json::array();
    for (const Tally& t : earlier) {
        sums.push_back(toJson(t));
    }
    head["earlier"] = std::move(sums);
    // Written from an unsigned value, as parse() accepts no other kind.
    head["count"] = count;
    // The packed results go in last, as they are: they need no escaping.
    std::string text = head.dump();
    // Takes off the closing brace so that the results can follow as one more key; the comma is
    // right because the object already has keys.
    text.pop_back();
    text.reserve(text.size() + packed.size() + morePacked.size() + 16);
    text += R"(,"results":")";
    text += packed;
    // The two pieces join without a mark between them: the first new result was packed against the
    // time of the last old one.
    text += morePacked;
    text += "\"}";
    return text;
}

// All or nothing: a history comes back only when every check passes, otherwise nullopt with the
// reason in `why`. The size is checked before any parsing is done.
std::optional<PullHistory> PullHistory::parse(std::string_view text, std::string* why) {
    if (text.size() > kMaxText) {
        fail(why, "the history is far larger than any of ours");
        return std::nullopt;
    }
    // Deeper values than ours (four levels) are dropped as they are read.
    const nlohmann::json j = nlohmann::json::parse(
        text.begin(), text.end(),
        [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= 4; },
        false);
    // Malformed text ends here too: with exceptions turned off the parser returns a discarded
    // value, which is not an object.
    if (!j.is_object()) {
        fail(why, "the history is not a JSON object");
        return std::nullopt;
    }
    const auto version = j.find("version");
    if (version == j.end() || !version->is_number_integer()) {
        fail(why, "the history has no version");
        return std::nullopt;
    }
    // Checked before the keys, so that a text from a newer game is reported as such even if its
    // keys differ.
    if (version->get<std::int64_t>() != kVersion) {
        fail(why, version->get<std::int64_t>() > kVersion
                      ? "the history was written by a newer version of the game"
                      : "the history has a version this game does not know");
        return std::nullopt;
    }
    // Together with the five lookups below and the version above, six keys leave no room for an
    // unknown one.
    if (j.size() != 6) {
        fail(why, "the history does not have exactly the keys it should");
        return std::nullopt;
    }
    const auto before = j.find("before");
    const auto since = j.find("sinceFiveStar");
    const auto earlier = j.find("earlier");
    const auto count = j.find("count");
    const auto packed = j.find("results");
    // Asking for an unsigned count turns a negative one away here, before it is read as unsigned
    // below.
    if (before == j.end() || !before->is_number_integer() || since == j.end() ||
        !since->is_number_integer() || earlier == j.end() || !earlier->is_array() ||
        earlier->size() != 8 || count == j.end() || !count->is_number_unsigned() ||
        packed == j.end() || !packed->is_string()) {
        fail(why, "a value of the history is missing or of the wrong type");
        return std::nullopt;
    }
    PullHistory h;
    h.before_ = before->get<std::int64_t>();
    // Read in 64 bits first, so that a value too large for int is refused and not cut down to one
    // that looks right.
    const std::int64_t sinceValue = since->get<std::int64_t>();
    if (sinceValue < 0 || sinceValue > std::numeric_limits<int>::max()) {
        fail(why, "the count of results since the last five-star is out of range");
        return std::nullopt;
    }
    h.sinceFiveStar_ = static_cast<int>(sinceValue);
    for (std::size_t w = 0; w < 8; ++w) {
        if (!fromJson((*earlier)[w], h.earlier_[w])) {
            fail(why, "the sums of earlier results are damaged");
            return std::nullopt;
        }
    }
    const auto n = count->get<std::uint64_t>();
    // Bounds the loop below before it starts.
    if (n > kCapacity) {
        fail(why, "the history holds more results than it ever keeps");
        return std::nullopt;
    }
    const std::string& body = packed->get_ref<const std::string&>();
    std::size_t pos = 0;
    // The same base the oldest kept result was packed against; each result read then becomes the
    // base of the next.
    std::int64_t previous = h.before_;
    for (std::uint64_t i = 0; i < n; ++i) {
        PullResult r;
        const std::size_t start = pos;
        if (!readPacked(body, pos, previous, r)) {
            fail(why, "a result of the history is damaged");
            return std::nullopt;
        }
        previous = r.time;
        // readPacked moves `pos` past the result, so the difference is its packed length, which
        // add() needs later to drop it from the front.
        h.packedSizes_.push_back(static_cast<std::uint8_t>(pos - start));
        h.results_.push_back(r);
    }
    // Text left over means that the count and the results disagree, so neither is believed.
    if (pos != body.size()) {
        fail(why, "the history holds more than its count of results");
        return std::nullopt;
    }
    // The text is taken over as it was read, not packed again; the sizes gathered above mark off
    // its results.
    h.packed_ = body;
    return h;
}

}  // namespace ww::history
